/*
 * Answers with the override when it is non-zero; otherwise asks the game manager on each call.
 */
#include "platform/PlatformEdition.h"

#include "game/manager/GameManager.h"

namespace {
int s_override = 0;
}

int PlatformEdition::localeType() {
    return s_override != 0 ? s_override : GameManager::getInstance()->getLocaleType();
}

void PlatformEdition::overrideLocaleType(int localeType) {
    s_override = localeType;
}
