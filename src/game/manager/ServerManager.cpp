#include "game/manager/ServerManager.h"

#include "engine/Random.h"

namespace {
ServerManager* s_instance = nullptr;
}

ServerManager* ServerManager::getInstance() {
    if (!s_instance) {
        s_instance = new ServerManager();
        s_instance->init();
    }
    return s_instance;
}

void ServerManager::destroyInstance() {
    if (s_instance) {
        s_instance->release();
        s_instance = nullptr;
    }
}

bool ServerManager::init() {
    return true;
}

void ServerManager::setServerTime(long serverNow) {
    _offset = serverNow - static_cast<long>(engine::Clock::now());
}

long ServerManager::getTime(long serverTime) const {
    return serverTime == 0 ? 0 : serverTime - _offset;
}

long ServerManager::getTimeForServer(long deviceTime) const {
    return deviceTime == 0 ? 0 : deviceTime + _offset;
}
