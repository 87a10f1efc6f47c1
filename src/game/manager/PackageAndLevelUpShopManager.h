#pragma once

class PackageAndLevelUpShopManager {
public:
    static PackageAndLevelUpShopManager* getInstance();
    void levelUp(int level);
};
