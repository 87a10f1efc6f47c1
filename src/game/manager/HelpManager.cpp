/*
 * Keeps one flag and tells observers its value. It is stored before they are called, so a callback
 * that reads isRequestEnable finds the new value.
 */
#include "game/manager/HelpManager.h"

bool HelpManager::init() {
    return true;
}

void HelpManager::clear() {
    _requestEnable = false;
}

void HelpManager::setRequestEnable(bool enable) {
    _requestEnable = enable;
    notify();
}

void HelpManager::attach(IHelpObserver* observer) {
    _observers.attach(observer);
}

void HelpManager::detach(IHelpObserver* observer) {
    _observers.detachFirst(observer);
}

void HelpManager::notify() {
    _observers.notify([this](IHelpObserver* o) { o->onHelpUpdate(_requestEnable); });
}
