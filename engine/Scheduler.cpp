#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    unscheduleAll();
    for (Timer* t : _timers) _timerPool.destroy(t);
    for (Update* u : _updates) _updatePool.destroy(u);
}

void Scheduler::bind(TargetEntry& entry, TargetSlot* slot) {
    if (!slot || entry.slot) return;
    entry.slot = slot;
    slot->entry = &entry;
}

void Scheduler::mapUnmapped() const {
    if (_unmapped.empty()) return;
    for (TargetEntry* e : _unmapped)
        if (e) {
            e->unmapped = kMapped;
            _targets[e->target] = e;
        }
    _unmapped.clear();
    _unmappedHoles = 0;
}

Scheduler::TargetEntry* Scheduler::entryOf(void* target) const {
    mapUnmapped();
    TargetEntry* const* e = _targets.find(target);
    return e ? *e : nullptr;
}

Scheduler::TargetEntry* Scheduler::entryOf(const Target& target) const {
    if (!target.slot) return entryOf(target.ptr);
    if (target.slot->entry) return target.slot->entry;
    // Any record made through the slot is bound to it, so only one made by a call without the slot
    // can exist, and it is in the map: bind it now.
    TargetEntry* const* e = _targets.find(target.ptr);
    if (!e) return nullptr;
    bind(**e, target.slot);
    return *e;
}

Scheduler::TargetEntry& Scheduler::entryFor(const Target& target) {
    if (TargetEntry* e = entryOf(target)) return *e;
    TargetEntry* e = _entryPool.create();
    e->target = target.ptr;
    if (target.slot) {
        bind(*e, target.slot);
        e->unmapped = static_cast<uint32_t>(_unmapped.size());
        _unmapped.push_back(e);
    } else {
        _targets[target.ptr] = e;
    }
    return *e;
}

Scheduler::TargetEntry& Scheduler::knownEntry(const Target& target, bool paused) {
    TargetEntry& e = entryFor(target);
    if (!e.pauseKnown) {
        e.pauseKnown = true;
        e.paused = paused;
    }
    return e;
}

void Scheduler::dropEntry(TargetEntry* entry) {
    if (entry->unmapped == kMapped) {
        _targets.erase(entry->target);
    } else {
        _unmapped[entry->unmapped] = nullptr;
        if (++_unmappedHoles == _unmapped.size()) {
            _unmapped.clear();
            _unmappedHoles = 0;
        } else if (_unmappedHoles > 64 && _unmappedHoles * 2 > _unmapped.size()) {
            size_t kept = 0;
            for (TargetEntry* e : _unmapped)
                if (e) {
                    e->unmapped = static_cast<uint32_t>(kept);
                    _unmapped[kept++] = e;
                }
            _unmapped.resize(kept);
            _unmappedHoles = 0;
        }
    }
    if (entry->slot) entry->slot->entry = nullptr;
    _entryPool.destroy(entry);
}

void Scheduler::dropIfEmpty(TargetEntry* entry) {
    if (!entry->timers && !entry->update && !entry->pauseKnown) dropEntry(entry);
}

Scheduler::Timer* Scheduler::findTimer(const Target& target, const std::string& key) const {
    const TargetEntry* e = entryOf(target);
    if (!e) return nullptr;
    for (Timer* t = e->timers; t; t = t->nextOfTarget)
        if (t->key == key) return t;
    return nullptr;
}

void Scheduler::removeTimer(Timer* timer) {
    timer->removed = true;
    ++_removedTimers;
    if (TargetEntry* e = timer->owner) {
        for (Timer** link = &e->timers; *link; link = &(*link)->nextOfTarget)
            if (*link == timer) {
                *link = timer->nextOfTarget;
                break;
            }
        timer->nextOfTarget = nullptr;
        dropIfEmpty(e);
    }
    // Outside a frame nothing runs it: free what the callback holds now.
    if (!_updating) timer->callback = nullptr;
}

void Scheduler::removeUpdate(Update* update) {
    update->removed = true;
    ++_removedUpdates;
    if (TargetEntry* e = update->owner) {
        e->update = nullptr;
        dropIfEmpty(e);
    }
    if (!_updating) update->callback = nullptr;
}

void Scheduler::schedule(const SchedulerFunc& callback, Target target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    TargetEntry& e = knownEntry(target, paused);
    for (Timer* t = e.timers; t; t = t->nextOfTarget)
        if (t->key == key) {
            t->interval = interval;
            t->callback = callback;
            return;
        }
    Timer* t = _timerPool.create(&e, key, callback, interval, repeat, delay, delay > 0.0f, false, 0.0f, 0u,
                                 e.timers);
    e.timers = t;
    _timers.push_back(t);
}

void Scheduler::unschedule(const std::string& key, Target target) {
    if (Timer* t = findTimer(target, key)) removeTimer(t);
    if (!_updating) settle();
}

bool Scheduler::isScheduled(const std::string& key, Target target) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(const SchedulerFunc& callback, Target target, int priority, bool paused) {
    TargetEntry& e = knownEntry(target, paused);
    if (Update* u = e.update) {
        u->callback = callback;
        if (u->priority != priority) _updatesUnsorted = true;
        u->priority = priority;
        return;
    }
    Update* u = _updatePool.create(&e, callback, priority, false);
    e.update = u;
    if (_updating || _updatesUnsorted) {
        _updates.push_back(u);
        _updatesUnsorted = true;
        if (!_updating) settle();
        return;
    }
    // After every update of the same or lower priority: where a stable sort would put the newest
    // (most often the end, found without a search).
    if (_updates.empty() || _updates.back()->priority <= priority) {
        _updates.push_back(u);
    } else {
        auto at = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                   [](int p, const Update* e) { return p < e->priority; });
        _updates.insert(at, u);
    }
    settle();
}

void Scheduler::unscheduleUpdate(Target target) {
    TargetEntry* e = entryOf(target);
    if (e && e->update) removeUpdate(e->update);
    if (!_updating) settle();
}

void Scheduler::unscheduleAllForTarget(Target target) {
    if (TargetEntry* e = entryOf(target)) {
        for (Timer* t = e->timers; t;) {
            Timer* next = t->nextOfTarget;
            t->removed = true;
            t->nextOfTarget = nullptr;
            ++_removedTimers;
            if (!_updating) t->callback = nullptr;
            t = next;
        }
        if (Update* u = e->update) {
            u->removed = true;
            ++_removedUpdates;
            if (!_updating) u->callback = nullptr;
        }
        dropEntry(e);
    }
    if (!_updating) settle();
}

void Scheduler::unscheduleAll() {
    for (Timer* t : _timers)
        if (!t->removed) removeTimer(t);
    for (Update* u : _updates)
        if (!u->removed) removeUpdate(u);
    // What is left only knows its pause state.
    mapUnmapped();
    std::vector<TargetEntry*> left;
    left.reserve(_targets.size());
    _targets.forEach([&left](TargetEntry* e) { left.push_back(e); });
    for (TargetEntry* e : left) dropEntry(e);
    if (!_updating) settle();
}

void Scheduler::pauseTarget(Target target) {
    TargetEntry& e = entryFor(target);
    e.pauseKnown = true;
    e.paused = true;
}
void Scheduler::resumeTarget(Target target) {
    TargetEntry& e = entryFor(target);
    e.pauseKnown = true;
    e.paused = false;
}
bool Scheduler::isTargetPaused(Target target) const {
    const TargetEntry* e = entryOf(target);
    return e && isPaused(*e);
}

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

void Scheduler::settle() {
    if (_updatesUnsorted) {
        std::stable_sort(_updates.begin(), _updates.end(),
                         [](const Update* a, const Update* b) { return a->priority < b->priority; });
        _updatesUnsorted = false;
    }
    if (_removedTimers > 64 && _removedTimers * 2 > _timers.size())
        purge();
    else if (_removedUpdates > 64 && _removedUpdates * 2 > _updates.size())
        purge();
}

namespace {
// Drops the removed records of `list` (keeping the order of the rest), reading each a few ahead.
template <class Record, class Pool>
void dropRemoved(std::vector<Record*>& list, Pool& pool) {
    constexpr size_t kAhead = 8;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i + kAhead < list.size()) __builtin_prefetch(list[i + kAhead]);
        Record* r = list[i];
        if (r->removed)
            pool.destroy(r);
        else
            list[kept++] = r;
    }
    list.resize(kept);
}
}  // namespace

void Scheduler::purge() {
    if (_removedTimers) {
        dropRemoved(_timers, _timerPool);
        _removedTimers = 0;
    }
    if (_removedUpdates) {
        dropRemoved(_updates, _updatePool);
        _removedUpdates = 0;
    }
    if (_updatesUnsorted) settle();
}

void Scheduler::update(float dt) {
    dt *= _timeScale;
    bool outer = !_updating;
    _updating = true;

    // Updates scheduled during this pass start next frame.
    size_t nUpdates = _updates.size();
    for (size_t i = 0; i < nUpdates && i < _updates.size(); ++i) {
        if (_updates[i]->removed || isPaused(*_updates[i]->owner)) continue;
        SchedulerFunc cb = _updates[i]->callback;
        cb(dt);
    }

    size_t nTimers = _timers.size();
    for (size_t i = 0; i < nTimers && i < _timers.size(); ++i) {
        Timer& t = *_timers[i];
        if (t.removed || isPaused(*t.owner)) continue;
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
        if (last) removeTimer(&t);
        SchedulerFunc cb = t.callback;  // the callback may unschedule (and so change) its entry
        cb(elapsed);
    }

    if (outer) {
        _updating = false;
        purge();
    }
}

}  // namespace engine
