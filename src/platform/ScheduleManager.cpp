/*
 * Registers one step per manager with the engine's scheduler, pauses it while there is nothing to
 * do and resumes it when an answer arrives. Answers go into the queue as parsed objects and leave
 * it oldest first.
 */
#include "platform/ScheduleManager.h"

#include "base/util/JsonValue.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "platform/JsonRead.h"

using namespace engine;

namespace {
const char* const kStepKey = "ScheduleManager::checkSchedule";
}

ScheduleManager::ScheduleManager() {
    scheduleStep();
}

ScheduleManager::~ScheduleManager() {
    // The step holds this object's pointer, so it must be gone before the object is.
    Director::getInstance()->getScheduler()->unschedule(kStepKey, this);
}

void ScheduleManager::scheduleStep() {
    // An interval of 0 runs the step every frame. The virtual call happens later, once the derived
    // object is complete.
    Director::getInstance()->getScheduler()->schedule([this](float dt) { checkSchedule(dt); }, this, 0.0f,
                                                      false, kStepKey);
}

void ScheduleManager::startSchedule() {
    Scheduler* s = Director::getInstance()->getScheduler();
    if (!s->isScheduled(kStepKey, this)) scheduleStep();
    s->resumeTarget(this);
}

void ScheduleManager::endSchedule() {
    Director::getInstance()->getScheduler()->pauseTarget(this);
}

bool ScheduleManager::isSchedulePaused() const {
    Scheduler* s = Director::getInstance()->getScheduler();
    void* self = const_cast<ScheduleManager*>(this);
    // A step that is no longer scheduled counts as paused too.
    return !s->isScheduled(kStepKey, self) || s->isTargetPaused(self);
}

void ScheduleManager::receive(const std::string& text) {
    Json::Value v;
    if (jsonread::parseObject(text, &v)) queue.push_back(v);
    startSchedule();
}

void ScheduleManager::drainLoginAnswers(std::function<void(const Json::Value&)>& success,
                                        std::function<void()>& failure,
                                        const std::function<void(int, const Json::Value&)>& bookkeeping) {
    while (!queue.empty()) {
        Json::Value answer = queue.front();
        queue.pop_front();
        if (hostval::intOf(answer, "status") == 0) {
            if (failure) {
                // Emptied before the call, because the callback may start a new request that
                // stores new callbacks; clearing afterwards would wipe them.
                std::function<void()> cb = std::move(failure);
                failure = nullptr;
                cb();
            }
        } else {
            const Json::Value& data = jsonval::member(answer, "data");
            // Runs first so that the success callback sees the updated fields.
            if (bookkeeping) bookkeeping(hostval::intOf(data, "type"), data);
            if (success) {
                std::function<void(const Json::Value&)> cb = std::move(success);
                success = nullptr;
                cb(data);
            }
        }
    }
    endSchedule();
}
