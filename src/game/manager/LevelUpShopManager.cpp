#include "game/manager/LevelUpShopManager.h"

LevelUpShopManager* LevelUpShopManager::getInstance() {
    static LevelUpShopManager instance;
    return &instance;
}

void LevelUpShopManager::levelUp(int) {}
