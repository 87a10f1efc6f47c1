// A countdown of the store and its post-its: every 1.0 s it takes the elapsed time off, floors at 0,
// shows the time left and, at or below 0, stops and runs its end once. Starting it again stops the
// running one first.
#pragma once

#include <functional>
#include <string>

#include "base/util/Countdown.h"
#include "engine/Node.h"

class FranChiseCountdown {
public:
    using Show = std::function<void(float left)>;
    using End = std::function<void()>;

    explicit FranChiseCountdown(std::string key) : key(std::move(key)) {}

    // `owner` runs the steps; it must outlive this countdown's schedule (a member of it does).
    void start(engine::Node* owner, float seconds, Show show, End end) {
        stop();
        this->owner = owner;
        this->show = std::move(show);
        this->end = std::move(end);
        left = seconds;
        if (this->show) this->show(left);
        owner->schedule([this](float dt) { step(dt); }, 1.0f, key);
    }
    void step(float dt) {
        left = countdownLeft(left, dt);
        if (show) show(left);
        if (left > 0) return;
        stop();
        if (end) end();
    }
    void stop() {
        if (owner && owner->isScheduled(key)) owner->unschedule(key);
    }
    bool isRunning() const { return owner && owner->isScheduled(key); }
    float get() const { return left; }
    void set(float seconds) { left = seconds; }

private:
    std::string key;
    engine::Node* owner = nullptr;
    Show show;
    End end;
    float left = 0;
};
