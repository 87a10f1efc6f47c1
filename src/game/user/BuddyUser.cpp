#include "game/user/BuddyUser.h"

namespace {
BuddyUser* s_instance = nullptr;
}

BuddyUser* BuddyUser::getInstance() {
    if (!s_instance) {
        s_instance = new BuddyUser();
        s_instance->init();
    }
    return s_instance;
}

void BuddyUser::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

bool BuddyUser::init() {
    return true;
}
