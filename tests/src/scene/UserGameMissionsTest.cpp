// The own shop's mission starts (the requests' bodies, the replies for every kind, 905 silent, the
// daily reply naming another mission) and the links of the mission description windows.
#include <gtest/gtest.h>

#include "../game/object/ObjectKindTestSupport.h"
#include "UserGameCommandsSupport.h"
#include "engine/Director.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ShopFilterManager.h"
#include "game/mission/DailyMission.h"
#include "game/mission/DailyMissionManager.h"
#include "game/mission/EventMission.h"
#include "game/mission/EventMissionManager.h"
#include "game/mission/JpEventMission.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/mission/LevelMission.h"
#include "game/mission/LevelMissionManager.h"
#include "game/ui/inven/ItemAndCollectionLayer.h"
#include "game/ui/inven/MaterialInvenLayer.h"
#include "game/ui/inven/ObjectInvenLayer.h"
#include "game/ui/main/GameSelectMenuBar.h"
#include "game/ui/mission/MissionPrLayer.h"
#include "game/ui/shop/EmployeeShopLayer.h"
#include "game/ui/shop/EmployeeShopSubTabLayer.h"
#include "game/ui/shop/EmployeeShopTabLayer.h"
#include "game/ui/shop/ShopItem.h"
#include "game/user/PlayerUser.h"
#include "scene/UserGame.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

// Popup 25 (no store yet); product 501 (an offer wall) listed under shop category 601 of main tab
// 122, and inventory category 702 of the store (area 2), inventory category 701 of no area; object
// 801 of the store.
std::string linkRowsSql() {
    // The INSERTs give values by position, so each row must follow the column order of its table.
    // The table t_popup is only filled here, never created, so it has to exist before this SQL
    // runs. The area number is what ties the rows together: product 501, shop category 601 and
    // inventory category 702 all carry area 2, while 701 carries 0.
    std::string sql =
        "INSERT INTO t_popup VALUES (25, 0, 'Store', 'Open a store first', '', 'ok', '', 7, 0, 0);"
        "CREATE TABLE t_product_adbrixofferwall (no INTEGER, name TEXT, type INTEGER, purpose INTEGER,"
        " is_purchase INTEGER, area_no INTEGER, own_limit INTEGER, cost_type INTEGER, cost_no INTEGER,"
        " cost_count INTEGER, reward_type INTEGER, reward_no INTEGER, reward_count INTEGER, unlock_level"
        " INTEGER, unlock_extra INTEGER, info_desc TEXT, n1 TEXT, n2 TEXT, n3 TEXT, icon TEXT, badge INTEGER,"
        " badge_desc TEXT, update_order INTEGER, cost_order INTEGER);"
        "INSERT INTO t_product_adbrixofferwall VALUES (501, 'p', 16, 0, 1, 2, 0, 1, 0, 10, 0, 0, 0, 1, 0, '',"
        " '', '', '', '', 0, '', 0, 0);"
        "CREATE TABLE t_shop_area_category (no INTEGER, name TEXT, category INTEGER, info_type INTEGER,"
        " is_filter INTEGER, is_sort INTEGER, is_inven INTEGER, area_no INTEGER);"
        "INSERT INTO t_shop_area_category VALUES (601, 'c', 122, 0, 0, 0, 0, 2);"
        "CREATE TABLE t_shop_area (category_1 INTEGER, category_2 INTEGER, show_order INTEGER, show_type"
        " INTEGER, product_type INTEGER, product_no INTEGER, cash_bonus_type INTEGER, area_no INTEGER);"
        "INSERT INTO t_shop_area VALUES (122, 601, 1, 0, 16, 501, 0, 2);"
        "CREATE TABLE t_inven_category (no INTEGER, name TEXT, category INTEGER, info_type INTEGER,"
        " is_sort INTEGER, area_no INTEGER);"
        "INSERT INTO t_inven_category VALUES (701, 'all', 101, 1, 1, 0), (702, 'store', 101, 1, 1, 2);";
    // Object 801 is the target of the edit and focus links, which have to find out from its row
    // which area to switch to.
    objecttest::ObjectRow object{801, 2, 0};
    // The UPDATE comes last because it changes a row that rowSql has to insert first. Run earlier
    // it would match nothing, and 801 would not be tied to area 2.
    sql += objecttest::schemaSql() + objecttest::rowSql(object) +
           "UPDATE t_object_property SET area_no = 2 WHERE no = 801;";
    return sql;
}

// Fixture shared by the start and link tests. It adds the data rows once the base fixture is set
// up, and each test then calls start() itself.
class MissionsTest : public scenetest::CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        // Daily quests 5, 7 and 9 are the ones the tests start or a reply names. Daily quest 6
        // gets no row, as it only sits in the mission list as a bystander.
        gametest::execDataSql(linkRowsSql() + scenetest::dailyMissionSql({5, 7, 9}));
    }
};

// ----- Mission starts -----

struct StartCase {
    // Becomes the last part of the generated test name, so it must be unique within the table and
    // made of letters, digits or underscores.
    const char* name;
    // Also the index into kScripts, so the numbering here and the order of that array have to
    // change together.
    int kind;  // 0 level, 1 daily, 2 event, 3 Japan event
    const char* reply;
    // When false, the mission must still have the zeros it was created with, even if the reply
    // carried a state.
    bool applied;  // the mission took state 3, rate 4, reward 2
    int errorRow;  // the error popup shown, 0 for none
    // The expected text of the seam trail and the window trail joined together; an empty string
    // demands that both are empty.
    const char* window;
    bool namesAnother = false;  // a broken-invariant line for another quest
};

// Ordered by StartCase::kind. The entry is used both to plant the reply and to look up the request
// that was sent.
const char* const kScripts[] = {"9_level_start.php", "9_daily_start.php", "9_event_start.php",
                                "51_event_quest_start.php"};

class MissionStarts : public MissionsTest, public ::testing::WithParamInterface<StartCase> {};

// Runs one start from request to reply: it plants the reply, sends the command, delivers the
// reply, then compares the request body, the mission's fields, the popups, the window and the
// assert journal.
TEST_P(MissionStarts, SendTheBodyAndHandleTheReply) {
    const StartCase& c = GetParam();
    ASSERT_NE(start(), nullptr);
    // Supplies the user_id expected in the body below.
    PlayerUser::getInstance()->setID("player-1");
    // All four managers get a quest 7 whatever the kind, created with zeros so that a reply
    // wrongly applied shows up as a non-zero field. The Japanese-event mission takes two numbers,
    // event 3 and quest 7.
    LevelMissionManager::getInstance()->addMission(LevelMission::create(7, 0, 0, 0));
    DailyMissionManager::getInstance()->addMission(DailyMission::create(7, 0, 0, 0));
    EventMissionManager::getInstance()->addMission(EventMission::create(7, 0, 0, 0, 0, "", ""));
    JpEventMissionManager::getInstance()->addMission(JpEventMission::create(3, 7, 0, 0, 0, 0));
    // The reply has to be in place before handleReplies() runs, and is registered only under the
    // script this kind should call.
    replies[kScripts[c.kind]] = parse(c.reply);
    // Lines left in the journal by the set-up would otherwise count in the "names another quest"
    // check at the end.
    engine::Journal::instance().clear("assert");

    switch (c.kind) {
        case 0:
            game->sendDataStartLevelMission(7);
            break;
        case 1:
            game->sendDataStartDailyMission(7);
            break;
        case 2:
            game->sendDataStartEventMission(7);
            break;
        default:
            game->sendDataStartJpEventMission(3, 7);
            break;
    }
    handleReplies();

    const scenetest::Sent* body = lastSent(kScripts[c.kind]);
    ASSERT_NE(body, nullptr);
    // The whole object is compared, so a surplus key fails the test just as a missing one does.
    Json::Value expected(Json::objectValue);
    expected["user_id"] = "player-1";
    expected["session"] = "sess-1";
    // A daily start sends no quest number, although 7 is passed to the call: its body is only
    // user_id and session.
    if (c.kind == 0 || c.kind == 2) expected["quest_no"] = 7;
    if (c.kind == 3) {
        expected["event_no"] = 3;
        expected["quest_no"] = 7;
    }
    EXPECT_EQ(body->body, expected) << Json::FastWriter().write(body->body);

    Mission* mission = nullptr;
    if (c.kind == 0) mission = LevelMissionManager::getInstance()->getMission(7);
    if (c.kind == 1) mission = DailyMissionManager::getInstance()->getMission(7);
    if (c.kind == 2) mission = EventMissionManager::getInstance()->getMission(7);
    // This manager is asked by event number, so the lookup uses 3 and not quest 7.
    if (c.kind == 3) mission = JpEventMissionManager::getInstance()->getMissionByEventNo(3);
    ASSERT_NE(mission, nullptr);
    // The mission that was started is the one checked, even when the reply names quest 8. In
    // LevelNamingAnother, quest 7 still ends with state 3, rate 4 and reward 2.
    EXPECT_EQ(mission->getState(), c.applied ? 3 : 0);
    EXPECT_EQ(mission->getRateNo(), c.applied ? 4 : 0);
    EXPECT_EQ(mission->getRewardEnableNum(), c.applied ? 2 : 0);

    // The error popups; a window opened is journalled as row 0.
    EXPECT_EQ(popuptest::count("popup", "row ") - popuptest::count("popup", " row 0"), c.errorRow ? 1 : 0);
    // The count above shows only that one popup appeared; this pins down which. Result "3" must
    // show row 3, and a reply without a result must show row 1.
    if (c.errorRow) {
        EXPECT_EQ(popupsShown(c.errorRow), 1);
    }
    // Joining the trails lets a case name its window without saying which of the two recorded it.
    EXPECT_EQ(seamTrail() + windowTrail(), c.window);
    // Compared both ways, so a reply naming the right quest must not leave the line either.
    EXPECT_EQ(engine::Journal::instance().contains("assert", "names another quest"), c.namesAnother);
}

// The values are strings, as in the other replies here, yet the mission must end up with the
// numbers 3, 4 and 2.
const char* const kApplied = R"({"result":"0","quest_no":"7","state":"3","rate_no":"4","reward":"2"})";
// Differs from kApplied only in quest_no: 8 comes back although 7 was started.
const char* const kNamesAnother = R"({"result":"0","quest_no":"8","state":"3","rate_no":"4","reward":"2"})";

// LevelSilent905 and LevelFailure carry state 3 next to a failing result, to show that the state
// is then ignored. LevelNoResult has every other field right and must still be refused. A daily
// reply naming another quest is not in this table because it swaps the mission rather than
// updating it, which has its own test below.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MissionStarts,
    ::testing::Values(
        // Quest 7 has no opening story, so the description is asked for at once; without a data row
        // it builds no window.
        StartCase{"LevelStarted", 0, kApplied, true, 0, ""},
        StartCase{"LevelNamingAnother", 0, kNamesAnother, true, 0, "", true},
        StartCase{"LevelSilent905", 0, R"({"result":"905","quest_no":"7","state":"3"})", false, 0, ""},
        StartCase{"LevelFailure", 0, R"({"result":"3","quest_no":"7","state":"3"})", false, 3, ""},
        StartCase{"LevelNoResult", 0, R"({"quest_no":"7","state":"3","rate_no":"4","reward":"2"})", false, 1,
                  ""},
        StartCase{"DailyStarted", 1, kApplied, true, 0, "DailyMissionDescLayer(7);"},
        StartCase{"DailySilent905", 1, R"({"result":"905"})", false, 0, ""},
        StartCase{"DailyFailure", 1, R"({"result":"3"})", false, 3, ""},
        StartCase{"EventStarted", 2, kApplied, true, 0, "EventMissionDescLayer(7);"},
        StartCase{"EventNamingAnother", 2, kNamesAnother, true, 0, "EventMissionDescLayer(7);", true},
        StartCase{"EventSilent905", 2, R"({"result":"905"})", false, 0, ""},
        // Nor has Japanese-event quest 7 a main record.
        StartCase{"JpStarted", 3, kApplied, true, 0, ""},
        StartCase{"JpNamingAnother", 3, kNamesAnother, true, 0, "", true},
        StartCase{"JpFailure", 3, R"({"result":"3"})", false, 3, ""}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// Starts daily quest 5 and gets 9 back. The list goes from {5, 6} to {6, 9}, so its size stays 2
// and only the lookups by number reveal the swap.
TEST_F(MissionsTest, DailyReplyNamingAnotherMissionReplacesTheFirstAndOpensTheNewOne) {
    ASSERT_NE(start(), nullptr);
    DailyMissionManager* daily = DailyMissionManager::getInstance();
    daily->addMission(DailyMission::create(5, 0, 0, 0));
    daily->addMission(DailyMission::create(6, 1, 0, 0));
    // Quest 9 is not in the manager yet, but SetUp gave it a data row.
    replies["9_daily_start.php"] =
        parse(R"({"result":"0","quest_no":"9","state":"1","rate_no":"2","reward":"1"})");

    game->sendDataStartDailyMission(5);
    handleReplies();

    ASSERT_EQ(daily->getMissions().size(), 2u);
    EXPECT_EQ(daily->getMission(5), nullptr) << "the first mission is removed";
    EXPECT_NE(daily->getMission(6), nullptr);
    Mission* added = daily->getMission(9);
    // Stops here if quest 9 was not added, since the checks below read through the pointer.
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getState(), 1);
    EXPECT_EQ(added->getRateNo(), 2);
    EXPECT_EQ(added->getRewardEnableNum(), 1);
    // The window reads the mission it is given: the new one, not the removed one.
    EXPECT_EQ(windowTrail(), "DailyMissionDescLayer(9);");
}

// Counterpart of the swap: when the reply names the quest that was started, the entry must be kept
// and not removed and added again.
TEST_F(MissionsTest, DailyReplyNamingTheSameMissionUpdatesItInPlace) {
    ASSERT_NE(start(), nullptr);
    DailyMissionManager* daily = DailyMissionManager::getInstance();
    daily->addMission(DailyMission::create(5, 0, 0, 0));
    daily->addMission(DailyMission::create(6, 0, 0, 0));
    // Only the state differs from the zeros the mission was created with, so state 1 is the proof
    // that the reply was applied.
    replies["9_daily_start.php"] =
        parse(R"({"result":"0","quest_no":"5","state":"1","rate_no":"0","reward":"0"})");

    game->sendDataStartDailyMission(5);
    handleReplies();

    ASSERT_EQ(daily->getMissions().size(), 2u);
    // Quest 5 must still stand ahead of 6; removing it and adding it again could have put it at
    // the end.
    EXPECT_EQ(daily->getMissions()[0]->getNo(), 5);
    EXPECT_EQ(daily->getMission(5)->getState(), 1);
    // An update must not mark the quest as removed either, which the list alone would not show.
    EXPECT_FALSE(daily->isRemoved(5));
}

// ----- Links -----

struct LinkCase {
    const char* name;
    // The link kind. Kinds 1 to 11 are known to the scene; 12 stands for an unknown one.
    int type;
    // What it refers to depends on the kind: a product for 1, a category for 2, 3, 6 and 9, an
    // object for 8 and 11. The other known kinds are given 0.
    int number;
    bool store;                 // the player has a store area
    bool closed;                // the description window left the screen
    // 1 is the farm, where each case begins, and 2 is the store, so a 2 means that the link
    // switched areas.
    int areaAfter;              // the current area's number afterwards
    // 2 is the edit state, reached only by link kind 8; the other cases stay at 0.
    int stateAfter;             // the play state afterwards
    bool noStoreRow;            // popup 25 shown
    const char* seam;           // the window asked for, "" for none
    const char* areaShop = "";  // the area shop shown, "type/sub-tab"
    // With 0 the focus check is skipped, not reversed: a case without a product says nothing about
    // the arrow.
    int focused = 0;            // the product whose cell carries the focus arrow
};

class MissionLinks : public MissionsTest, public ::testing::WithParamInterface<LinkCase> {};

// Touches one link and checks every possible outcome, not only the expected one. A link that opens
// the right window but also a second one, or that clears the filters by mistake, therefore fails
// too.
TEST_P(MissionLinks, GoToTheLinkedPlace) {
    const LinkCase& c = GetParam();
    ASSERT_NE(start(), nullptr);
    addAreas(c.store);
    // Puts the filters in a state where isAll() is false, so that it turns true only if the link
    // clears them. A product link stopped by the missing store must leave them as they are.
    ShopFilterManager::getInstance()->set(true, false, false, false, false, false, false, false);
    // A plain node is enough as the description window, because closing is judged only by whether
    // it still has a parent. It must be in the scene first, or it would look closed from the
    // start.
    Node* window = Node::create();
    Director::getInstance()->getRunningScene()->addChild(window);
    // Makes sure that a "No link type" line found later comes from this link.
    engine::Journal::instance().clear("assert");

    game->missionDescLayerLinkTouched(window, c.type, c.number);

    // Read right after the touch: the window has to leave during the call itself, not a frame
    // later.
    EXPECT_EQ(window->getParent() == nullptr, c.closed);
    ASSERT_NE(AreaManager::getInstance()->getCurrArea(), nullptr);
    EXPECT_EQ(AreaManager::getInstance()->getCurrArea()->getNo(), c.areaAfter);
    EXPECT_EQ(game->getState(), c.stateAfter);
    EXPECT_EQ(popupsShown(25), c.noStoreRow ? 1 : 0);
    EXPECT_EQ(seamTrail(), c.seam);
    // The promotion link reports itself; the in-app server's reply takes its layer away at the next
    // frame.
    EXPECT_EQ(lastSent("6_set_shop_pr.php") != nullptr, c.type == 10);
    // The area, state and popup checks above see what the link did at once; the layer lookups
    // below see the scene one frame later.
    TestDriver::step();
    EXPECT_EQ(testsupport::findInRunningScene<MissionPrLayer>(), nullptr);
    EXPECT_EQ(testsupport::findInRunningScene<MaterialInvenLayer>() != nullptr, c.type == 4)
        << "link kind 4 opens the material storage";
    EXPECT_EQ(testsupport::findInRunningScene<ItemAndCollectionLayer>() != nullptr, c.type == 5)
        << "link kind 5 opens the collection window";
    EXPECT_EQ(areaShopShown(), c.areaShop);
    // The inventory links open the object storage of the area shown afterwards, on its first tab.
    auto* inven = testsupport::findInRunningScene<ObjectInvenLayer>();
    // The tab depends on the area shown, not on the category number. Category 702 leads to area 2
    // and tab 121; 701 belongs to no area, stays on the farm and gives tab 101. A link stopped for
    // want of a store gives 0.
    const int invenTab = c.type == 3 && c.closed ? (c.areaAfter == 2 ? 121 : 101) : 0;
    // 0 stands for no storage window, or one without a current tab, so the same line proves that
    // the other link kinds open none.
    EXPECT_EQ(inven && inven->tabs().currentLayer() ? inven->tabs().currentLayer()->getTag() : 0, invenTab);
    // Only the product link sets this. The focused cell is looked up in the sub-tab in view, so
    // product 501 must be listed under the tab and category the link selected.
    if (c.focused) {
        AreaShopSubTabLayer* list =
            testsupport::findInRunningScene<AreaShop>()->getCurrentTabLayer()->getSelectedTabLayer();
        ASSERT_NE(list->getList().getFocusedCell(), nullptr);
        EXPECT_EQ(list->getList().getFocusedCell()->getProductNo(), c.focused);
    }
    // The staff links open the staff shop with the scene as both owners, on the linked tab.
    auto* staff = testsupport::findInRunningScene<EmployeeShopLayer>();
    // Without a store these links must stop before the staff shop is built.
    EXPECT_EQ(staff != nullptr, (c.type == 6 || c.type == 9) && c.store);
    if (staff) {
        EXPECT_EQ(staff->getShopDelegate(), static_cast<ShopDelegate*>(game));
        EXPECT_EQ(staff->getInvenDelegate(), static_cast<InvenDelegate*>(game));
        // Kind 6 selects tab 0 and kind 9 tab 1; the link's number then picks the sub-tab inside
        // it.
        EXPECT_EQ(staff->getCurrentTabLayer(), staff->getTabLayer(c.type == 6 ? 0 : 1));
        ASSERT_NE(staff->getCurrentTabLayer()->getSelectedTabLayer(), nullptr);
        EXPECT_EQ(staff->getCurrentTabLayer()->getSelectedTabLayer()->getCategory2No(), c.number);
    }
    // The edit links bring the edit bar, its layer switch at the current area's edit type.
    GameSelectMenuBar* editBar = testsupport::findInRunningScene<GameSelectMenuBar>();
    // The expected state matters here because kind 8 without a store never enters editing and so
    // must bring no bar.
    EXPECT_EQ(editBar != nullptr, c.type == 8 && c.stateAfter == 2);
    if (editBar) {
        EXPECT_EQ(static_cast<int>(editBar->getLayerSwitch()->getSelectedIndex()),
                  AreaManager::getInstance()->getCurrArea()->getEditType());
    }
    // Only the product link clears the shop filters.
    EXPECT_EQ(ShopFilterManager::getInstance()->isAll(), c.type == 1 && !c.noStoreRow);
    // Range check on the link kind: 1 and 11 are the ends that must pass silently, while 12 must
    // be reported.
    EXPECT_EQ(engine::Journal::instance().contains("assert", "No link type"), c.type < 1 || c.type > 11);
}

// Without a store, kinds 1, 2, 3, 6 and 9 show popup 25 and leave the description window up,
// whereas 8 and 11 aimed at object 801 close it first. Kinds 4, 5, 7 and 10 need no store. With
// number 0, kinds 8 and 11 stay in the current area; with 801 they move to area 2.
INSTANTIATE_TEST_SUITE_P(
    Types, MissionLinks,
    ::testing::Values(LinkCase{"Product", 1, 501, true, true, 2, 0, false, "", "2/601", 501},
                      LinkCase{"ProductWithoutStore", 1, 501, false, false, 1, 0, true, ""},
                      LinkCase{"ShopCategory", 2, 601, true, true, 2, 0, false, "", "2/601"},
                      LinkCase{"ShopCategoryWithoutStore", 2, 601, false, false, 1, 0, true, ""},
                      LinkCase{"InvenCategoryOfTheStore", 3, 702, true, true, 2, 0, false,
                               ""},  // the store's storage window
                      // A category of no area: the inventory of the area current before.
                      LinkCase{"InvenCategoryOfNoArea", 3, 701, true, true, 1, 0, false,
                               ""},  // the farm's storage window
                      LinkCase{"InvenCategoryWithoutStore", 3, 702, false, false, 1, 0, true, ""},
                      LinkCase{"Materials", 4, 0, false, true, 1, 0, false, ""},
                      LinkCase{"Collection", 5, 0, false, true, 1, 0, false, ""},
                      LinkCase{"StaffShop", 6, 12305, true, true, 2, 0, false, ""},
                      LinkCase{"StaffShopWithoutStore", 6, 3, false, false, 1, 0, true, ""},
                      LinkCase{"BuddyList", 7, 0, false, true, 1, 0, false, ""},
                      LinkCase{"EditWithNumber0", 8, 0, true, true, 1, 2, false, ""},
                      LinkCase{"EditObject", 8, 801, true, true, 2, 2, false, ""},
                      // The window has already closed when the store check stops the link.
                      LinkCase{"EditObjectWithoutStore", 8, 801, false, true, 1, 0, true, ""},
                      // The inventory tab, on its staff list.
                      LinkCase{"StaffInventory", 9, 20201, true, true, 2, 0, false, ""},
                      LinkCase{"StaffInventoryWithoutStore", 9, 4, false, false, 1, 0, true, ""},
                      LinkCase{"Promotion", 10, 0, false, true, 1, 0, false, ""},
                      LinkCase{"FocusWithNumber0", 11, 0, true, true, 1, 0, false, ""},
                      LinkCase{"FocusObject", 11, 801, true, true, 2, 0, false, ""},
                      LinkCase{"FocusObjectWithoutStore", 11, 801, false, true, 1, 0, true, ""},
                      LinkCase{"UnknownType", 12, 1, true, false, 1, 0, false, ""}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// The event, Japanese-event and level windows have their own handlers. Each is given a different
// link kind, so each result can come from only one of them.
TEST_F(MissionsTest, EveryWindowKindLinksTheSameWay) {
    ASSERT_NE(start(), nullptr);
    // No store is needed, since kinds 4, 5 and 10 work from the farm alone.
    addAreas(false);
    // No window is passed, so the handlers also have to cope with having nothing to close.
    game->eventMissionDescLayerLinkTouched(nullptr, 4, 0);
    game->jpEventMissionDescLayerLinkTouched(nullptr, 5, 0);
    game->levelMissionDescLayerLinkTouched(nullptr, 10, 0);
    EXPECT_NE(testsupport::findInRunningScene<MaterialInvenLayer>(), nullptr);
    EXPECT_NE(testsupport::findInRunningScene<ItemAndCollectionLayer>(), nullptr);
    EXPECT_NE(lastSent("6_set_shop_pr.php"), nullptr) << "the level window's promotion link";
}

}  // namespace
