// Scheduler: per-frame updates and timers for node and non-node targets, pause/resume per target,
// and a thread-safe queue of functions run on the game thread at the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Pool.h"
#include "engine/PtrMap.h"

namespace engine {

using SchedulerFunc = std::function<void(float)>;

class Scheduler {
public:
    static constexpr unsigned int REPEAT_FOREVER = std::numeric_limits<unsigned int>::max() - 1;

    Scheduler();
    ~Scheduler();

    // A timer: fires at most once per frame, when the time accumulated since its last firing
    // reaches `interval` (the first firing waits for `delay` instead, when delay > 0). The callback
    // gets the accumulated time; the surplus is dropped. `repeat` extra firings after the first
    // (REPEAT_FOREVER for no end). Rescheduling an existing (target, key) updates its interval.
    void schedule(const SchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const SchedulerFunc& callback, void* target, float interval, bool paused,
                  const std::string& key) {
        schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
    }
    void scheduleOnce(const SchedulerFunc& callback, void* target, float delay, bool paused,
                      const std::string& key) {
        schedule(callback, target, 0.0f, 0, delay, paused, key);
    }
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, void* target) const;

    // Every-frame update of a target (lower priority runs first).
    void scheduleUpdate(const SchedulerFunc& callback, void* target, int priority, bool paused);
    void unscheduleUpdate(void* target);

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Thread-safe: queue a function to run on the game thread at the start of the next frame.
    void performFunctionInGameThread(std::function<void()> function);
    // Runs the queued functions (frame step "worker results").
    void runFunctionsFromOtherThreads();
    size_t pendingFunctionCount() const;

    // Per-frame updates, then timers in the order they were scheduled.
    void update(float dt);

    void setTimeScale(float s) { _timeScale = s; }
    float getTimeScale() const { return _timeScale; }

private:
    struct Timer {
        void* target;
        std::string key;
        SchedulerFunc callback;
        float interval;
        unsigned int repeat;
        float delay;
        bool useDelay;
        float elapsed;
        unsigned int timesExecuted;
        uint64_t order;
        bool removed;
        Timer* nextOfTarget;  // the target's other live timers
    };
    struct Update {
        void* target;
        SchedulerFunc callback;
        int priority;
        uint64_t order;
        bool removed;
    };
    bool pausedTarget(void* target) const;
    Timer* findTimer(void* target, const std::string& key) const;
    void removeTimer(Timer* timer);
    void removeUpdate(Update* update);
    // Where every change used to re-sort: applies a pending priority change (stable, so ties keep
    // their order) and, outside a frame, drops removed entries once they are the majority.
    void settle();
    // End of a frame: drops removed entries and applies pending priority changes.
    void purge();

    // Entries live in pools: scheduling and unscheduling many targets makes no heap call per entry.
    ObjectPool<Timer> _timerPool;
    ObjectPool<Update> _updatePool;
    // Timers in the order they were scheduled; updates by priority, ties in arrival order (entries
    // added or re-prioritised during a frame are sorted in at its end). Removed entries stay, marked,
    // until a purge.
    std::vector<Timer*> _timers;
    std::vector<Update*> _updates;
    // Per target, one record: its live timers (few, found by key, linked through the timers), its
    // one update and whether it is paused (once known). Dropped when it holds nothing.
    struct TargetEntry {
        Timer* timers = nullptr;
        Update* update = nullptr;
        bool pauseKnown = false;
        bool paused = false;
    };
    TargetEntry* entryOf(void* target) const;
    TargetEntry& knownEntry(void* target, bool paused);
    void dropIfEmpty(void* target, const TargetEntry& entry);
    PtrMap<TargetEntry> _targets;
    size_t _removedTimers = 0;
    size_t _removedUpdates = 0;
    bool _updatesUnsorted = false;
    uint64_t _nextOrder = 0;
    bool _updating = false;
    float _timeScale = 1.0f;
    mutable std::mutex _queueMutex;
    std::vector<std::function<void()>> _functions;
};

}  // namespace engine
