/*
 * Owns the visible events and moves them through their time states once a second. Each step
 * updates the held events, reports state changes through modifyJpEvent and removes the events that
 * are over through removeJpEvent. Both paths also drop the mission tied to a quest event when it
 * no longer applies. Observers may change the list from inside a call, so the list is checked
 * again after they have been told.
 */
#include "game/manager/JpEventManager.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "game/mission/JpEventMissionManager.h"

namespace {
const char* const kStepKey = "JpEventManager::step";
const int kQuestType = 1;
const int kFranchiseType = 4;
const int kRunning = 2;
const int kOver = 4;
}  // namespace

bool JpEventManager::init() {
    // The callback holds this, so the target and key must match those the destructor passes to
    // unschedule.
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { step(); }, this, 1.0f, false,
                                                              kStepKey);
    return true;
}

JpEventManager::~JpEventManager() {
    engine::Director::getInstance()->getScheduler()->unschedule(kStepKey, this);
    for (JpEvent* e : _events) delete e;
}

void JpEventManager::addJpEvent(JpEvent* event) {
    if (!event) return;
    // Listed before observers are told, so they can already find the event by number. The manager
    // owns it from here on.
    _events.push_back(event);
    _observers.notify([event](IJpEventObserver* o) { o->onJpEventUpdate(event, nullptr, nullptr); });
}

void JpEventManager::dropQuestMission(JpEvent* event) {
    JpEventMissionManager::getInstance()->removeMissionByEventNo(event->getNo());
}

void JpEventManager::removeJpEvent(JpEvent* event) {
    if (!event) return;
    if (event->getType() == kQuestType) dropQuestMission(event);
    _observers.notify([event](IJpEventObserver* o) { o->onJpEventUpdate(nullptr, event, nullptr); });
    // Looked up only after the observers ran, since one of them may have removed the event
    // already; deleting it again would be a double delete.
    auto it = std::find(_events.begin(), _events.end(), event);
    if (it == _events.end()) return;
    _events.erase(it);
    delete event;
}

void JpEventManager::removeJpEventByNo(int no) {
    if (JpEvent* event = getJpEvent(no)) removeJpEvent(event);
}

void JpEventManager::modifyJpEvent(JpEvent* event) {
    if (!event) return;
    // A quest event going from state 2 to 3 loses its mission; one going from 0 to 2 keeps it.
    if (event->getType() == kQuestType && event->getTimeState() != kRunning) dropQuestMission(event);
    _observers.notify([event](IJpEventObserver* o) { o->onJpEventUpdate(nullptr, nullptr, event); });
}

JpEvent* JpEventManager::getJpEvent(int no) const {
    for (JpEvent* e : _events) {
        if (e->getNo() == no) return e;
    }
    return nullptr;
}

// Reads the states stored by the last update, not the clock.
bool JpEventManager::isFranchiseRun() {
    return std::any_of(_events.begin(), _events.end(), [](const JpEvent* e) {
        return e->getType() == kFranchiseType && e->getTimeState() == kRunning;
    });
}

// Observers are not told and quest missions are not dropped here.
void JpEventManager::clear() {
    for (JpEvent* e : _events) delete e;
    _events.clear();
}

// Compares pointers without following them, so it can be asked about an event that has been
// deleted.
bool JpEventManager::holds(const JpEvent* event) const {
    return std::find(_events.begin(), _events.end(), event) != _events.end();
}

// Observers told from inside the pass may add, remove or clear: the pass walks a copy, skips records
// no longer held, and removes a remembered record only while it is still held.
void JpEventManager::step() {
    std::vector<JpEvent*> over;
    const std::vector<JpEvent*> pass = _events;
    for (JpEvent* e : pass) {
        if (!holds(e)) continue;
        // Remembered so that only a change is reported; an event staying in state 2 causes no
        // call.
        const int before = e->getTimeState();
        e->update();
        if (e->getTimeState() == kOver) {
            // An event that is over is announced as removed, not as modified.
            over.push_back(e);
        } else if (e->getTimeState() != before) {
            modifyJpEvent(e);
        }
    }
    for (JpEvent* e : over) {
        if (holds(e)) removeJpEvent(e);
    }
}
