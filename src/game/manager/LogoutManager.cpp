/*
 * Relays a logout to the observers in attach order; one detached by an earlier observer's handler
 * is skipped.
 */
#include "game/manager/LogoutManager.h"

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
