// The own shop's event bars and bar help: the shop-event kinds, the level-up offer's keep time, the
// Japan-edition events and their stories, the bonus event page and the help popups' anchors.
#include <gtest/gtest.h>

#include <typeinfo>

#include "UserGameCommandsSupport.h"
#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "engine/2d/MenuItem.h"
#include "engine/Random.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "game/manager/JpEvent.h"
#include "game/manager/JpEventManager.h"
#include "game/manager/LevelUpShopManager.h"
#include "game/manager/PackageAndLevelUpShopManager.h"
#include "game/ui/help/HelpLayer.h"
#include "game/ui/jpevent/JpEventLayerDinner.h"
#include "game/ui/jpevent/JpEventLayerFranchise.h"
#include "game/ui/jpevent/JpEventLayerGroup.h"
#include "game/ui/jpevent/JpEventLayerQuest.h"
#include "game/ui/jpevent/JpEventLayerThema.h"
#include "game/ui/main/BonusEventsBarItem.h"
#include "game/ui/main/GaugeBars.h"
#include "game/ui/main/PlayerStatusBars.h"
#include "game/ui/main/ShopEventsBarItem.h"
#include "game/ui/shop/PackageAndLevelUpShopLayer.h"
#include "game/ui/shop/PackageShopLayerBeginner.h"
#include "game/ui/shop/PackageShopLayerJpInapp.h"
#include "game/ui/shop/PackageShopLayerNormal.h"
#include "game/ui/shop/PopupShopLayerEvent.h"
#include "game/ui/shop/PopupShopLayerLevelUp.h"
#include "game/ui/shop/VipShopLayer.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "miniGame/JpGachaGameLayer.h"
#include "miniGame/JpStepGachaGameLayer.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using scenetest::CommandsTest;

namespace {

// Event info rows: 3 a group event, 4 a dinner event, 11 to 15 one of each type, 16 a type without
// a window; 47 guests a day (popularity step 0); one VIP sub-tab, so that the VIP shop opens.
const char* const kBarRowsSql = R"SQL(
CREATE TABLE t_jpevent_info (no INTEGER, title TEXT, type INTEGER, quest_no INTEGER, new_icon TEXT, run_icon TEXT,
                             story_icon TEXT, start_banner TEXT, end_banner TEXT, comment_url TEXT, reward_url TEXT,
                             is_rank INTEGER);
INSERT INTO t_jpevent_info VALUES (3, 'g', 5, 0, '', '', '', '', '', '', '', 0), (4, 'd', 2, 0, '', '', '', '', '', '', '', 0),
    (11, 'q', 1, 0, '', '', '', '', '', '', '', 0), (12, 'd', 2, 0, '', '', '', '', '', '', '', 0),
    (13, 't', 3, 0, '', '', '', '', '', '', '', 0), (14, 'f', 4, 0, '', '', '', '', '', '', '', 0),
    (15, 'g', 5, 0, '', '', '', '', '', '', '', 0), (16, 'x', 9, 0, '', '', '', '', '', '', '', 0);
CREATE TABLE t_shop_levelup_keeptime (level INTEGER, keep_time_sec INTEGER);
INSERT INTO t_shop_levelup_keeptime VALUES (4, 600), (5, 0), (6, -5);
UPDATE t_popularity SET customer_interval = 1838298 WHERE popularity = 0;
CREATE TABLE t_shop_vip (category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type INTEGER,
                         product_type INTEGER, product_no INTEGER);
INSERT INTO t_shop_vip VALUES (600, 60001, 1, 0, 10, 100003);
)SQL";

// Each test calls start() first, because `game` is null until then and the tap helpers call
// through it. The helpers hand the call-backs a freshly made item, so no bar has to be laid out or
// hit on the screen.
class BarsTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        // The rows go in after the base set-up because their UPDATE needs a t_popularity table,
        // which they don't create themselves.
        gametest::execDataSql(kBarRowsSql);
    }
    // The kind travels inside the bar item, as its first argument, and the call-back gets nothing
    // else to choose the window by.
    void tapShopEvent(int kind) { game->shopEventsBarCallback(ShopEventsBarItem::create(kind, 0, nullptr)); }
    // The event number travels as the tag of the menu item, so a plain MenuItem is enough to stand
    // for the bar's button.
    void tapJpEvent(int no) {
        MenuItem* item = MenuItem::create();
        item->setTag(no);
        game->jpEventsBarCallback(item);
    }
    // An event of the info row `no`, running since 100 s ago.
    static void addEvent(int no, bool isNew) {
        // The times are laid around 1700000000: the start is 100 s before it, the other two are
        // one and two hours after it. A shifted test clock would need these moved along with it.
        JpEvent* event = JpEvent::create(no, 1700000000 - 100, 1700000000 + 3600, 1700000000 + 7200, isNew);
        // A failed ASSERT returns from this helper only. The calling test goes on, without the
        // event.
        ASSERT_NE(event, nullptr);
        event->update();
        JpEventManager::getInstance()->addJpEvent(event);
    }
};

// One tap on the shop-event bar and what it must leave behind. Rows may stop early, since the
// counts left out become 0: "JpInapp" ends with 0, 1, which means no normal package window, one
// JpInapp window and none of the rest.
struct ShopEventCase {
    const char* name;
    int kind;
    // The edition the scene is built under. Kind 4 shows its effect: locale 2 opens the step
    // gacha, locale 1 the card gacha.
    int locale;
    // Compared with the whole seamTrail(), so "" claims that no window was asked for at a seam.
    const char* seams;
    // The order matters, as rows fill these by position. A new window type belongs after
    // `beginner`, and the "CashBonus" row, which writes out all eight counts to reach areaShop,
    // must then grow too.
    int normalPackage, jpInapp, packageAndLevelUp, stepGacha, cardGacha, vip, eventShop, beginner;
    const char* areaShop = "";  // the area shop shown, "type/sub-tab"
};

class ShopEventKinds : public BarsTest, public ::testing::WithParamInterface<ShopEventCase> {};

TEST_P(ShopEventKinds, OpenTheOffersWindow) {
    const ShopEventCase& c = GetParam();
    // The edition is set before start(), so that the scene is already built under the case's
    // locale.
    edition::set(c.locale);
    ASSERT_NE(start(), nullptr);
    addAreas(false);
    Json::Value config(Json::arrayValue);
    // Pairs of type and value. Type 14 appears with 1, 0 and 2, so the rows cover a repeated type
    // and a value of zero beside the positive ones.
    const int rows[][2] = {{14, 1}, {3, 1}, {14, 0}, {14, 2}};
    for (const auto& r : rows) {
        Json::Value row(Json::objectValue);
        // Type and value are both written as strings, not as JSON numbers.
        row["type"] = std::to_string(r[0]);
        row["value"] = std::to_string(r[1]);
        config.append(row);
    }
    GCInfo::getInstance()->setCFGGameInfo(config);
    PackageAndLevelUpShopManager::getInstance()->setLevelWithLevelUpTime(9, 1700000300);
    GCInfo::getInstance()->setBeginnerTime(3600);
    // The journals are emptied last, so that the single button sound expected below can come from
    // the tap alone.
    forget();

    tapShopEvent(c.kind);

    // The sound belongs to the tap and not to a window: unknown kind 9 opens nothing and still
    // plays it once.
    EXPECT_EQ(buttonSounds(), 1);
    EXPECT_EQ(seamTrail(), c.seams);
    EXPECT_EQ(areaShopShown(), c.areaShop);
    // onScene() looks at the direct children of the running scene and counts by dynamic_cast. A
    // window put deeper in the tree would count as 0, and a subclass counts for its base as well.
    EXPECT_EQ(onScene<PackageShopLayerNormal>(), c.normalPackage);
    EXPECT_EQ(onScene<PackageShopLayerJpInapp>(), c.jpInapp);
    EXPECT_EQ(onScene<PackageAndLevelUpShopLayer>(), c.packageAndLevelUp);
    EXPECT_EQ(onScene<JpStepGachaGameLayer>(), c.stepGacha);
    EXPECT_EQ(onScene<JpGachaGameLayer>(), c.cardGacha);
    EXPECT_EQ(onScene<VipShopLayer>(), c.vip);
    EXPECT_EQ(onScene<PopupShopLayerEvent>(), c.eventShop);
    EXPECT_EQ(onScene<PackageShopLayerBeginner>(), c.beginner);
}

// The last argument names each test after its row, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShopEventKinds,
    ::testing::Values(
        ShopEventCase{"CashBonus", 1, 1, "", 0, 0, 0, 0, 0, 0, 0, 0, "1/0"},
        ShopEventCase{"HappyEvent", 2, 1, "", 0, 0, 0, 0, 0, 1},
        // Two configuration rows of type 14 with a positive value ask for the beginner popup twice; the
        // scene tests' data lists no beginner product, so none opens (its own tests open it).
        ShopEventCase{"PackageShop", 3, 1, "", 1, 0, 0, 0, 0, 0, 0, 0},
        ShopEventCase{"GachaJapan", 4, 2, "", 0, 0, 0, 1, 0},
        ShopEventCase{"GachaKorea", 4, 1, "", 0, 0, 0, 0, 1}, ShopEventCase{"JpInapp", 5, 2, "", 0, 1},
        ShopEventCase{"PackageAndLevelUp", 7, 1, "", 0, 0, 1},
        ShopEventCase{"EventShop", 8, 1, "", 0, 0, 0, 0, 0, 0, 1}, ShopEventCase{"UnknownKind", 9, 1, ""}),
    [](const ::testing::TestParamInfo<ShopEventCase>& info) { return std::string(info.param.name); });

struct KeepTimeCase {
    const char* name;
    int level;
    // The offer's start plus the keep time of its level. Level 4 keeps 600 s, so 1700000000 + 600
    // = 1700000600. Levels 5 and 6 keep 0 and -5 s, and both give 0, a window without an end.
    // Level 7 has no row, so no window opens.
    long endTime;  // of the window opened; -1 for none
    bool errorBox;
};

class LevelUpOffer : public BarsTest, public ::testing::WithParamInterface<KeepTimeCase> {};

TEST_P(LevelUpOffer, EndsAfterTheKeepTimeOfItsLevel) {
    const KeepTimeCase& c = GetParam();
    ASSERT_NE(start(), nullptr);
    // This start time is the base of the end times in the table below; change them together.
    LevelUpShopManager::getInstance()->setLevelWithLevelUpTime(c.level, 1700000000);
    forget();
    // forget() doesn't empty the "msgbox" journal, so a box from the build of the scene would
    // otherwise be counted below.
    engine::Journal::instance().clear("msgbox");

    // Kind 6 is tested here and not in ShopEventKinds, because its outcome depends on the level's
    // keep time.
    tapShopEvent(6);

    auto* shop = testsupport::findInRunningScene<PopupShopLayerLevelUp>();
    // An end time of 0 still demands a window; only -1 demands that there is none.
    ASSERT_EQ(shop != nullptr, c.endTime >= 0);
    if (shop) {
        // The time label shows the rest of the end time, hidden when there is none.
        EXPECT_EQ(shop->getTimeLabel()->isVisible(), c.endTime > 0);
        if (c.endTime > 0) {
            // The clock is read at the moment of the check, and a rest below zero counts as 0, so
            // the expectation holds even if time moved on while the scene was built.
            EXPECT_EQ(static_cast<long>(shop->getRemainTime()),
                      std::max(0L, c.endTime - static_cast<long>(engine::Clock::now())));
        }
    }
    const std::vector<std::string> boxes = gametest::journal("msgbox");
    // Only a level without a keep-time row is an error. Zero and negative keep times must pass
    // without a box.
    if (c.errorBox) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("LevelUpShop no time data - level:" + std::to_string(c.level)),
                  std::string::npos)
            << boxes[0];
        EXPECT_NE(boxes[0].find("Error"), std::string::npos) << boxes[0];
    } else {
        EXPECT_TRUE(boxes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    KeepTimes, LevelUpOffer,
    ::testing::Values(KeepTimeCase{"Positive", 4, 1700000600, false}, KeepTimeCase{"Zero", 5, 0, false},
                      KeepTimeCase{"Negative", 6, 0, false}, KeepTimeCase{"Missing", 7, -1, true}),
    [](const ::testing::TestParamInfo<KeepTimeCase>& info) { return std::string(info.param.name); });

TEST_F(BarsTest, GroupStoryPlaysOncePerDevice) {
    ASSERT_NE(start(), nullptr);
    // Row 3 is of type 5, the group event. It is added as not new, so the flag checked below
    // doesn't depend on newness.
    addEvent(3, false);

    tapJpEvent(3);
    // Event 3 has no group story, so the window opens at once; the flag is set all the same.
    EXPECT_EQ(onScene<JpEventLayerGroup>(), 1);
    // The key ends in the event number, so each event has its own flag in the device's settings.
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("gm_story_played_3", false));
    EXPECT_EQ(buttonSounds(), 1);

    forget();
    tapJpEvent(3);
    // The first window was not closed, so the second tap brings the count to 2 rather than back to
    // 1.
    EXPECT_EQ(onScene<JpEventLayerGroup>(), 2);
    // Playing event 3 must leave the flag of another event, here 4, unset.
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("gm_story_played_4", false));
}

TEST_F(BarsTest, EventStoryWhileNewAndRunning) {
    ASSERT_NE(start(), nullptr);
    addEvent(4, true);
    // Two taps while the event is new must both end in the window. Nothing closes the windows,
    // hence the growing count of tap + 1.
    for (int tap = 0; tap < 2; ++tap) {
        forget();
        tapJpEvent(4);
        EXPECT_EQ(onScene<JpEventLayerDinner>(), tap + 1) << "event 4 has no story; the window opens";
    }
    // With the event no longer new, the third tap must still open the window, on top of the two
    // already there.
    JpEventManager::getInstance()->getJpEvent(4)->setIsNew(false);
    forget();
    tapJpEvent(4);
    EXPECT_EQ(onScene<JpEventLayerDinner>(), 3);
}

TEST_F(BarsTest, EventWindowByTheInfoRowsType) {
    // Each window counted on the scene.
    const struct {
        int no;
        // The counts follow the order of the fields, not that of the info types. Event 12 has type
        // 2, the dinner window, so its 1 stands in third place; event 13 has type 3, the theme
        // window, in second place. Event 16 has type 9 and opens nothing.
        int quests, themes, dinners, franchises, groups;
    } cases[] = {{11, 1, 0, 0, 0, 0}, {12, 0, 0, 1, 0, 0}, {13, 0, 1, 0, 0, 0},
                 {14, 0, 0, 0, 1, 0}, {15, 0, 0, 0, 0, 1}, {16, 0, 0, 0, 0, 0}};
    ASSERT_NE(start(), nullptr);
    for (const auto& c : cases) {
        addEvent(c.no, false);
        forget();
        // The windows of earlier cases stay on the scene, so each count is taken before the call
        // and only the difference is compared.
        const int quests = onScene<JpEventLayerQuest>(), themes = onScene<JpEventLayerThema>();
        const int dinners = onScene<JpEventLayerDinner>(), franchises = onScene<JpEventLayerFranchise>(),
                  groups = onScene<JpEventLayerGroup>();
        game->showJpEvent(c.no);
        EXPECT_EQ(onScene<JpEventLayerQuest>() - quests, c.quests) << "event " << c.no;
        EXPECT_EQ(onScene<JpEventLayerThema>() - themes, c.themes) << "event " << c.no;
        EXPECT_EQ(onScene<JpEventLayerDinner>() - dinners, c.dinners) << "event " << c.no;
        EXPECT_EQ(onScene<JpEventLayerFranchise>() - franchises, c.franchises) << "event " << c.no;
        EXPECT_EQ(onScene<JpEventLayerGroup>() - groups, c.groups) << "event " << c.no;
    }
}

TEST_F(BarsTest, NoEventWindowForAnEventNotHeld) {
    ASSERT_NE(start(), nullptr);
    // These events have rows in t_jpevent_info but were not added to the manager. The info row
    // alone must not open a window. The log isn't cleared between rounds, as the event number in
    // the line tells them apart.
    for (int no : {11, 12, 13, 14, 15}) {
        game->showJpEvent(no);
        EXPECT_TRUE(
            TestDriver::journalContains("log", "JpEvent: event " + std::to_string(no) + " is not held"));
    }
    EXPECT_EQ(onScene<JpEventLayerQuest>(), 0);
    EXPECT_EQ(onScene<JpEventLayerThema>(), 0);
    EXPECT_EQ(onScene<JpEventLayerDinner>(), 0);
    EXPECT_EQ(onScene<JpEventLayerFranchise>(), 0);
    EXPECT_EQ(onScene<JpEventLayerGroup>(), 0);
}

TEST_F(BarsTest, BonusEventOpensItsPage) {
    ASSERT_NE(start(), nullptr);
    game->bonusEventsBarCallback(BonusEventsBarItem::create(91, 10, "http://bonus.test/page", 0, 0, nullptr));
    EXPECT_EQ(onScene<GCBonusEventDescViewLayer>(), 1);
    // This call-back plays no button sound, unlike those of the shop events and the Japan-edition
    // events.
    EXPECT_EQ(buttonSounds(), 0);
}

// ----- Resource-bar help -----

struct HelpCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything and get the
    // scene as their argument.
    void (*tap)(UserGame*);
    // Part of the class name of the help window, searched for in its run-time type name.
    const char* help;
    float x, y;  // the anchor: x, or W - x when fromRight; H - y
    bool fromRight;
    // Also chooses the extra checks: "xp", "purify" and "popular" compare the figures in the text,
    // ", callback" demands a button, and "" asks for neither.
    const char* rest;  // the popup's other arguments
};

class BarHelp : public BarsTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(BarHelp, PointsAtItsBarInPlayState0Only) {
    const HelpCase& c = GetParam();
    ASSERT_NE(start(), nullptr);
    addAreas(true);
    // addAreas() makes the farm the current area, so the store has to be chosen afterwards.
    AreaManager::getInstance()->setCurrAreaByNo(2);
    AreaManager::getInstance()->getCurrArea()->refreshArea();
    // The popularity help shows guests an hour, which rests on this number: 47 / 24 is 1.96, cut
    // to 1. The check stops the test here if the rows or the area's sums change.
    ASSERT_EQ(AreaManager::getInstance()->getCurrArea()->getGuestNumPerDay(), 47);
    forget();

    const Size win = Director::getInstance()->getWinSize();
    const float x = c.fromRight ? win.width - c.x : c.x;
    // Heights count from the bottom. For the Xp bar y is H - 82, and its title is then expected at
    // H - 117.
    const float y = win.height - c.y;
    // The figures are read from the bars before the tap, in the order in which the help shows
    // them, one for each line from the top.
    std::vector<std::string> figures;
    const std::string rest = c.rest;
    if (rest == "xp") {
        ASSERT_NE(game->getXpBar(), nullptr);
        figures = {commifyStr(static_cast<long long>(game->getXpBar()->getValue())),
                   commifyStr(static_cast<long long>(game->getXpBar()->getMaxValue()))};
    } else if (rest == "purify") {
        ASSERT_NE(game->getPurifyBar(), nullptr);
        figures = {commifyStr(static_cast<long long>(game->getPurifyBar()->getValue()))};
    } else if (rest == "popular") {
        ASSERT_NE(game->getPopularBar(), nullptr);
        // 47 a day: 1 an hour.
        figures = {commifyStr(static_cast<long long>(game->getPopularBar()->getValue())), "1"};
    }
    c.tap(game);
    auto* help = testsupport::findInRunningScene<HelpLayer>();
    ASSERT_NE(help, nullptr);
    EXPECT_NE(std::string(typeid(*help).name()).find(c.help), std::string::npos) << typeid(*help).name();
    // The layer itself stays at the origin, so the title's position can be compared directly with
    // a point of the window.
    EXPECT_EQ(help->getPosition(), Vec2::ZERO);
    // The title hangs 35 below the point, centred on it.
    EXPECT_EQ(help->getTitleLabel()->getPosition(), Vec2(x, y - 35));
    for (size_t i = 0; i < figures.size(); ++i) {
        ASSERT_LT(i, help->getLineLabels().size());
        const std::string line = help->getLineLabels()[i]->getString();
        // Only the end of the line is compared, so the wording before the figure may change.
        EXPECT_EQ(line.substr(line.size() - figures[i].size()), figures[i]) << line;
    }
    EXPECT_EQ(help->getButton() != nullptr, rest == ", callback");
    EXPECT_EQ(buttonSounds(), 0);
    // The first help has to go, or the search after the second tap would find it again.
    help->removeFromParent();

    game->setState(UserGame::kStateSelectMenu);
    forget();
    c.tap(game);
    EXPECT_EQ(testsupport::findInRunningScene<HelpLayer>(), nullptr) << "no help outside play state 0";
}

INSTANTIATE_TEST_SUITE_P(
    Bars, BarHelp,
    ::testing::Values(HelpCase{"Xp", [](UserGame* g) { g->xpBarCallback(nullptr); }, "HelpLayerXp", 363, 82,
                               false, "xp"},
                      HelpCase{"Gold", [](UserGame* g) { g->goldBarCallback(nullptr); }, "HelpLayerGold", 409,
                               82, true, ""},
                      HelpCase{"Ruby", [](UserGame* g) { g->rubyBarCallback(nullptr); }, "HelpLayerRuby", 300,
                               82, true, ", callback"},
                      HelpCase{"Heart", [](UserGame* g) { g->heartBarCallback(nullptr); }, "HelpLayerHeart",
                               701, 82, true, ""},
                      // Purity and popularity share one place.
                      HelpCase{"Purify", [](UserGame* g) { g->purifyBarCallback(nullptr); },
                               "HelpLayerPurify", 363, 152, false, "purify"},
                      HelpCase{"Popular", [](UserGame* g) { g->popularBarCallback(nullptr); },
                               "HelpLayerPopular", 363, 152, false, "popular"}),
    [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

TEST_F(BarsTest, RubyHelpsBuyButtonOpensTheCashBonusShopInPlayState0) {
    ASSERT_NE(start(), nullptr);
    addAreas(false);
    game->rubyBarLinkCallback(nullptr);
    EXPECT_EQ(areaShopShown(), "1/0");
    // The open shop is taken away first; areaShopShown() would otherwise report it again after the
    // second call.
    testsupport::findInRunningScene<AreaShop>()->removeFromParent();
    // Outside play state 0 the same call must open no shop, which areaShopShown() reports as "".
    game->setState(UserGame::kStateSelectMenu);
    forget();
    game->rubyBarLinkCallback(nullptr);
    EXPECT_EQ(areaShopShown(), "");
}

}  // namespace
