#pragma once

class LevelUpShopManager {
public:
    static LevelUpShopManager* getInstance();
    void levelUp(int level);
};
