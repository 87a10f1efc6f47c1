/*
 * Holds one flag and passes it to the attached observers on each set; clear resets it silently, so
 * observers keep the value they last heard.
 */
#include "game/manager/AlbaManager.h"

bool AlbaManager::init() {
    return true;
}

void AlbaManager::clear() {
    _requestEnable = false;
}

void AlbaManager::setRequestEnable(bool enable) {
    _requestEnable = enable;
    notify();
}

void AlbaManager::attach(IAlbaObserver* observer) {
    _observers.attach(observer);
}

void AlbaManager::detach(IAlbaObserver* observer) {
    _observers.detachFirst(observer);
}

void AlbaManager::notify() {
    _observers.notify([this](IAlbaObserver* o) { o->onAlbaUpdate(_requestEnable); });
}
