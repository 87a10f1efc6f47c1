/*
 * Spreads the parts of a login reply over the managers that keep them. applyBeforeLogin belongs
 * first, since it sets the server time and the maximum level that applyPlayer reads back. The
 * other functions share no state of their own and meet only in the singletons. applyGameConfig and
 * applyDateConfig take their rows from GameCenterAdaptor instead of the reply and reach the screen
 * through the callbacks in ConfigTargets, which may be empty.
 */
#include "scene/LoginReplies.h"

#include <cstdio>
#include <cstdlib>

#include "adaptor/GameCenterAdaptor.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/MissionRecords.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/device/Device.h"
#include "game/manager/Award.h"
#include "game/manager/AwardManager.h"
#include "game/manager/CashBonusManager.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/CoolTimeAdCookItemManager.h"
#include "game/manager/EventCouponManager.h"
#include "game/manager/GiftBonusManager.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenPackageManager.h"
#include "game/manager/JpEventManager.h"
#include "game/manager/LevelUpShopManager.h"
#include "game/manager/LocalPushManager.h"
#include "game/manager/ObjectAdManager.h"
#include "game/manager/PackageAndLevelUpShopManager.h"
#include "game/manager/ServerManager.h"
#include "game/mission/DailyMissionManager.h"
#include "game/mission/EventMissionManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/mission/LevelMissionManager.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCInfoData.h"
#include "platform/IgawManager.h"
#include "scene/UserGame.h"

namespace loginreply {
namespace {

using replyval::intOf;
using replyval::textOf;

const int kNoLoginA = 10001;
const int kNoLoginB = 10002;
// Seconds, added to the device clock: 2 × 86400 and 7 × 86400.
const long kTwoDays = 172800;
const long kSevenDays = 604800;

long longOf(const Json::Value& e, const char* key) {
    return static_cast<long>(replyval::int64Of(e, key));
}

// The notification option setters by "no".
using OptionSetter = void (ConfigManager::*)(bool);
// The server's "no" is the index into this table, so the order is part of the protocol: "no" 3
// calls setPushHelp. A new option goes at the end, as an insertion would shift the ones after it.
const OptionSetter kPushOptions[] = {
    &ConfigManager::setNightMode,
    &ConfigManager::setPushMaterialComplete,
    &ConfigManager::setPushFoodComplete,
    &ConfigManager::setPushHelp,
    &ConfigManager::setPushAlbaRequest,
    &ConfigManager::setPushAlbaComplete,
    &ConfigManager::setPushGift,
    &ConfigManager::setPushMessage,
    &ConfigManager::setPushGuestBook,
    &ConfigManager::setPushFollower,
    &ConfigManager::setPushEvent,
    &ConfigManager::setPushFranchise,
    &ConfigManager::setPushJpFavoriteBuddy,
};

// Sets the total of each number and does not add to it, so a list applied twice gives the same
// stock.
void countsTo(InvenUnitManager* manager, const Json::Value& list) {
    for (const Json::Value& e : list) manager->setNum(intOf(e, "obj_no"), 0, intOf(e, "count"));
}
// Each row is a single piece with its own date, so three rows of one "obj_no" make three calls
// adding 1 each. This adds to the stock, so a second run with the same list would count the pieces
// again; the callers run it after countsTo.
void piecesTo(InvenUnitManager* manager, const Json::Value& list) {
    for (const Json::Value& e : list) manager->addNum(intOf(e, "obj_no"), deviceTimeOf(e, "date"), 1);
}

// Creates the events of one list; the numbers that made none are shown in one box.
template <class Make>
void eventsOf(const Json::Value& list, Make make) {
    // A row that makes no event does not stop the ones after it; its number is collected and shown
    // once at the end.
    std::string failed;
    for (const Json::Value& e : list) {
        JpEvent* event = make(e);
        if (event) {
            JpEventManager::getInstance()->addJpEvent(event);
        } else {
            // Large enough for every int: 11 characters for the longest, 2 for the line end and 1
            // for the terminator make 14.
            char line[24];
            std::snprintf(line, sizeof line, "%d\r\n", intOf(e, "event_no"));
            failed += line;
        }
    }
    if (!failed.empty()) engine::Device::messageBox(failed.c_str(), "JpEvent Error");
}

}  // namespace

// Lets callers loop without testing for a missing or wrongly typed key. The result refers either
// into the reply, which must outlive it, or to the static empty array, which stays valid.
const Json::Value& listOf(const Json::Value& reply, const char* key) {
    static const Json::Value kEmpty(Json::arrayValue);
    const Json::Value& v = jsonval::member(reply, key);
    return v.isArray() ? v : kEmpty;
}

long deviceTimeOf(const Json::Value& entry, const char* key) {
    return ServerManager::getInstance()->getTime(longOf(entry, key));
}

// Takes the parts that do not need the player: clock, level limit, push options, object and
// package stock, and awards.
void applyBeforeLogin(const Json::Value& reply) {
    ServerManager* server = ServerManager::getInstance();
    // Set before anything else here, ahead of the first deviceTimeOf call below.
    server->setServerTime(longOf(reply, "dbtime"));
    // Null is tested apart from the number because intOf alone would turn a missing limit into 0;
    // a missing one becomes 99, while a 0 that was sent stays 0.
    server->setMaxLevel(jsonval::member(reply, "max_level").isNull() ? 99 : intOf(reply, "max_level"));

    ConfigManager* config = ConfigManager::getInstance();
    {
        // The settings file is written once for all the rows.
        ConfigManager::WriteBatch batch;
        for (const Json::Value& e : listOf(reply, "push")) {
            const int no = intOf(e, "no");
            // The table has 13 entries, so 0 to 12 pass. Any other number is skipped, as it would
            // index outside the table.
            if (no < 0 || no >= static_cast<int>(sizeof kPushOptions / sizeof kPushOptions[0])) continue;
            (config->*kPushOptions[no])(intOf(e, "state") > 0);
        }
    }
    countsTo(InvenObjectManager::getInstance(), listOf(reply, "object"));
    piecesTo(InvenObjectManager::getInstance(), listOf(reply, "object_date"));
    InvenPackageManager* packages = InvenPackageManager::getInstance();
    for (const Json::Value& e : listOf(reply, "package")) {
        const int no = intOf(e, "no");
        packages->setRebuyEnableTime(no, deviceTimeOf(e, "enable_time"));
        // The quantity replaces the old one, as in countsTo.
        packages->setNum(no, 0, intOf(e, "qty"));
    }
    for (const Json::Value& e : listOf(reply, "award_client")) {
        // Only rows with state 1 count as completed; the others change nothing.
        if (intOf(e, "state") == 1)
            ClientAwardManager::getInstance()->setCompletedForInit(intOf(e, "no"), false);
    }

    std::vector<Award*> awards;
    std::string missing;
    for (const Json::Value& e : listOf(reply, "award_list")) {
        const int no = intOf(e, "no"), level = intOf(e, "level");
        // The step key joins award and level: award 12 at level 3 gives 1203. This is unique only
        // while levels stay below 100.
        AwardStepData* step = DataDB::getInstance()->getAwardStepData(no * 100 + level);
        // The target count comes from the local database and not from the reply, so an award
        // without its step row cannot be built and is left out of the list.
        if (step) {
            awards.push_back(
                Award::create(no, level, intOf(e, "state"), intOf(e, "count"), step->getTargetCount()));
        } else {
            char text[24];
            // The separator goes in front of each number but the first, so 7 and 9 become "7, 9".
            std::snprintf(text, sizeof text, missing.empty() ? "%d" : ", %d", no);
            missing += text;
        }
    }
    // The list is handed over in one call even when it is empty, and before the message box, so
    // the awards that were found are in place whatever was missing.
    AwardManager::getInstance()->setAwardList(awards);
    if (!missing.empty()) engine::Device::messageBox(missing.c_str(), "No AwardStepData");
}

// Fills the player and the stock of costumes and backgrounds. It relies on applyBeforeLogin having
// stored the maximum level.
void applyPlayer(const Json::Value& reply) {
    PlayerUser* player = PlayerUser::getInstance();
    player->setID(textOf(reply, "user_id"));
    player->setType(intOf(reply, "user_type"));
    player->setNickName(textOf(reply, "nickname"));
    // Given before the level, so that the limit is already known when setLevel runs.
    player->setMaxLevel(ServerManager::getInstance()->getMaxLevel());
    player->setLevel(intOf(reply, "level"));
    player->setXp(replyval::int64Of(reply, "exp"));
    player->setGold(intOf(reply, "gold"));
    player->setRuby(intOf(reply, "cash"));
    player->setAlba(intOf(reply, "alba"));
    const std::string franchise = textOf(reply, "frn_id");
    // The server writes "0" for a player without a franchise; it becomes the empty string, so that
    // no code takes it for a real id.
    player->setFranchiseId(franchise == "0" ? std::string() : franchise);
    ServerManager::getInstance()->setInappCount(intOf(reply, "inapp"));

    // Both reminders count from this login: with a clock of 1000000 they are due at 1172800 and
    // 1604800.
    const long now = static_cast<long>(engine::Clock::now());
    LocalPushManager::getInstance()->setNoLoginA(kNoLoginA, now + kTwoDays);
    LocalPushManager::getInstance()->setNoLoginB(kNoLoginB, now + kSevenDays);
    InvenEmployeeManager::getInstance()->setWorkNum(intOf(reply, "work_costume"));

    // Totals first, then the dated pieces, because countsTo sets a number and piecesTo adds to it.
    countsTo(InvenEmployeeManager::getInstance(), listOf(reply, "costume"));
    piecesTo(InvenEmployeeManager::getInstance(), listOf(reply, "costume_date"));
    countsTo(InvenBackgroundManager::getInstance(), listOf(reply, "bgimg"));
    piecesTo(InvenBackgroundManager::getInstance(), listOf(reply, "bgimg_date"));
}

// Items and ingredients come as totals only, with no list of dated pieces.
void applyItems(const Json::Value& reply) {
    countsTo(InvenItemManager::getInstance(), listOf(reply, "item"));
    countsTo(InvenMaterialManager::getInstance(), listOf(reply, "ingredient"));
}

// Only collects and returns the expired things; no stock is changed here. The first value tells
// the kinds apart, 12 for a costume and 11 for a background, and the costumes come first.
std::vector<TimeOverInfo> timeOverList(const Json::Value& reply) {
    std::vector<TimeOverInfo> list;
    for (const Json::Value& e : listOf(reply, "to_costume"))
        list.push_back({12, intOf(e, "obj_no"), deviceTimeOf(e, "date")});
    for (const Json::Value& e : listOf(reply, "to_bgimg"))
        list.push_back({11, intOf(e, "obj_no"), deviceTimeOf(e, "date")});
    return list;
}

// Creates the missions of the four lists, each for its own manager. They are added to what a
// manager already holds, except for the daily ones, where a new one takes the place of the front
// one.
void applyMissions(const Json::Value& reply) {
    LevelMissionManager* level = LevelMissionManager::getInstance();
    for (const Json::Value& e : listOf(reply, "level_quest")) {
        LevelMission* m = LevelMission::create(intOf(e, "quest_no"), intOf(e, "state"), intOf(e, "rate_no"),
                                               intOf(e, "reward"));
        addOrFree(level, m);
    }
    DailyMissionManager* daily = DailyMissionManager::getInstance();
    for (const Json::Value& e : listOf(reply, "daily_quest")) {
        // Tested before the removal below, so a row in state 3 does not push out the mission that
        // is there.
        if (intOf(e, "state") == 3) continue;
        // Makes room before adding. With two open rows and an empty manager, the second row
        // removes the mission of the first and is the one that stays.
        if (!daily->getMissions().empty()) daily->removeMission(daily->getMissions().front());
        DailyMission* m = DailyMission::create(intOf(e, "quest_no"), intOf(e, "state"), intOf(e, "rate_no"),
                                               intOf(e, "reward"));
        addOrFree(daily, m);
    }
    EventMissionManager* event = EventMissionManager::getInstance();
    for (const Json::Value& e : listOf(reply, "event_quest")) {
        const std::string icon = textOf(e, "icon_path");
        std::string iconPath;
        if (!icon.empty()) {
            // The path comes from the server and is joined to the download folder. One that is
            // refused leaves iconPath empty, and the mission is still created.
            if (GAME_ASSERT(isSafeRelativePath(icon), "event mission icon path refused")) {
                iconPath = DownFileUtils::getInstance()->getFullPath(icon);
            }
        }
        EventMission* m = EventMission::create(intOf(e, "quest_no"), intOf(e, "state"), intOf(e, "rate_no"),
                                               intOf(e, "reward"), deviceTimeOf(e, "end_date"), iconPath,
                                               textOf(e, "comment_url"));
        addOrFree(event, m);
    }
    JpEventMissionManager* jp = JpEventMissionManager::getInstance();
    for (const Json::Value& e : listOf(reply, "jp_quest")) {
        // The reward is a fixed 0, as no reward is read for these rows. "pass_time" is handed on
        // as sent, unlike the "end_date" above, which is converted to device time.
        JpEventMission* m =
            JpEventMission::create(intOf(e, "event_no"), intOf(e, "quest_no"), intOf(e, "state"),
                                   intOf(e, "rate_no"), 0, longOf(e, "pass_time"));
        addOrFree(jp, m);
    }
}

// Plain events and group events end up in the same JpEventManager, but each list reports its
// failed numbers in a box of its own.
void applyJpEvents(const Json::Value& reply) {
    eventsOf(listOf(reply, "jp_event"), [](const Json::Value& e) -> JpEvent* {
        // The last argument is true for a state of 0 or less, which includes a row without the
        // key.
        return JpEvent::create(intOf(e, "event_no"), deviceTimeOf(e, "start"), deviceTimeOf(e, "end"),
                               deviceTimeOf(e, "reward"), intOf(e, "state") <= 0);
    });
    if (jsonval::member(reply, "jp_group").isNull()) return;
    eventsOf(listOf(reply, "jp_group"), [](const Json::Value& e) -> JpEvent* {
        // A group event is returned as a JpEvent and adds a second period, the one for entry.
        return JpEventGroup::create(intOf(e, "event_no"), deviceTimeOf(e, "event_start"),
                                    deviceTimeOf(e, "event_end"), deviceTimeOf(e, "event_reward"),
                                    intOf(e, "state") <= 0, deviceTimeOf(e, "entry_start"),
                                    deviceTimeOf(e, "entry_end"));
    });
}

void applyAdOffers(const Json::Value& reply) {
    // The other editions ignore both lists even when the reply carries them.
    if (!edition::is(edition::KoreaFree)) return;
    const Json::Value& video = listOf(reply, "ad_video");
    // Only the first row is used. The test matters because an empty list would otherwise set
    // number 0 instead of leaving the manager as it was.
    if (!video.empty())
        ObjectAdManager::getInstance()->setAd(intOf(video[0], "next_no"),
                                              deviceTimeOf(video[0], "next_time"));
    const Json::Value& main = listOf(reply, "ad_main");
    if (!main.empty())
        CoolTimeAdCookItemManager::getInstance()->setAd(intOf(main[0], "next_no"),
                                                        deviceTimeOf(main[0], "next_time"));
}

// Switches features on by the type of each configuration row; a type not listed is ignored. From
// the reply itself it needs only "levelup_shop".
void applyGameConfig(const Json::Value& reply, const ConfigTargets& targets) {
    const Json::Value& levelUp = listOf(reply, "levelup_shop");
    const bool global = edition::is(edition::Global);
    PackageAndLevelUpShopManager* packages = PackageAndLevelUpShopManager::getInstance();
    // Passes 0 as the end, since these rows carry no period; applyDateConfig hands a real end to
    // the same callback.
    auto icon = [&targets](int type) {
        if (targets.shopEvent) targets.shopEvent(type, 0);
    };
    for (const CFGGameData& row : GameCenterAdaptor::getCFGGameInfo()) {
        switch (row.type) {
            case 12:
                // The flag lives in UserGameFlags, not in this call, so a later run does not ask
                // for the review again.
                if (row.value >= 1 && !UserGameFlags::getInstance()->review) {
                    UserGameFlags::getInstance()->review = true;
                    const char* reward = DownDic::getInstance()->get("constvalue_evaluate_rewardruby");
                    // A missing text gives a reward of 0, as atoi must not be called with null.
                    if (targets.review) targets.review(reward ? std::atoi(reward) : 0);
                }
                break;
            case 13:
                if (row.value > 0) icon(2);
                break;
            case 15:
                if (row.value <= 0) break;
                // The global edition keeps packages and the level-up shop in one shared manager
                // with a mark for new offers; elsewhere the package is shown as icon 3.
                if (global) {
                    packages->setPackageEnable(true);
                    packages->refreshNewMark();
                } else {
                    icon(3);
                }
                break;
            case 16:
                if (row.value > 0) icon(4);
                break;
            case 17:
                if (row.value > 0) icon(5);
                break;
            case 18:
                // Called for either value, so a row with 0 switches the ads off, where the icon
                // rows do nothing at 0.
                IgawManager::getInstance()->setAd(row.value > 0);
                break;
            case 19:
                if (global) {
                    packages->setLevelUpEnable(true);
                    // Without a row the shop is enabled but its level and time are left untouched.
                    if (!levelUp.empty())
                        packages->setLevelWithLevelUpTime(intOf(levelUp[0], "level"),
                                                          deviceTimeOf(levelUp[0], "time"));
                    packages->refreshNewMark();
                } else {
                    LevelUpShopManager::getInstance()->setEnable(true);
                    if (!levelUp.empty())
                        LevelUpShopManager::getInstance()->setLevelWithLevelUpTime(
                            intOf(levelUp[0], "level"), deviceTimeOf(levelUp[0], "time"));
                }
                break;
            case 20:
                GCInfo::getInstance()->setRankingRewardInfoButton(row.value > 0);
                break;
            default:
                break;
        }
    }
    // Done after the loop, when the rows that can enable either shop have all been seen. The flag
    // keeps a later call from raising the mark again.
    if (!UserGameFlags::getInstance()->shopMark) {
        UserGameFlags::getInstance()->shopMark = true;
        if (packages->isPackageEnable() || packages->isLevelUpEnable()) packages->setNewMark(true);
    }
}

// Hands the periods of the dated rows to their managers and opens the shop icons of those that
// have begun.
void applyDateConfig(const ConfigTargets& targets) {
    ServerManager* server = ServerManager::getInstance();
    const long now = static_cast<long>(engine::Clock::now());
    for (const CFGDateData& row : GameCenterAdaptor::getCFGDateInfo()) {
        // The times arrive as text; atol turns text without a number into 0. After getTime they
        // can be compared with the device clock directly.
        const long start = server->getTime(std::atol(row.start.c_str()));
        const long end = server->getTime(std::atol(row.end.c_str()));
        switch (row.type) {
            case 21:
                EventCouponManager::getInstance()->set(start, end);
                break;
            case 23:
                CashBonusManager::getInstance()->set(start, end, row.value);
                // The period is stored in any case, so a bonus that has not begun is known to its
                // manager, but the icon needs a start that is reached and a value above 0.
                if (now >= start && row.value > 0 && targets.shopEvent) targets.shopEvent(1, end);
                break;
            case 24:
                GiftBonusManager::getInstance()->set(start, end, row.value);
                break;
            case 25:
                // This type has no manager to fill; it only opens icon 8 and passes the end along.
                if (now >= start && targets.shopEvent) targets.shopEvent(8, end);
                break;
            default:
                break;
        }
    }
}

}  // namespace loginreply
