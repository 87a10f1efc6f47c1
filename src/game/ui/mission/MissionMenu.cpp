/*
 * Keeps two icon menus in step with the mission managers: one for level and event missions, one
 * for Japanese event and daily missions. Each menu attaches itself to its managers when
 * constructed and is then told of added, removed and modified missions. Every such notice goes to
 * applyUpdate with the item type, a function giving the mission's number and one that creates the
 * item. The level menu also places and removes the tutorial arrow.
 */
#include "game/ui/mission/MissionMenu.h"

#include "game/ui/mission/MissionItem.h"
#include "game/ui/mission/MissionMenuDaily.h"

using namespace engine;

namespace {
constexpr float kMenuX = 8, kDailyMenuX = 168;

// Takes the base Mission, so the level, event and daily updates can share it; Japanese event
// missions use their event number instead.
int numberOf(const Mission* m) {
    return m->getNo();
}
}  // namespace

MissionMenu::MissionMenu() {
    LevelMissionManager::getInstance()->attach(this);
    LevelMissionMenuManager::getInstance()->attach(this);
    EventMissionManager::getInstance()->attach(this);
}

// Must mirror the constructor: a manager left attached would go on notifying a destroyed menu.
MissionMenu::~MissionMenu() {
    LevelMissionManager::getInstance()->detach(this);
    LevelMissionMenuManager::getInstance()->detach(this);
    EventMissionManager::getInstance()->detach(this);
}

MissionMenu* MissionMenu::create(const ccMenuCallback& levelCallback, const ccMenuCallback& eventCallback) {
    return createWithInit<MissionMenu>(levelCallback, eventCallback);
}

bool MissionMenu::init(const ccMenuCallback& levelCallback, const ccMenuCallback& eventCallback) {
    if (!initList(kMenuX)) return false;
    // New items receive the callback as it stands when they are made, so init has to run before
    // the first mission is added.
    _levelCallback = levelCallback;
    _eventCallback = eventCallback;
    return true;
}

// The arrow appears only if the tutorial is on this very mission, is at its step for a completed
// item, and the mission is in state 2. With the tutorial on mission 7, mission 8 reaching state 2
// changes nothing.
void MissionMenu::focusIfComplete(LevelMission* mission) {
    LevelMissionTutorialManager* tutorial = LevelMissionTutorialManager::getInstance();
    if (tutorial->getNo() != mission->getNo() || !tutorial->isFocusMissionItemComplete() ||
        mission->getState() != 2)
        return;
    if (MissionItem* item = findItem(MissionItemKind::kLevel.type, mission->getNo())) item->focus();
}

void MissionMenu::onLevelMissionUpdate(LevelMission* added, LevelMission* removed, LevelMission* modified) {
    applyUpdate(MissionItemKind::kLevel.type, false, added, removed, modified, numberOf,
                [this](LevelMission* m) {
                    return LevelMissionItem::create(m->getNo(), m->getState(), m->getRateNo(),
                                                    m->getRewardEnableNum(), _levelCallback);
                });
    // Focusing has to follow applyUpdate: an added mission has no item to find before it, and a
    // state change given to an item takes its arrow away.
    if (added) focusIfComplete(added);
    if (modified) focusIfComplete(modified);
}

void MissionMenu::onEventMissionUpdate(EventMission* added, EventMission* removed, EventMission* modified) {
    applyUpdate(MissionItemKind::kEvent.type, true, added, removed, modified, numberOf,
                [this](EventMission* m) {
                    // Unlike the other kinds, an event mission brings its own end time and icon
                    // path, for the countdown and the picture.
                    return EventMissionItem::create(m->getNo(), m->getState(), m->getRateNo(),
                                                    m->getRewardEnableNum(), m->getEndTime(),
                                                    m->getIconFullPath(), _eventCallback);
                });
}

// Here the caller decides about the arrow, with no check of the mission's state. A number without
// an item is ignored, and repeated calls are harmless since the item tracks its arrow.
void MissionMenu::onLevelMissionMenuUpdate(int no, bool focus) {
    MissionItem* item = findItem(MissionItemKind::kLevel.type, no);
    if (!item) return;
    if (focus) {
        item->focus();
    } else {
        item->unfocus();
    }
}

// Goes through the item's own activate, so the arrow is removed and the level callback runs just
// as for a tap.
void MissionMenu::activeItem(int no) {
    if (MissionItem* item = findItem(MissionItemKind::kLevel.type, no)) item->activate();
}

MissionMenuDaily::MissionMenuDaily() {
    JpEventMissionManager::getInstance()->attach(this);
    DailyMissionManager::getInstance()->attach(this);
}

// Pairs with the constructor, manager for manager, as in MissionMenu.
MissionMenuDaily::~MissionMenuDaily() {
    JpEventMissionManager::getInstance()->detach(this);
    DailyMissionManager::getInstance()->detach(this);
}

MissionMenuDaily* MissionMenuDaily::create(const ccMenuCallback& jpEventCallback,
                                           const ccMenuCallback& dailyCallback) {
    return createWithInit<MissionMenuDaily>(jpEventCallback, dailyCallback);
}

bool MissionMenuDaily::init(const ccMenuCallback& jpEventCallback, const ccMenuCallback& dailyCallback) {
    if (!initList(kDailyMenuX)) return false;
    _jpEventCallback = jpEventCallback;
    _dailyCallback = dailyCallback;
    return true;
}

void MissionMenuDaily::onJpEventMissionUpdate(JpEventMission* added, JpEventMission* removed,
                                              JpEventMission* modified) {
    applyUpdate(
        MissionItemKind::kJpEvent.type, true, added, removed, modified,
        [](const JpEventMission* m) { return m->getEventNo(); },
        [this](JpEventMission* m) {
            // The event number goes first and the mission number second. Both are plain ints, so a
            // swap would compile, yet the item would look up its picture by the wrong number.
            return JpEventMissionItem::create(m->getEventNo(), m->getNo(), m->getState(), m->getRateNo(),
                                              m->getRewardEnableNum(), _jpEventCallback);
        });
}

void MissionMenuDaily::onDailyMissionUpdate(DailyMission* added, DailyMission* removed,
                                            DailyMission* modified) {
    applyUpdate(MissionItemKind::kDaily.type, false, added, removed, modified, numberOf,
                [this](DailyMission* m) {
                    return DailyMissionItem::create(m->getNo(), m->getState(), m->getRateNo(),
                                                    m->getRewardEnableNum(), _dailyCallback);
                });
}
