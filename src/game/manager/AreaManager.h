#pragma once

class Area;

class AreaManager {
public:
    static AreaManager* getInstance() {
        static AreaManager instance;
        return &instance;
    }
    Area* getCurrArea() { return nullptr; }
};
