#include "platform/IgawManager.h"

IgawManager* IgawManager::getInstance() {
    static IgawManager instance;
    return &instance;
}

void IgawManager::firstTimeExperience(const std::string&) {}
