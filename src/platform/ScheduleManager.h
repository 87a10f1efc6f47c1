// Base of the managers whose host answers reach the game thread through a queue: answers are
// parsed and queued by the native entry, and a step on the engine's scheduler drains them in the
// next frame. The step is paused whenever the queue is empty.
#pragma once

#include <json/json.h>

#include <deque>
#include <functional>
#include <string>

#include "engine/Node.h"

class ScheduleManager : public engine::Node {
public:
    ScheduleManager();
    ~ScheduleManager() override;

    // Resumes the step, so that it runs from the next frame (schedules it again if the engine's
    // scheduler has forgotten it).
    void startSchedule();
    void endSchedule();
    // The drain, run once per frame while answers wait.
    virtual void checkSchedule(float seconds) = 0;

    size_t queuedAnswerCount() const { return queue.size(); }
    bool isSchedulePaused() const;

protected:
    // Parses an answer text and queues it when it is a JSON object; resumes the step either way.
    void receive(const std::string& text);
    // The drain shared by the login managers: each answer once, oldest first; a failure moves the
    // failure callback out and calls it, a success runs `bookkeeping(type, data)` and then moves
    // the success callback out and calls it with "data". Pauses the step when the queue is empty.
    void drainLoginAnswers(std::function<void(const Json::Value&)>& success, std::function<void()>& failure,
                           const std::function<void(int type, const Json::Value& data)>& bookkeeping);

    std::deque<Json::Value> queue;

private:
    void scheduleStep();
};
