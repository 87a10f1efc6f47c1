#include "game/manager/LogoutManager.h"

namespace {
LogoutManager* s_instance = nullptr;
}

LogoutManager* LogoutManager::getInstance() {
    if (!s_instance) {
        s_instance = new LogoutManager();
        s_instance->init();
    }
    return s_instance;
}

void LogoutManager::destroyInstance() {
    if (s_instance) {
        s_instance->release();
        s_instance = nullptr;
    }
}

bool LogoutManager::init() {
    return true;
}
void LogoutManager::attach(ILogoutObserver* observer) {
    _observers.attach(observer);
}
void LogoutManager::detach(ILogoutObserver* observer) {
    _observers.detachFirst(observer);
}
void LogoutManager::notifyLogout() {
    _observers.notify([](ILogoutObserver* o) { o->onLogout(); });
}
