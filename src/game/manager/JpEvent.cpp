/*
 * Creates events and works out their time state from the engine clock. The state is stored, not
 * computed on reading, so it moves on only when update is called: during creation and later by
 * whoever holds the event. A group event shares the rules from the start time on and puts its
 * entry phase before them.
 */
#include "game/manager/JpEvent.h"

#include "db/DataDB.h"
#include "db/JpEventRecords.h"
#include "engine/Random.h"

namespace {
long deviceNow() {
    return static_cast<long>(engine::Clock::now());
}
}  // namespace

JpEvent* JpEvent::create(int no, long startTime, long endTime, long rewardTime, bool isNew) {
    auto* event = new JpEvent();
    if (!event->init(no, startTime, endTime, rewardTime, isNew)) {
        delete event;
        return nullptr;
    }
    return event;
}

bool JpEvent::init(int no, long startTime, long endTime, long rewardTime, bool isNew) {
    JpEventInfoData* info = DataDB::getInstance()->getJpEventInfoData(no);
    if (!info) return false;
    _no = no;
    _startTime = startTime;
    _endTime = endTime;
    _rewardTime = rewardTime;
    _isNew = isNew;
    _type = info->getType();
    _questNo = info->getQuestNo();
    update();
    return true;
}

// Expects a time at or after the start. Each bound belongs to the later state: with end 200 and
// reward 300, 199 gives 2, 200 gives 3 and 300 gives 4.
int JpEvent::runningState(long now) const {
    if (now < _endTime) return 2;
    if (now < _rewardTime) return 3;
    return 4;
}

void JpEvent::update() {
    const long now = deviceNow();
    _timeState = now < _startTime ? 0 : runningState(now);
}

JpEventGroup* JpEventGroup::create(int no, long startTime, long endTime, long rewardTime, bool isNew,
                                   long entryStartTime, long entryEndTime) {
    auto* event = new JpEventGroup();
    if (!event->init(no, startTime, endTime, rewardTime, isNew)) {
        delete event;
        return nullptr;
    }
    event->_entryStartTime = entryStartTime;
    event->_entryEndTime = entryEndTime;
    // Init has already run this update, but with both entry times still 0. At time 50 with entry
    // start 100 and start 200 that gave state 1; this second run corrects it to 0.
    event->update();
    return event;
}

void JpEventGroup::update() {
    const long now = deviceNow();
    if (now < _entryStartTime) {
        _timeState = 0;
    } else if (now < getStartTime()) {
        _timeState = 1;
    } else {
        _timeState = runningState(now);
    }
}
