#include "game/user/BuddyUser.h"

namespace {
}

bool BuddyUser::init() {
    return true;
}
