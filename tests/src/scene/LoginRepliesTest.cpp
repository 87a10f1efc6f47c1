// What the before-login and game-login fixtures set in the player model and the managers.
#include <gtest/gtest.h>

#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "engine/UserDefault.h"
#include "game/manager/Award.h"
#include "game/manager/AwardManager.h"
#include "game/manager/CashBonusManager.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/CoolTimeAdCookItemManager.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenPackageManager.h"
#include "game/manager/JpEventManager.h"
#include "game/manager/LevelUpShopManager.h"
#include "game/manager/ObjectAdManager.h"
#include "game/manager/PackageAndLevelUpShopManager.h"
#include "game/manager/ServerManager.h"
#include "game/mission/DailyMissionManager.h"
#include "game/mission/EventMissionManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/mission/LevelMissionManager.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "platform/IgawManager.h"
#include "platform/MyDevice.h"
#include "scene/LoginReplies.h"
#include "scene/ReplyBounds.h"
#include "scene/UserGame.h"
#include "src/scene/LoginFixture.h"

using logintest::kNow;

namespace {

// gtest builds a new fixture object for each test, so a test may edit `login` in place, as several
// below do, without changing what the next one reads.
class LoginRepliesTest : public LoginFixture {
protected:
    // Member initializers run before SetUp, so both files are read before the clock is fixed. That
    // does no harm, because reading and parsing do not use the clock.
    Json::Value before = logintest::readReply("before_login.json");
    Json::Value login = logintest::readReply("game_login.json");
};

TEST_F(LoginRepliesTest, BeforeLoginSetsClockCapOptionsInventoriesAndAchievements) {
    // Both awards start as completed so that the two states can be told apart. State 1 has to take
    // the flag away from 2002, while state 2 has to leave the flag of 2003 as it was.
    ClientAwardManager::getInstance()->setCompletedForInit(2002, true);
    ClientAwardManager::getInstance()->setCompletedForInit(2003, true);
    loginreply::applyBeforeLogin(before);

    // getTime turns a server time into device time by taking off the lead of the server clock.
    // With the server 600 s ahead, its kNow + 600 is the device's kNow.
    EXPECT_EQ(ServerManager::getInstance()->getTime(kNow + 600), kNow) << "dbtime is 600 s ahead";
    EXPECT_EQ(ServerManager::getInstance()->getMaxLevel(), 60);
    ConfigManager* config = ConfigManager::getInstance();
    EXPECT_TRUE(config->isNightMode());
    EXPECT_FALSE(config->isPushHelp()) << "state 0";
    EXPECT_TRUE(config->isPushGift()) << "any positive state";

    // Stock is looked up by object number and end time together, so pieces of one number with
    // different end times are counted apart.
    EXPECT_EQ(InvenObjectManager::getInstance()->getNum(340010100, 0), 2);
    EXPECT_EQ(InvenObjectManager::getInstance()->getNum(350010100, kNow + 90000), 2)
        << "two pieces of one end time add up";
    EXPECT_EQ(InvenPackageManager::getInstance()->getNum(3, 0), 1);
    EXPECT_EQ(InvenPackageManager::getInstance()->getRebuyEnableTime(3), kNow + 100000);
    EXPECT_FALSE(ClientAwardManager::getInstance()->isCompleted(2002)) << "state 1 opens it again";
    EXPECT_TRUE(ClientAwardManager::getInstance()->isCompleted(2003)) << "state 2 changes nothing";

    // Rows without step data make no award. Their numbers are gathered and named in a single box,
    // so 7, 9 and 12 are missing from the list and show up in the journal line below.
    const auto& awards = AwardManager::getInstance()->getAwardList();
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ(awards[0]->getNo(), 1);
    EXPECT_EQ(awards[0]->getTarget(), 10);
    EXPECT_EQ(awards[1]->getNo(), 11);
    EXPECT_EQ(awards[1]->getTarget(), 500);
    EXPECT_EQ(engine::Journal::instance().lines("msgbox"),
              (std::vector<std::string>{"No AwardStepData|7, 9, 12"}));
}

TEST_F(LoginRepliesTest, BeforeLoginDefaultsAndAnEmptyAchievementList) {
    // An award is put in first. Without it an empty list at the end would not show whether the
    // reply replaced the list or was ignored.
    AwardManager::getInstance()->setAwardList({Award::create(1, 1, 0, 0, 10)});
    // A reply with nothing but its result still has to go through: the level cap falls back to 99,
    // and with no achievement rows there is nothing to report in a box.
    Json::Value bare(Json::objectValue);
    bare["result"] = "0";
    loginreply::applyBeforeLogin(bare);
    EXPECT_EQ(ServerManager::getInstance()->getMaxLevel(), 99);
    EXPECT_TRUE(AwardManager::getInstance()->getAwardList().empty()) << "replaced by an empty list";
    EXPECT_TRUE(engine::Journal::instance().lines("msgbox").empty());
}

TEST_F(LoginRepliesTest, ThePushRowsOfOneReplyWriteTheSettingsFileOnce) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    ConfigManager* config = ConfigManager::getInstance();
    // Both options start as the opposite of what the rows below leave them at, so a row that was
    // skipped would show as an unchanged value.
    config->setPushHelp(true);
    config->setPushFranchise(false);
    Json::Value reply(Json::objectValue);
    reply["result"] = "0";
    reply["push"] = Json::Value(Json::arrayValue);
    // The count runs on for the life of the settings object, so each step takes a fresh reading
    // and compares against that instead of a fixed number.
    unsigned long writes = settings->getWriteCount();
    loginreply::applyBeforeLogin(reply);
    EXPECT_EQ(settings->getWriteCount(), writes) << "no row, no write";

    // The options over and over, the last row of each deciding; rows past the options skipped.
    const std::size_t rows = replybound::boundOf(replybound::BeforeLogin, "push", reply);
    // The numbers repeat after 20 rows. More than 26 rows therefore guarantees that some options
    // are set twice within one reply, which the test needs to show that the later row wins.
    ASSERT_GT(rows, 26u);
    for (std::size_t i = 0; i < rows; ++i) {
        Json::Value row(Json::objectValue);
        row["no"] = std::to_string(i % 20);
        // Only the last 20 rows carry the final states; earlier ones hold "2". With 30 rows, rows
        // 0 to 9 get "2" and rows 10 to 29 the final value, which is "0" for row 23 (number 3) and
        // "1" for the others. Push help must then end off and franchise on.
        row["state"] = i + 20 >= rows ? (i % 20 == 3 ? "0" : "1") : "2";
        reply["push"].append(row);
    }
    writes = settings->getWriteCount();
    loginreply::applyBeforeLogin(reply);
    // One write for the whole reply, however many rows it has. Saving inside each setter would
    // raise the count by up to one per row.
    EXPECT_EQ(settings->getWriteCount(), writes + 1);
    EXPECT_FALSE(config->isPushHelp());
    EXPECT_TRUE(config->isPushFranchise());
    // The default passed here is true, so a key that was not stored would fail the check instead
    // of passing by accident.
    EXPECT_FALSE(settings->getBoolForKey("gm_conf_push_help", true)) << "in the store";

    writes = settings->getWriteCount();
    config->setPushGift(false);
    EXPECT_EQ(settings->getWriteCount(), writes + 1) << "a setter outside a reply writes at once";
}

TEST_F(LoginRepliesTest, GameLoginSetsThePlayerAndTheInventories) {
    // The before-login reply, which normally brings the level cap, is not applied in this test, so
    // the cap is set by hand before the player is filled.
    ServerManager::getInstance()->setMaxLevel(60);
    loginreply::applyPlayer(login);
    loginreply::applyItems(login);
    PlayerUser* p = PlayerUser::getInstance();
    EXPECT_EQ(p->getID(), "player-1");
    EXPECT_EQ(p->getNickName(), "Hana");
    EXPECT_EQ(p->getMaxLevel(), 60);
    EXPECT_EQ(p->getLevel(), 12);
    // The value is above the 32-bit range (4294967295), so it would come out wrong if any step on
    // the way from the reply held it in an int.
    EXPECT_EQ(p->getXp(), 123456789012LL);
    EXPECT_EQ(p->getGold(), 35000);
    EXPECT_EQ(p->getRuby(), 120);
    EXPECT_EQ(p->getAlba(), 3);
    EXPECT_EQ(p->getFranchiseId(), "") << "\"0\" is no franchise";
    EXPECT_EQ(ServerManager::getInstance()->getInappCount(), 4);
    EXPECT_EQ(InvenEmployeeManager::getInstance()->getWorkNum(), 2);
    // Employees with and without an end time are asked for by the exact time: 0 for the first, the
    // full kNow + 7200 for the second.
    EXPECT_EQ(InvenEmployeeManager::getInstance()->getNum(11001, 0), 1);
    EXPECT_EQ(InvenEmployeeManager::getInstance()->getNum(11002, kNow + 7200), 2);
    EXPECT_EQ(InvenBackgroundManager::getInstance()->getNum(202, kNow + 86400), 1);
    EXPECT_EQ(InvenItemManager::getInstance()->getNum(5006, 0), 2);
    EXPECT_EQ(InvenMaterialManager::getInstance()->getNum(11001, 0), 30);
    EXPECT_TRUE(MyDevice::getInstance()->isLocalPush(10001));
    EXPECT_TRUE(MyDevice::getInstance()->isLocalPush(10002));

    // Applied a second time to the same player, with one field changed. The empty id from the "0"
    // above has to give way to the new one.
    login["frn_id"] = "fr-12";
    loginreply::applyPlayer(login);
    EXPECT_EQ(p->getFranchiseId(), "fr-12");

    // The expired units are returned as a list in the order of the reply, not stored in a manager.
    // The size is asserted first because the lines after it index the list.
    const auto expired = loginreply::timeOverList(login);
    ASSERT_EQ(expired.size(), 2u);
    EXPECT_EQ(expired[0].kind, 12);
    EXPECT_EQ(expired[0].objectNo, 11005);
    EXPECT_EQ(expired[1].kind, 11);
    EXPECT_EQ(expired[1].time, kNow - 200);
    // A reply without the list gives an empty result, so a caller can loop over it without
    // checking for the key.
    EXPECT_TRUE(loginreply::timeOverList(Json::Value(Json::objectValue)).empty());
}

TEST_F(LoginRepliesTest, MissionsOfTheReply) {
    loginreply::applyMissions(login);
    EXPECT_EQ(LevelMissionManager::getInstance()->getMissions().size(), 2u);
    // Of the daily rows a single mission is kept, so the size is checked as well as the number; a
    // version that kept the whole list would fail here.
    const auto& daily = DailyMissionManager::getInstance()->getMissions();
    ASSERT_EQ(daily.size(), 1u) << "the last row not in state 3";
    EXPECT_EQ(daily[0]->getNo(), 102);

    const auto& events = EventMissionManager::getInstance()->getMissions();
    ASSERT_EQ(events.size(), 3u);
    // The manager hands out base pointers. The cast relies on this manager holding EventMission
    // objects, so another mission type in the list would break these lines.
    auto* withIcon = static_cast<EventMission*>(events[0]);
    EXPECT_EQ(withIcon->getIconFullPath(),
              DownFileUtils::getInstance()->getFullPath("event_image/event_501.png"));
    EXPECT_EQ(withIcon->getStoryUrl(), "https://example.invalid/story/501");
    EXPECT_EQ(withIcon->getEndTime(), kNow + 86400);
    EXPECT_EQ(static_cast<EventMission*>(events[1])->getIconFullPath(), "") << "a path leaving the tree";
    // Two of the three missions end without an icon, but one refusal is logged. A mission that
    // simply has no icon must not be reported as a refused path.
    EXPECT_EQ(logintest::countJournal("assert", "icon path refused"), 1);
    EXPECT_EQ(static_cast<EventMission*>(events[2])->getIconFullPath(), "");

    // Looked up by the number of the event it belongs to, which differs from its own number: event
    // 1 holds mission 11.
    JpEventMission* quest = JpEventMissionManager::getInstance()->getMissionByEventNo(1);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->getNo(), 11);
    // The expected time is a plain number, 9999 s after kNow, with no server clock lead taken off.
    EXPECT_EQ(quest->getPassEndTime(), 1700009999) << "taken as sent";
}

// A refused path costs the mission its icon, not its place in the list: each case still finds its
// mission and looks at the icon path alone.
TEST_F(LoginRepliesTest, IconPathsThatAreNoSafeRelativePathAreRefused) {
    const struct {
        const char* path;
        bool kept;
    } cases[] = {
        {"event_image/a.png", true}, {"/etc/passwd", false}, {"a/../../b.png", false}, {"..", false},
        {"C:/x.png", false},         {"a\\b.png", false},    {"\\x.png", false},
    };
    for (const auto& c : cases) {
        // Each case uses quest number 9 again, so the mission of the case before has to go first
        // or the lookup could return it.
        EventMissionManager::getInstance()->clear();
        Json::Value reply(Json::objectValue);
        reply["event_quest"][0]["quest_no"] = "9";
        reply["event_quest"][0]["icon_path"] = c.path;
        loginreply::applyMissions(reply);
        auto* m = static_cast<EventMission*>(EventMissionManager::getInstance()->getMission(9));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->getIconFullPath().empty(), !c.kept) << c.path;
    }
    Json::Value nul(Json::objectValue);
    nul["event_quest"][0]["quest_no"] = "10";
    // The length 11 is needed: built from the bare literal, the string would end at the NUL and be
    // just "a.png", a path of the accepted kind. With it, the part after the NUL reaches the
    // check.
    nul["event_quest"][0]["icon_path"] = std::string("a.png\0/../x", 11);
    loginreply::applyMissions(nul);
    EXPECT_EQ(
        static_cast<EventMission*>(EventMissionManager::getInstance()->getMission(10))->getIconFullPath(),
        "");
}

TEST_F(LoginRepliesTest, EventsThatCannotBeBuiltAreListedInOneBox) {
    // The fixture has one event that can be built (1) and one that cannot (77). The second leaves
    // no object behind and its number goes into the box, followed by a line break.
    loginreply::applyJpEvents(login);
    ASSERT_NE(JpEventManager::getInstance()->getJpEvent(1), nullptr);
    EXPECT_TRUE(JpEventManager::getInstance()->getJpEvent(1)->getIsNew()) << "state 0 is new";
    EXPECT_EQ(JpEventManager::getInstance()->getJpEvent(77), nullptr);
    EXPECT_EQ(engine::Journal::instance().lines("msgbox"),
              (std::vector<std::string>{"JpEvent Error|77\r\n"}));

    // Cleared so that the box of the first reply is not compared again with the second.
    engine::Journal::instance().clear();
    Json::Value groups(Json::objectValue);
    groups["jp_group"][0]["event_no"] = "88";
    groups["jp_group"][1]["event_no"] = "89";
    // The row that can be built comes after two that cannot, which shows that a failed row does
    // not end the loop.
    groups["jp_group"][2]["event_no"] = "3";
    groups["jp_group"][2]["state"] = "1";
    loginreply::applyJpEvents(groups);
    EXPECT_EQ(engine::Journal::instance().lines("msgbox"),
              (std::vector<std::string>{"JpEvent Error|88\r\n89\r\n"}));
    ASSERT_NE(JpEventManager::getInstance()->getJpEvent(3), nullptr);
    // State 1 clears the new mark that state 0 sets above.
    EXPECT_FALSE(JpEventManager::getInstance()->getJpEvent(3)->getIsNew());
}

TEST_F(LoginRepliesTest, AdOffersOnlyInEdition4) {
    Json::Value reply(Json::objectValue);
    reply["ad_video"][0]["next_no"] = "2";
    reply["ad_video"][0]["next_time"] = std::to_string(kNow + 60);
    reply["ad_main"][0]["next_no"] = "1";
    reply["ad_main"][0]["next_time"] = std::to_string(kNow + 30);
    loginreply::applyAdOffers(reply);
    // hasInstance is asked, not getInstance, so the check shows that the reply did not even bring
    // the manager into being.
    EXPECT_FALSE(ObjectAdManager::hasInstance()) << "edition 1 leaves the offers alone";
    EXPECT_FALSE(CoolTimeAdCookItemManager::hasInstance());
    // The same reply is applied again, so the edition is the one thing that differs between the
    // two halves.
    useEdition(edition::KoreaFree);
    loginreply::applyAdOffers(reply);
    EXPECT_EQ(ObjectAdManager::getInstance()->getAdNo(), 2);
    EXPECT_EQ(CoolTimeAdCookItemManager::getInstance()->getAdNo(), 1);
}

// Builds configuration rows from short lists in the order type, value, start, end. The first two
// are required, since they are read without a size check; start and end are left out of the row
// when the list is shorter.
Json::Value rows(std::initializer_list<std::vector<std::string>> list) {
    Json::Value out(Json::arrayValue);
    for (const auto& r : list) {
        Json::Value e(Json::objectValue);
        e["type"] = r[0];
        e["value"] = r[1];
        if (r.size() > 2) e["start"] = r[2];
        if (r.size() > 3) e["end"] = r[3];
        out.append(e);
    }
    return out;
}

// Records what the configuration code asks the scene to show, so these tests need no scene.
struct Icons {
    std::vector<std::pair<int, long>> shown;
    std::vector<int> reviews;
    // The callbacks hold a pointer to this object, so it has to outlive the targets made from it
    // and must not be moved while they are in use.
    loginreply::ConfigTargets targets() {
        loginreply::ConfigTargets t;
        t.shopEvent = [this](int type, long end) { shown.emplace_back(type, end); };
        t.review = [this](int ruby) { reviews.push_back(ruby); };
        return t;
    }
};

TEST_F(LoginRepliesTest, GameConfigurationRowsByType) {
    GCInfo::getInstance()->setCFGGameInfo(rows({{"12", "1"},
                                                {"13", "1"},
                                                {"13", "0"},
                                                {"15", "1"},
                                                {"16", "2"},
                                                {"17", "1"},
                                                {"18", "1"},
                                                {"19", "0"},
                                                {"20", "1"},
                                                {"99", "1"}}));
    Icons icons;
    // The level and time of the level-up shop come from the login reply, while the rows above come
    // from the stored configuration; applyGameConfig joins the two.
    login["levelup_shop"][0]["level"] = "15";
    login["levelup_shop"][0]["time"] = std::to_string(kNow - 50);
    loginreply::applyGameConfig(login, icons.targets());
    // These rows have no end column, so each icon is reported with end time 0. Type 13 is sent
    // twice with different values.
    EXPECT_EQ(icons.shown, (std::vector<std::pair<int, long>>{{2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    EXPECT_EQ(icons.reviews, std::vector<int>{10}) << "the reward of constvalue_evaluate_rewardruby";
    EXPECT_TRUE(IgawManager::getInstance()->isAd());
    EXPECT_TRUE(LevelUpShopManager::getInstance()->isEnable());
    EXPECT_EQ(LevelUpShopManager::getInstance()->getLevel(), 15);
    EXPECT_EQ(LevelUpShopManager::getInstance()->getLevelUpTime(), kNow - 50);

    // The same rows once more with the same recorder. A second review request would be appended
    // and make the size 2.
    loginreply::applyGameConfig(login, icons.targets());
    EXPECT_EQ(icons.reviews.size(), 1u) << "once per process";
}

TEST_F(LoginRepliesTest, TheGlobalEditionTurnsTheShopRowsIntoItsPackageAndLevelUpOffers) {
    useEdition(edition::Global);
    // Types 15 and 19 again, as in the test before, but this edition sends them to the combined
    // shop manager and asks for no icon at all.
    GCInfo::getInstance()->setCFGGameInfo(rows({{"15", "1"}, {"19", "1"}}));
    Icons icons;
    loginreply::applyGameConfig(login, icons.targets());
    EXPECT_TRUE(icons.shown.empty());
    PackageAndLevelUpShopManager* shops = PackageAndLevelUpShopManager::getInstance();
    EXPECT_TRUE(shops->isPackageEnable());
    EXPECT_TRUE(shops->isLevelUpEnable());
    EXPECT_TRUE(shops->isNewMark());
    // The shop mark is also raised in the shared game flags, apart from the manager's own new
    // mark.
    EXPECT_TRUE(UserGameFlags::getInstance()->shopMark);
}

TEST_F(LoginRepliesTest, DatedRowsStoreTheirWindowAndShowIconsFromTheirStart) {
    // The three times lie around the fixed clock: a window from `past` to `end` is open now, one
    // from `later` to `end` opens in 100 s.
    const std::string past = std::to_string(kNow - 10), later = std::to_string(kNow + 100),
                      end = std::to_string(kNow + 1000);
    GCInfo::getInstance()->setCFGDateInfo(rows(
        {{"23", "2", later, end}, {"23", "3", past, end}, {"25", "0", past, end}, {"25", "0", later, end}}));
    Icons icons;
    loginreply::applyDateConfig(icons.targets());
    // Four rows give two icons. Of each type one row has already started and one has not, and the
    // started one is reported with its end time.
    EXPECT_EQ(icons.shown, (std::vector<std::pair<int, long>>{{1, kNow + 1000}, {8, kNow + 1000}}));
    // Both rows of type 23 store their window, so the second one's start, kNow - 10, replaces the
    // kNow + 100 of the first.
    EXPECT_EQ(CashBonusManager::getInstance()->getStartTime(), kNow - 10) << "the last row's window";

    GCInfo::getInstance()->setCFGDateInfo(rows({{"23", "2", later, end}}));
    // The recorder appends, so the icons of the first call have to go before an empty list can
    // mean anything.
    icons.shown.clear();
    loginreply::applyDateConfig(icons.targets());
    EXPECT_TRUE(icons.shown.empty()) << "a window starting later shows no icon";
    EXPECT_EQ(CashBonusManager::getInstance()->getStartTime(), kNow + 100) << "but is stored";
}

}  // namespace
