#include "game/manager/ShopSortManager.h"

ShopSortManager::ShopSortManager() : SortChoiceManager("gm_shopsort") {}

bool ShopSortManager::init() {
    return load();
}
