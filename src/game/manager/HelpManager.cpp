#include "game/manager/HelpManager.h"

namespace {
HelpManager* s_instance = nullptr;
}

HelpManager* HelpManager::getInstance() {
    if (!s_instance) {
        s_instance = new HelpManager();
        s_instance->init();
    }
    return s_instance;
}

void HelpManager::destroyInstance() {
    if (s_instance) {
        s_instance->release();
        s_instance = nullptr;
    }
}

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
