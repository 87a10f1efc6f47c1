/*
 * Runs a repeating check on the engine's scheduler that compares the clock with the last success
 * time and, past the threshold, ends itself and raises a popup.
 */
#include "network/NetworkTimeoutManager.h"

#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "game/ui/popup/BasePopupLayer.h"

namespace {
const char* const kCheckKey = "NetworkTimeoutManager::step";

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}
}  // namespace

NetworkTimeoutManager::~NetworkTimeoutManager() {
    // The scheduled function captures this, so it must not outlive the object.
    stop();
}

void NetworkTimeoutManager::reset() {
    _lastSuccessTime = static_cast<int>(engine::Clock::now());
    stop();
    scheduler()->schedule([this](float dt) { step(dt); }, this, kCheckPeriod, false, kCheckKey);
}

void NetworkTimeoutManager::stop() {
    scheduler()->unschedule(kCheckKey, this);
}

bool NetworkTimeoutManager::isRunning() const {
    return scheduler()->isScheduled(kCheckKey, const_cast<NetworkTimeoutManager*>(this));
}

void NetworkTimeoutManager::updateSuccessTime() {
    _lastSuccessTime = static_cast<int>(engine::Clock::now());
}

void NetworkTimeoutManager::step(float) {
    const long long elapsed = engine::Clock::now() - static_cast<long long>(_lastSuccessTime);
    // The popup can come up to about a period late: with a success 30 s after the reset, the check
    // at 1200 s sees 1170 and the one at 1260 s sees 1230.
    if (elapsed < kThreshold) return;
    stop();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    BasePopupLayer* popup = BasePopupLayer::createWithDB(kPopupRow);
    if (popup && scene) scene->addChild(popup);
}
