#pragma once

class AreaManager {
public:
    static AreaManager* getInstance() {
        static AreaManager instance;
        return &instance;
    }
    int getFoodNum(int) { return 0; }
};
