#include "platform/AdjustManager.h"

AdjustManager* AdjustManager::getInstance() {
    static AdjustManager instance;
    return &instance;
}

void AdjustManager::firstTimeExperience(const std::string&) {}
