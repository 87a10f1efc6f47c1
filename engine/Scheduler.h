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
    struct TargetEntry;

public:
    static constexpr unsigned int REPEAT_FOREVER = std::numeric_limits<unsigned int>::max() - 1;

    // The object a schedule belongs to. A target may keep a slot for its record (`TargetSlot`):
    // the scheduler fills it when the record is made and clears it when the record goes, and calls
    // that pass it read the record from there instead of looking the target up.
    class TargetSlot {
    public:
        TargetSlot() = default;
        TargetSlot(const TargetSlot&) = delete;
        TargetSlot& operator=(const TargetSlot&) = delete;

    private:
        friend class Scheduler;
        TargetEntry* entry = nullptr;
    };
    // For passes over many targets: loads a target's record a few targets ahead of its turn, then
    // (`near`, once the record is in) its first timer and its update.
    static void prefetch(const TargetSlot& slot, bool near);
    struct Target {
        Target(void* p) : ptr(p) {}  // NOLINT: any pointer names a target
        Target(void* p, TargetSlot& s) : ptr(p), slot(&s) {}
        void* ptr;
        TargetSlot* slot = nullptr;
    };

    Scheduler();
    ~Scheduler();

    // A timer: fires at most once per frame, when the time accumulated since its last firing
    // reaches `interval` (the first firing waits for `delay` instead, when delay > 0). The callback
    // gets the accumulated time; the surplus is dropped. `repeat` extra firings after the first
    // (REPEAT_FOREVER for no end). Rescheduling an existing (target, key) updates its interval.
    void schedule(const SchedulerFunc& callback, Target target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const SchedulerFunc& callback, Target target, float interval, bool paused,
                  const std::string& key) {
        schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
    }
    void scheduleOnce(const SchedulerFunc& callback, Target target, float delay, bool paused,
                      const std::string& key) {
        schedule(callback, target, 0.0f, 0, delay, paused, key);
    }
    void unschedule(const std::string& key, Target target);
    bool isScheduled(const std::string& key, Target target) const;

    // Every-frame update of a target (lower priority runs first).
    void scheduleUpdate(const SchedulerFunc& callback, Target target, int priority, bool paused);
    void unscheduleUpdate(Target target);

    void unscheduleAllForTarget(Target target);
    void unscheduleAll();

    void pauseTarget(Target target);
    void resumeTarget(Target target);
    bool isTargetPaused(Target target) const;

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
        TargetEntry* owner;  // while not removed
        std::string key;
        SchedulerFunc callback;
        float interval;
        unsigned int repeat;
        float delay;
        bool useDelay;
        bool removed;
        float elapsed;
        unsigned int timesExecuted;
        Timer* nextOfTarget;  // the target's other live timers
    };
    struct Update {
        TargetEntry* owner;  // while not removed
        SchedulerFunc callback;
        int priority;
        bool removed;
    };
    // Per target, one record: its live timers (few, found by key, linked through the timers), its
    // one update and whether it is paused (once known). Dropped when it holds nothing.
    static constexpr uint32_t kMapped = std::numeric_limits<uint32_t>::max();
    struct TargetEntry {
        void* target = nullptr;
        TargetSlot* slot = nullptr;  // the target's own slot, when it keeps one
        Timer* timers = nullptr;
        Update* update = nullptr;
        uint32_t unmapped = kMapped;  // its place in _unmapped while it is not in _targets
        bool pauseKnown = false;
        bool paused = false;
    };
    Timer* findTimer(const Target& target, const std::string& key) const;
    void removeTimer(Timer* timer);
    void removeUpdate(Update* update);
    // Where every change used to re-sort: applies a pending priority change (stable, so ties keep
    // their order) and, outside a frame, drops removed entries once they are the majority.
    void settle();
    // End of a frame: drops removed entries and applies pending priority changes.
    void purge();

    static bool isPaused(const TargetEntry& e) { return e.pauseKnown && e.paused; }
    TargetEntry* entryOf(const Target& target) const;
    // A look-up without the target's slot: puts the records made through slots into the map first.
    TargetEntry* entryOf(void* target) const;
    // Ties a record and the target's slot to each other (once: a target keeps one slot).
    static void bind(TargetEntry& entry, TargetSlot* slot);
    void mapUnmapped() const;
    // The target's record, made when new; a target first seen here takes `paused` as its state.
    TargetEntry& knownEntry(const Target& target, bool paused);
    TargetEntry& entryFor(const Target& target);
    void dropEntry(TargetEntry* entry);
    void dropIfEmpty(TargetEntry* entry);

    // Entries live in pools: scheduling and unscheduling many targets makes no heap call per entry.
    ObjectPool<Timer> _timerPool;
    ObjectPool<Update> _updatePool;
    ObjectPool<TargetEntry> _entryPool;
    // Timers in the order they were scheduled; updates by priority, ties in arrival order (entries
    // added or re-prioritised during a frame are sorted in at its end). Removed entries stay, marked,
    // until a purge.
    std::vector<Timer*> _timers;
    std::vector<Update*> _updates;
    // Records by target. One made through a slot is found there and waits in _unmapped (a dropped
    // one leaves a null) until a look-up without a slot needs the map: making and dropping the
    // records of many nodes touches no table.
    mutable PtrMap<TargetEntry*> _targets;
    mutable std::vector<TargetEntry*> _unmapped;
    mutable size_t _unmappedHoles = 0;
    size_t _removedTimers = 0;
    size_t _removedUpdates = 0;
    bool _updatesUnsorted = false;
    bool _updating = false;
    float _timeScale = 1.0f;
    mutable std::mutex _queueMutex;
    std::vector<std::function<void()>> _functions;
};

inline void Scheduler::prefetch(const TargetSlot& slot, bool near) {
    const TargetEntry* e = slot.entry;
    if (!e) return;
    if (!near) {
        __builtin_prefetch(e);
        return;
    }
    if (e->timers) __builtin_prefetch(e->timers);
    if (e->update) __builtin_prefetch(e->update);
}

}  // namespace engine
