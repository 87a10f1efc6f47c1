#pragma once

#include <string>

class ToastManager {
public:
    static ToastManager* getInstance() {
        static ToastManager instance;
        return &instance;
    }
    void showToast(const std::string&, const std::string&) {}
    void showAchievementToast(const std::string&, const std::string&, int) {}
};
