#pragma once

class LogoutManager {
public:
    static LogoutManager* getInstance() {
        static LogoutManager instance;
        return &instance;
    }
    void notifyLogout() {}
};
