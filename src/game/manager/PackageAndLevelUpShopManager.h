#pragma once

class PackageAndLevelUpShopManager {
public:
    static PackageAndLevelUpShopManager* getInstance();
    void levelUp(int level);
    bool isPackageEnable() const { return false; }
    bool isLevelUpEnable() const { return false; }
    int getLevel() const { return 0; }
    long getLevelUpTime() const { return 0; }
};
