#include "game/manager/PackageAndLevelUpShopManager.h"

PackageAndLevelUpShopManager* PackageAndLevelUpShopManager::getInstance() {
    static PackageAndLevelUpShopManager instance;
    return &instance;
}

void PackageAndLevelUpShopManager::levelUp(int) {}
