/*
 * Ties the shared sort-choice logic to the buddy list's settings key.
 */
#include "game/manager/BuddySortManager.h"

BuddySortManager::BuddySortManager() : SortChoiceManager("gm_buddysort") {}

bool BuddySortManager::init() {
    return load();
}
