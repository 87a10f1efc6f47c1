#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

bool Scheduler::pausedTarget(void* target) const {
    auto it = _targetPaused.find(target);
    return it != _targetPaused.end() && it->second;
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
    if (_targetPaused.find(target) == _targetPaused.end()) _targetPaused[target] = paused;
    for (auto& t : _timers) {
        if (!t.removed && t.target == target && t.key == key) {
            t.interval = interval;
            t.callback = callback;
            return;
        }
    }
    Timer t{target, key, callback, interval, repeat, delay, delay > 0.0f, 0.0f, 0, _nextOrder++, false};
    _timers.push_back(std::move(t));
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (auto& t : _timers)
        if (!t.removed && t.target == target && t.key == key) t.removed = true;
    if (!_updating) purge();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    for (auto& t : _timers)
        if (!t.removed && t.target == target && t.key == key) return true;
    return false;
}

void Scheduler::scheduleUpdate(const SchedulerFunc& callback, void* target, int priority, bool paused) {
    if (_targetPaused.find(target) == _targetPaused.end()) _targetPaused[target] = paused;
    for (auto& u : _updates) {
        if (!u.removed && u.target == target) {
            u.callback = callback;
            u.priority = priority;
            return;
        }
    }
    _updates.push_back(Update{target, callback, priority, _nextOrder++, false});
    if (!_updating) purge();
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& u : _updates)
        if (u.target == target) u.removed = true;
    if (!_updating) purge();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& t : _timers)
        if (t.target == target) t.removed = true;
    for (auto& u : _updates)
        if (u.target == target) u.removed = true;
    _targetPaused.erase(target);
    if (!_updating) purge();
}

void Scheduler::unscheduleAll() {
    for (auto& t : _timers) t.removed = true;
    for (auto& u : _updates) u.removed = true;
    _targetPaused.clear();
    if (!_updating) purge();
}

void Scheduler::pauseTarget(void* target) { _targetPaused[target] = true; }
void Scheduler::resumeTarget(void* target) { _targetPaused[target] = false; }
bool Scheduler::isTargetPaused(void* target) const { return pausedTarget(target); }

void Scheduler::performFunctionInGameThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(_queueMutex);
    _functions.push_back(std::move(function));
}

void Scheduler::runFunctionsFromOtherThreads() {
    std::vector<std::function<void()>> fns;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        fns.swap(_functions);
    }
    for (auto& f : fns) f();
}

size_t Scheduler::pendingFunctionCount() const {
    std::lock_guard<std::mutex> lock(_queueMutex);
    return _functions.size();
}

void Scheduler::purge() {
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), [](const Timer& t) { return t.removed; }),
                  _timers.end());
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [](const Update& u) { return u.removed; }),
                   _updates.end());
    std::stable_sort(_updates.begin(), _updates.end(),
                     [](const Update& a, const Update& b) { return a.priority < b.priority; });
}

void Scheduler::update(float dt) {
    dt *= _timeScale;
    bool outer = !_updating;
    _updating = true;

    // Updates scheduled during this pass start next frame.
    size_t nUpdates = _updates.size();
    for (size_t i = 0; i < nUpdates && i < _updates.size(); ++i) {
        if (_updates[i].removed || pausedTarget(_updates[i].target)) continue;
        SchedulerFunc cb = _updates[i].callback;
        cb(dt);
    }

    size_t nTimers = _timers.size();
    for (size_t i = 0; i < nTimers && i < _timers.size(); ++i) {
        Timer& t = _timers[i];
        if (t.removed || pausedTarget(t.target)) continue;
        t.elapsed += dt;
        bool fire = false;
        if (t.useDelay) {
            if (t.elapsed >= t.delay - 1e-6f) {
                fire = true;
                t.useDelay = false;
            }
        } else if (t.elapsed >= t.interval - 1e-6f) {
            fire = true;
        }
        if (!fire) continue;
        float elapsed = t.elapsed;
        t.elapsed = 0;
        ++t.timesExecuted;
        bool last = t.repeat != REPEAT_FOREVER && t.timesExecuted > t.repeat;
        if (last) t.removed = true;
        SchedulerFunc cb = t.callback;  // the callback may unschedule (and so change) its entry
        cb(elapsed);
    }

    if (outer) {
        _updating = false;
        purge();
    }
}

}  // namespace engine
