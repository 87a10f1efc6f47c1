#include "game/manager/GameManager.h"

namespace {
GameManager* s_instance = nullptr;
}

GameManager* GameManager::getInstance() {
    if (!s_instance) {
        s_instance = new GameManager();
        s_instance->init();
    }
    return s_instance;
}

void GameManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

bool GameManager::init() {
    _localeType = 1;
    return true;
}

void GameManager::attachControl(IControlObserver* observer) {
    _controlObservers.attach(observer);
}
void GameManager::detachControl(IControlObserver* observer) {
    _controlObservers.detachAll(observer);
}
void GameManager::notifyControl(engine::Node* control) {
    _controlObservers.notify([control](IControlObserver* o) { o->onControlUpdate(control); });
}

void GameManager::attachAreaTouched(IAreaTouchedObserver* observer) {
    _areaTouchedObservers.attach(observer);
}
void GameManager::detachAreaTouched(IAreaTouchedObserver* observer) {
    _areaTouchedObservers.detachAll(observer);
}
void GameManager::notifyAreaTouched(bool first, bool moved, bool ended) {
    _areaTouchedObservers.notify(
        [=](IAreaTouchedObserver* o) { o->onAreaTouchedUpdate(first, moved, ended); });
}
