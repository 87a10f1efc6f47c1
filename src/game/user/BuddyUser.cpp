/*
 * Initialisation does nothing and succeeds, so User's default values stand.
 */
#include "game/user/BuddyUser.h"

bool BuddyUser::init() {
    return true;
}
