/*
 * Hands the settings key to the shared base and loads at init.
 */
#include "game/manager/InvenSortManager.h"

InvenSortManager::InvenSortManager() : SortChoiceManager("gm_invensort") {}

bool InvenSortManager::init() {
    return load();
}
