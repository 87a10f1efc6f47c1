#pragma once

class PlayerUser {
public:
    static PlayerUser* getInstance() {
        static PlayerUser instance;
        return &instance;
    }
    int getLevel() const { return 1; }
};
