/*
 * Passes focus and touch events on to attached observers, and turns the quest arrays of a reply
 * into changes on four mission managers. Each entry goes from eachEntry into the lambda for its
 * kind, which looks the mission up by number and then creates it or updates it in place. A known
 * mission whose state changes to 2 is announced with a toast. The missions live in their managers;
 * this class keeps the observer lists and a few facts about the current game.
 */
#include "game/manager/GameManager.h"

#include <algorithm>
#include <cstdlib>

#include "base/util/DownFileUtils.h"
#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/Log.h"
#include "game/manager/AwardManager.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/mission/DailyMissionManager.h"
#include "game/mission/EventMissionManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/mission/LevelMissionManager.h"
#include "platform/ToastManager.h"

namespace {

using replyval::intOf;
long longOf(const Json::Value& entry, const char* key) {
    return static_cast<long>(replyval::int64Of(entry, key));
}

// Title and sound are the same for each mission kind; the caller supplies the finished message.
void completionToast(const std::string& message) {
    ToastManager::getInstance()->showToast(DownDic::getInstance()->get("toast_mission_complete_title"),
                                           message);
    SoundManager::getInstance()->playSoundByNo(52, false);
}

// The entries of an array; an absent array (or any other value) has none. Quests and events are
// numbered from 1: an entry whose number is missing or not positive names none and is skipped.
template <class Fn>
void eachEntry(const Json::Value& list, Fn fn) {
    if (!list.isArray()) return;
    for (const Json::Value& entry : list) {
        // Elements that are not objects are passed over, so the callbacks can look up keys without
        // testing the type. The number check is left to each callback, because the kinds use
        // different keys.
        if (entry.isObject()) fn(entry);
    }
}

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

bool GameManager::init() {
    return true;
}

void GameManager::attachControl(IControlObserver* observer) {
    _controlObservers.attach(observer);
}
void GameManager::detachControl(IControlObserver* observer) {
    _controlObservers.detachAll(observer);
}
// The control is handed on and not kept, so an observer attached later hears nothing of it until
// the next notification.
void GameManager::notifyControl(engine::Node* control) {
    _controlObservers.notify([control](IControlObserver* o) { o->onControlUpdate(control); });
}

void GameManager::attachAreaTouched(IAreaTouchedObserver* observer) {
    _areaTouchedObservers.attach(observer);
}
void GameManager::detachAreaTouched(IAreaTouchedObserver* observer) {
    _areaTouchedObservers.detachAll(observer);
}
void GameManager::notifyAreaTouched(bool first, bool moved, bool ended) {
    _areaTouchedObservers.notify(
        [=](IAreaTouchedObserver* o) { o->onAreaTouchedUpdate(first, moved, ended); });
}

void GameManager::updateAward(bool rewardWaiting, Json::Value awardList) {
    AwardManager::getInstance()->setCompletedAward(rewardWaiting, awardList);
}

// Missions that a reply does not mention stay as they are, except the daily one, which gives way
// to a new daily quest. The four arrays are handled independently, so an absent one leaves its
// manager unchanged.
void GameManager::updateMission(Json::Value levelQuests, Json::Value dailyQuests, Json::Value eventQuests,
                                Json::Value jpQuests) {
    LevelMissionManager* level = LevelMissionManager::getInstance();
    eachEntry(levelQuests, [level](const Json::Value& e) {
        const int no = intOf(e, "quest_no"), state = intOf(e, "state");
        const int rate = intOf(e, "rate_no"), reward = intOf(e, "reward");
        if (no <= 0) return;
        Mission* mission = level->getMission(no);
        if (!mission) {
            // A reply can still list a quest that was already removed here; without this test it
            // would be created again.
            if (level->isRemoved(no)) return;
            LevelMission* created = LevelMission::create(no, 0, 0, 0);
            created->setRateNo(rate);
            created->setState(state);
            created->setRewardEnableNum(reward);
            addOrFree(level, created);
            return;
        }
        // The old state must be compared before setState overwrites it: a change from 1 to 2 shows
        // the toast, a repeated reply with 2 does not. A mission first seen in state 2 takes the
        // creation branch and gets no toast here.
        if (mission->getState() != state && state == 2) {
            LevelMissionData* data = DataDB::getInstance()->getLevelMissionData(no);
            // With no static record the message is formatted with an empty name. The temporary
            // string lives until the whole call ends, so its c_str stays valid for the formatting.
            completionToast(fmtChecked(DownDic::getInstance()->get("toast_mission_complete_msg_level"),
                                       (data ? data->getName() : std::string()).c_str()));
        }
        mission->setRateNo(rate);
        mission->setState(state);
        mission->setRewardEnableNum(reward);
        // Comes after the setters so that the manager is handed the mission with its new values.
        level->modifyMission(mission);
    });

    DailyMissionManager* daily = DailyMissionManager::getInstance();
    eachEntry(dailyQuests, [daily](const Json::Value& e) {
        const int no = intOf(e, "quest_no"), state = intOf(e, "state");
        const int rate = intOf(e, "rate_no"), reward = intOf(e, "reward");
        // Without a quest number the entry names no quest; it must not replace the one shown.
        if (no <= 0) return;
        Mission* mission = daily->getMission(no);
        if (!mission) {
            // Tested before the replacement below, so an entry for a removed quest leaves the
            // shown one in place.
            if (daily->isRemoved(no)) return;
            // A new daily quest replaces the one shown.
            if (!daily->getMissions().empty()) daily->removeMission(daily->getMissions().front());
            // When quest 5 is shown and 6 arrives, 5 has been taken out by now. If one array
            // brings two new quests, the second replaces the first.
            DailyMission* created = DailyMission::create(no, 0, 0, 0);
            created->setRateNo(rate);
            created->setState(state);
            created->setRewardEnableNum(reward);
            addOrFree(daily, created);
            return;
        }
        if (mission->getState() != state && state == 2) {
            completionToast(DownDic::getInstance()->get("toast_mission_complete_msg_daily"));
        }
        mission->setRateNo(rate);
        mission->setState(state);
        mission->setRewardEnableNum(reward);
        daily->modifyMission(mission);
    });

    EventMissionManager* event = EventMissionManager::getInstance();
    eachEntry(eventQuests, [event](const Json::Value& e) {
        const int no = intOf(e, "quest_no"), state = intOf(e, "state");
        const int rate = intOf(e, "rate_no"), reward = intOf(e, "reward");
        if (no <= 0) return;
        Mission* mission = event->getMission(no);
        if (!mission) {
            if (event->isRemoved(no)) return;
            const long endTime = ServerManager::getInstance()->getTime(longOf(e, "end_date"));
            const std::string icon = replyval::textOf(e, "icon_path");
            std::string iconPath;
            // The path comes from the reply, so it is checked before it is turned into a full
            // path. An empty one skips the assertion; empty or refused, iconPath stays empty and
            // the mission is still created.
            if (!icon.empty() && GAME_ASSERT(isSafeRelativePath(icon), "event mission icon path refused")) {
                iconPath = DownFileUtils::getInstance()->getFullPath(icon);
            }
            addOrFree(event, EventMission::create(no, state, rate, reward, endTime, iconPath,
                                                  replyval::textOf(e, "comment_url")));
            return;
        }
        if (mission->getState() != state && state == 2) {
            completionToast(DownDic::getInstance()->get("toast_mission_complete_msg_event"));
        }
        // Only these three values follow later replies; the end time, icon and comment address
        // stay as they were at creation.
        mission->setRateNo(rate);
        mission->setState(state);
        mission->setRewardEnableNum(reward);
        event->modifyMission(mission);
    });

    JpEventMissionManager* jp = JpEventMissionManager::getInstance();
    eachEntry(jpQuests, [jp](const Json::Value& e) {
        const int eventNo = intOf(e, "event_no"), no = intOf(e, "quest_no");
        // No reward number is read for this kind, so a mission keeps the one it was created with.
        const int state = intOf(e, "state"), rate = intOf(e, "rate_no");
        // Both numbers are needed: the lookup goes by event, the removal test by quest.
        if (eventNo <= 0 || no <= 0) return;
        JpEventMission* mission = jp->getMissionByEventNo(eventNo);
        if (!mission) {
            // Removals record quest numbers, so the quest number is what is checked: a quest
            // collected by a reward reply does not come back, the event's next quest does.
            if (jp->isRemoved(no)) return;
            JpEventMission* created = JpEventMission::create(eventNo, no, 0, 0, 0, 0);
            created->setRateNo(rate);
            created->setState(state);
            addOrFree(jp, created);
            return;
        }
        if (mission->getState() != state && state == 2) {
            JpEventQuestMainData* data = DataDB::getInstance()->getJpEventQuestMainData(no);
            // This kind shares the level missions' message text, filled with the quest's title.
            completionToast(fmtChecked(DownDic::getInstance()->get("toast_mission_complete_msg_level"),
                                       (data ? data->getTitle() : std::string()).c_str()));
        }
        mission->setRateNo(rate);
        mission->setState(state);
        jp->modifyMission(mission);
    });
}
