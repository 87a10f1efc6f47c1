// The own shop's main-screen commands: awards reported once, the notice and settings by edition,
// the review and cafe addresses, the edit-mode controls and the mission icons by state.
#include <gtest/gtest.h>

#include "../game/object/ObjectKindTestSupport.h"
#include "UserGameCommandsSupport.h"
#include "app/AppDelegate.h"
#include "base/util/Edition.h"
#include "engine/2d/MenuItem.h"
#include "franchise/FranChiseMapLayer.h"
#include "game/manager/ClientAwardManager.h"
#include "game/mission/DailyMission.h"
#include "game/mission/DailyMissionManager.h"
#include "game/mission/EventMission.h"
#include "game/mission/EventMissionManager.h"
#include "game/mission/JpEventMission.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/mission/LevelMission.h"
#include "game/mission/LevelMissionManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/award/AwardLayer.h"
#include "game/ui/inven/ItemAndCollectionLayer.h"
#include "game/ui/inven/MaterialInvenLayer.h"
#include "game/ui/inven/ObjectInvenLayer.h"
#include "game/ui/mailbox/GiftMailboxLayer.h"
#include "game/ui/manage/ManageInfoLayer.h"
#include "game/ui/option/OptionLayer.h"
#include "game/ui/option/OptionLayerGl.h"
#include "game/ui/option/OptionLayerJp.h"
#include "game/ui/option/OptionLayerKrFree.h"
#include "game/ui/shop/EmployeeShopLayer.h"
#include "game/ui/shop/EmployeeShopTabLayer.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/InfoLayer.h"
#include "gamecenter/layerUtil/GCNoticeWebViewLayer.h"
#include "platform/ToastManager.h"
#include "src/platform/PlatformTestUtil.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using scenetest::CommandsTest;

namespace {

// A command tapped with no sender.
using Command = void (*)(UserGame*);

// One row per command. The test picks one check per row in a fixed order: staffShop first, then
// builtWindows, then areaShop, and otherwise the count of seam calls for window. A row that set
// two of them would have the later one ignored, so set just the one that fits the command.
struct AwardCase {
    const char* name;
    Command command;
    int award;
    const char* window;               // the seam's window, asked for at each command
    const char* areaShop = "";        // or the area shop shown, "type/sub-tab"
    bool staffShop = false;           // or a staff shop with both owners' sub-tabs, once per command
    int (*builtWindows)() = nullptr;  // or the built windows of the kind on the running scene
};

// The windows of a kind on the running scene.
template <class Window>
int windowsOnScene() {
    // The cast also matches classes derived from Window, so a base class counts the whole family
    // of windows; the settings test relies on that. Just the scene's direct children are visited,
    // so a window nested inside another layer is not counted.
    int n = 0;
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
        n += dynamic_cast<Window*>(child) != nullptr;
    return n;
}

class AwardCommands : public CommandsTest, public ::testing::WithParamInterface<AwardCase> {};

// Each command is tapped twice. The two taps should give one award request but two window
// openings, which shows that the award check does not stand in the way of the window.
TEST_P(AwardCommands, ReportTheAwardOnceAndOpenTheWindowEachTime) {
    const AwardCase& c = GetParam();
    ASSERT_NE(start(), nullptr);
    addAreas(false);

    c.command(game);
    // The first tap's replies are handled before the second tap, so the second one runs when the
    // first report has already been answered, not while it is still on its way.
    handleReplies();
    c.command(game);
    handleReplies();

    EXPECT_EQ(sentCount("9_award_complete.php"), 1);
    const scenetest::Sent* body = lastSent("9_award_complete.php");
    // The pointer is null when no such request was recorded, and the fatal check ends the test
    // before the next line reads through it.
    ASSERT_NE(body, nullptr);
    // JSON values compare by type as well as by content, so the award number has to be sent as an
    // integer; the string "2022" would not equal 2022.
    EXPECT_EQ(body->body["award_no"], Json::Value(c.award));
    EXPECT_TRUE(ClientAwardManager::getInstance()->isCompleted(c.award));
    if (c.staffShop) {
        EXPECT_EQ(onScene<EmployeeShopLayer>(), 2);
        auto* staff = testsupport::findInRunningScene<EmployeeShopLayer>();
        ASSERT_NE(staff, nullptr);
        // Tab 1 is the inventory tab, and two sub-tab lists are expected in it. The check reads
        // the first staff shop found, although two are on the scene by now.
        EXPECT_EQ(staff->getTabLayer(1)->getSubTabs().getLists().size(), 2u) << "with the staff objects";
    } else if (c.builtWindows) {
        EXPECT_EQ(c.builtWindows(), 2);
    } else if (*c.areaShop) {
        // The area shop is compared as a "type/sub-tab" text and not counted, so this row proves
        // which shop is shown after the second tap, not how many times it was opened.
        EXPECT_EQ(areaShopShown(), c.areaShop);
    } else {
        EXPECT_EQ(seamCalls(c.window), 2);
    }
}

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// Command. Trailing members that a row leaves out take the defaults of the struct; members before
// the one a row needs must be written out, because the initialisers go by position.
INSTANTIATE_TEST_SUITE_P(
    Awards, AwardCommands,
    ::testing::Values(
        AwardCase{"Shop", [](UserGame* g) { g->menuShopCallback(nullptr); }, 2022, "", "1/0"},
        // The staff shop's inventory tab, made with the scene as inventory owner.
        AwardCase{"StaffShop", [](UserGame* g) { g->menuCostumeCallback(nullptr); }, 2025, "", "", true},
        AwardCase{"Collection", [](UserGame* g) { g->menuCollectionCallback(nullptr); }, 2021, "", "", false,
                  &windowsOnScene<ItemAndCollectionLayer>},
        AwardCase{"GiftMailbox", [](UserGame* g) { g->menuGiftMailboxCallback(nullptr); }, 2006, "", "",
                  false, &windowsOnScene<GiftMailboxLayer>},
        AwardCase{"FranchiseMap", [](UserGame* g) { g->menuFranchiseMapCallback(nullptr); }, 2011, "", "",
                  false, &windowsOnScene<FranChiseMapLayer>},
        AwardCase{"ManageInfo", [](UserGame* g) { g->menuManageInfoCallback(nullptr); }, 2012, "", "", false,
                  [] {
                      // This is the same count as windowsOnScene, written out in place for
                      // ManageInfoLayer.
                      int n = 0;
                      for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
                          n += dynamic_cast<ManageInfoLayer*>(child) != nullptr;
                      return n;
                  }}),
    [](const ::testing::TestParamInfo<AwardCase>& info) { return std::string(info.param.name); });

// The staff shop calls back into whoever opened it through two interfaces, one for buying and one
// for the inventory. Both must be the scene itself, or one of the two tabs would report its
// actions to nobody.
TEST_F(CommandsTest, TheStaffButtonOpensTheStaffShopWithTheSceneAsBothOwners) {
    ASSERT_NE(start(), nullptr);
    addAreas(true);
    game->menuCostumeCallback(nullptr);
    ASSERT_EQ(onScene<EmployeeShopLayer>(), 1);
    auto* staff = testsupport::findInRunningScene<EmployeeShopLayer>();
    ASSERT_NE(staff, nullptr);
    // The casts turn the scene pointer into each of its base types first, so the comparison is
    // between pointers of one type and holds when both mean the same object.
    EXPECT_EQ(staff->getShopDelegate(), static_cast<ShopDelegate*>(game));
    EXPECT_EQ(staff->getInvenDelegate(), static_cast<InvenDelegate*>(game));
    EXPECT_EQ(staff->getCurrentTabLayer(), staff->getTabLayer(0)) << "the product tab first";
}

TEST_F(CommandsTest, AnAwardAlreadyCompletedIsNotReported) {
    ASSERT_NE(start(), nullptr);
    addAreas(false);
    // The award is marked as completed before the tap, with no request involved. The command must
    // then skip the report and still go on to open the shop.
    ClientAwardManager::getInstance()->setCompletedForInit(2022, true);
    game->menuShopCallback(nullptr);
    handleReplies();
    EXPECT_EQ(sentCount("9_award_complete.php"), 0);
    EXPECT_EQ(areaShopShown(), "1/0") << "the shop still opens";
}

// Every expectation in a row is checked for every command. The seam trail, the area shop and the
// number of button sounds are compared exactly, so a command that opens a second window or plays
// one sound too many fails its row.
struct WindowCase {
    const char* name;
    Command command;
    const char* window;
    int sounds;
    const char* areaShop = "";            // the area shop shown, "type/sub-tab"
    bool (*realWindowShown)() = nullptr;  // a built window found on the running scene
};

class WindowCommands : public CommandsTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowCommands, OpenTheirWindow) {
    const WindowCase& c = GetParam();
    ASSERT_NE(start(), nullptr);
    addAreas(true);
    // Area 2 is made current before the tap. The SelectShop row then expects the area shop "2/0",
    // while the main shop button in the award tests expects "1/0".
    AreaManager::getInstance()->setCurrAreaByNo(2);
    // Forgetting what the start and the area change recorded comes last before the tap, so that
    // the exact sound count below belongs to the command alone.
    forget();
    c.command(game);
    EXPECT_EQ(seamTrail(), c.window);
    // Two truth values are compared, so the check works both ways: the MaterialBar row must show
    // the material storage and the other rows must not. It goes by the row's name, so renaming
    // that row means changing the text here too.
    EXPECT_EQ(testsupport::findInRunningScene<MaterialInvenLayer>() != nullptr,
              std::string(c.name) == "MaterialBar")
        << "the material bar opens the material storage";
    EXPECT_EQ(areaShopShown(), c.areaShop);
    EXPECT_EQ(buttonSounds(), c.sounds);
    if (c.realWindowShown) {
        EXPECT_TRUE(c.realWindowShown());
    }
    EXPECT_EQ(sentCount("9_award_complete.php"), 0) << "these report no award";
}

// The store's object storage window.
bool storageShown() {
    // The order of the conditions matters: the window and then its current layer may be null, and
    // each is tested before it is used. An inventory window that is open on another tab does not
    // count as the storage.
    auto* inven = testsupport::findInRunningScene<ObjectInvenLayer>();
    return inven && inven->tabs().currentLayer() && inven->tabs().currentLayer()->getTag() == 121;
}

// Inventory and SelectInventory open the same storage window and differ in the sound: the
// main-screen command plays none here, the select-menu command plays one.
INSTANTIATE_TEST_SUITE_P(
    Windows, WindowCommands,
    ::testing::Values(
        WindowCase{"Inventory", [](UserGame* g) { g->menuInvenCallback(nullptr); }, "", 0, "", storageShown},
        WindowCase{"Award", [](UserGame* g) { g->menuAwardCallback(nullptr); }, "", 0, "",
                   [] { return testsupport::findInRunningScene<AwardLayer>() != nullptr; }},
        WindowCase{"SelectShop", [](UserGame* g) { g->selectMenuShopCallback(nullptr); }, "", 1, "2/0"},
        WindowCase{"SelectInventory", [](UserGame* g) { g->selectMenuInvenCallback(nullptr); }, "", 1, "",
                   storageShown},
        WindowCase{"MaterialBar", [](UserGame* g) { g->materialBarCallback(nullptr); }, "", 1}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// The last three members are the possible outcomes: the event notice request, the notice pager and
// the toast. Each row has exactly one of them true, and the test checks all three, so an edition
// that shows its own notice and another one's as well fails.
struct NoticeCase {
    const char* name;
    int locale;
    bool notices;
    bool eventNotice, pager, toast;
};

class NoticeCommand : public CommandsTest, public ::testing::WithParamInterface<NoticeCase> {};

// The locale decides between two ways. Locale 2 asks for the event notice whether or not notices
// are stored, while the other locales in the table open the pager when there are notices and show
// the toast when there are none.
TEST_P(NoticeCommand, FollowsTheEdition) {
    const NoticeCase& c = GetParam();
    edition::set(c.locale);
    writeDictionary({{"toast_notice_empty", "No notices today"}});
    ASSERT_NE(start(), nullptr);
    // With no notices the reply stays an object without a "notify" key, which is how the empty
    // case is given to GCInfo. With notices it gets an array of one entry.
    Json::Value reply(Json::objectValue);
    if (c.notices) {
        reply["notify"][0]["notify_no"] = "1";
        reply["notify"][0]["notify_url"] = "http://notice.test/1";
    }
    GCInfo::getInstance()->setNoticeInfo(reply);
    // The request journal is not cleared here, so its length is remembered and the loop below
    // looks just at what was added after it. If the start had already sent 3 requests, counting
    // would begin at index 3.
    const size_t requestsBefore = GCPacketUtil::getInstance()->journal().size();

    game->menuNoticeCallback(nullptr);
    handleReplies();

    int eventNotices = 0;
    const auto& requests = GCPacketUtil::getInstance()->journal();
    for (size_t i = requestsBefore; i < requests.size(); ++i)
        eventNotices += requests[i].function == "requestJpEventNotice";
    // The number of requests is compared and not just their presence, so asking twice for the
    // event notice would fail as well.
    EXPECT_EQ(eventNotices, c.eventNotice ? 1 : 0);
    EXPECT_EQ(onScene<GCNoticeWebViewLayer>(), c.pager ? 1 : 0);
    EXPECT_EQ(Director::getInstance()->getRunningScene()->getChildByTag(ToastManager::kToastTag) != nullptr,
              c.toast);
    EXPECT_EQ(sentCount("9_award_complete.php"), 1) << "award 2024 in every case";
    ASSERT_NE(lastSent("9_award_complete.php"), nullptr);
    EXPECT_EQ(lastSent("9_award_complete.php")->body["award_no"], Json::Value(2024));
}

INSTANTIATE_TEST_SUITE_P(Editions, NoticeCommand,
                         ::testing::Values(NoticeCase{"KoreaWithNotices", 1, true, false, true, false},
                                           NoticeCase{"KoreaEmpty", 1, false, false, false, true},
                                           NoticeCase{"JapanWithNotices", 2, true, true, false, false},
                                           NoticeCase{"JapanEmpty", 2, false, true, false, false},
                                           NoticeCase{"GlobalWithNotices", 3, true, false, true, false},
                                           NoticeCase{"KoreaFreeEmpty", 4, false, false, false, true}),
                         [](const ::testing::TestParamInfo<NoticeCase>& info) {
                             return std::string(info.param.name);
                         });

// The scene is started once and the edition changed afterwards, so the command has to read the
// edition at each tap; a choice made when the scene starts would open the same window four times.
TEST_F(CommandsTest, SettingsWindowOfTheEdition) {
    ASSERT_NE(start(), nullptr);
    const struct {
        int locale;
        int (*windows)();
    } cases[] = {{1, windowsOnScene<OptionLayer>},
                 {2, windowsOnScene<OptionLayerJp>},
                 {3, windowsOnScene<OptionLayerGl>},
                 {4, windowsOnScene<OptionLayerKrFree>}};
    for (const auto& c : cases) {
        edition::set(c.locale);
        game->menuOptionCallback(nullptr);
        EXPECT_EQ(c.windows(), 1) << "locale " << c.locale;
        // OptionWindow is the common base of the four windows, and the count matches derived
        // classes, so a total of 1 proves that no other edition's window came up beside the right
        // one.
        EXPECT_EQ(windowsOnScene<OptionWindow>(), 1) << "only the edition's window, locale " << c.locale;
        // The window is taken off the scene before the next edition is tried. Left there, it would
        // make the base-class count 2 in the next round.
        if (auto* w = testsupport::findInRunningScene<OptionWindow>()) w->removeFromParent();
    }
}

struct ReviewCase {
    const char* id;
    const char* url;
};

class ReviewAddress : public CommandsTest, public ::testing::WithParamInterface<ReviewCase> {};

// The ID is free text that ends up inside a query string. In "a b&store_no=9#x" the space becomes
// %20, & becomes %26, = becomes %3D and # becomes %23, so the text stays one value and the
// store_no=1 that follows is the one that counts. Unescaped, the ID would add a second store_no
// and cut the rest off at the #.
TEST_P(ReviewAddress, EscapesThePlayersIdAsAQueryValue) {
    // The object lives on the stack until the test ends, so the service is there for the callback
    // and for the replies handled after it.
    AppDelegate app;  // the open-URL service
    ASSERT_NE(start(), nullptr);
    // The ID is set after the start and before the tap, so the address must be built from the
    // player's ID at the moment of the tap.
    PlayerUser::getInstance()->setID(GetParam().id);
    game->popupEvaluateCallback(nullptr);
    handleReplies();
    // The whole journal is compared with a list of one, so a second opened address fails the test
    // as much as a wrong one.
    EXPECT_EQ(gametest::journal("url"), std::vector<std::string>{GetParam().url});
    EXPECT_TRUE(sent.empty()) << "no game-server request";
}

INSTANTIATE_TEST_SUITE_P(
    Ids, ReviewAddress,
    ::testing::Values(
        ReviewCase{"player-1", "http://game.test/6_set_evaluate.php?user_id=player-1&store_no=1"},
        ReviewCase{"a b&store_no=9#x",
                   "http://game.test/6_set_evaluate.php?user_id=a%20b%26store_no%3D9%23x&store_no=1"},
        ReviewCase{"", "http://game.test/6_set_evaluate.php?user_id=&store_no=1"}));

// opens tells whether the dictionary's address may reach the open-URL service. When it is false
// the URL journal must stay empty.
struct CafeCase {
    const char* url;
    bool opens;
};

class CafeAddress : public CommandsTest, public ::testing::WithParamInterface<CafeCase> {};

// The address comes from the dictionary text, so its scheme is checked before it is opened. The
// rows accept https and an upper-case HTTP, which means that case must not matter, and refuse
// javascript: and market:.
TEST_P(CafeAddress, OpensOnlyAWebAddress) {
    AppDelegate app;  // the open-URL service
    const CafeCase& c = GetParam();
    // The edition and the dictionary text are both set before the start; the key belongs to the
    // free Korean edition, so the two go together.
    edition::set(edition::KoreaFree);
    writeDictionary({{"krfree_navercafe_url", c.url}});
    ASSERT_NE(start(), nullptr);
    game->naverCafeCallback(nullptr);
    EXPECT_EQ(gametest::journal("url"),
              c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    // The button sound is expected for refused addresses too, because it answers the tap and not
    // the outcome.
    EXPECT_EQ(buttonSounds(), 1);
}

INSTANTIATE_TEST_SUITE_P(Addresses, CafeAddress,
                         ::testing::Values(CafeCase{"https://cafe.test/shop", true},
                                           CafeCase{"HTTP://cafe.test", true},
                                           CafeCase{"javascript:alert(1)", false},
                                           CafeCase{"market://details?id=x", false}));

TEST_F(CommandsTest, CafeWithoutADictionaryTextOpensNothing) {
    AppDelegate app;  // the open-URL service
    ASSERT_NE(start(), nullptr);
    game->naverCafeCallback(nullptr);
    EXPECT_TRUE(gametest::journal("url").empty());
}

// ----- Edit-mode controls -----

MenuItemToggle* toggleAt(unsigned int index) {
    // Three items are added so that index 2 can be selected as well. The callbacks under test act
    // on 0 and 1, and index 2 stands for a state they must ignore. The items go in before the
    // selection, so the index refers to an item that exists.
    MenuItemToggle* toggle = MenuItemToggle::create();
    toggle->addSubItem(MenuItem::create());
    toggle->addSubItem(MenuItem::create());
    toggle->addSubItem(MenuItem::create());
    toggle->setSelectedIndex(index);
    return toggle;
}

// Index 0 or 1 becomes the edit type, also when it is set already, as in {0, 0, 0}. Index 2 keeps
// the old one: {1, 2, 1} stays at 1 and {0, 2, 0} stays at 0. Whether the flat view is left is
// checked at the end of the next test, which has objects to look at.
TEST_F(CommandsTest, LayerToggleSetsTheEditTypeAndLeavesTheFlatView) {
    // Edit type before, toggle index, edit type after.
    const int cases[][3] = {{1, 0, 0}, {0, 1, 1}, {0, 0, 0}, {1, 2, 1}, {0, 2, 0}};
    ASSERT_NE(start(), nullptr);
    addAreas(false);
    Area* farm = AreaManager::getInstance()->getCurrArea();
    for (const auto& c : cases) {
        farm->setEditType(c[0]);
        // The record is cleared in each round, so the sound count is 1 for every row and does not
        // grow with the loop.
        forget();
        game->selectMenuLayerSelectCallback(toggleAt(static_cast<unsigned int>(c[1])));
        EXPECT_EQ(farm->getEditType(), c[2]) << "from " << c[0] << " index " << c[1];
        EXPECT_EQ(buttonSounds(), 1);
    }
}

TEST_F(CommandsTest, ViewToggleShowsTheFlatViewOfTheEditType) {
    // The object rows and the armature are put in place before the scene starts and before objects
    // 740 and 304 are created from them.
    gametest::execDataSql(objecttest::schemaSql() + objecttest::rowSql({740, 74, 7}) +
                          objecttest::rowSql({304, 31, 3, 4}));
    objecttest::installArmature();
    ASSERT_NE(start(), nullptr);
    addAreas(false);
    Area* farm = AreaManager::getInstance()->getCurrArea();
    FixedObject* tile = FixedObject::create(740, 1, false, 0);
    FixedObject* building = FixedObject::create(304, 1, false, 0);
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(building, nullptr);
    farm->placeObjectWithTileCoord(tile, Vec2(2, 2));
    farm->placeObjectWithTileCoord(building, Vec2(8, 8));
    // The expectations below depend on one object being a tile and the other not. These two checks
    // stop the test early if the data rows no longer give that.
    ASSERT_TRUE(tile->isTile());
    ASSERT_FALSE(building->isTile());

    // A row gives the edit type and the toggle index, then what must be seen: whether each object
    // is visible and whether it is drawn flat. A hidden object is expected not to be flat either.
    struct Case {
        int editType;
        unsigned int index;
        bool tileShown, tileFlat, buildingShown, buildingFlat;
    };
    const Case cases[] = {
        {0, 1, false, false, true, true},  // edit type 0: the tiles hidden, the rest as footprints
        {1, 1, true, true, false, false},  // edit type 1: the tiles flat, the rest hidden
        {0, 0, true, false, true, false},  // index 0 leaves the flat view
        {1, 2, false, false, true, true},  // any other index changes nothing
    };
    for (const Case& c : cases) {
        // Each row starts out of the flat view, so nothing carries over from the row before. The
        // index 2 row is then put into the flat view of edit type 0 and its edit type is set to 1.
        // The toggle must change nothing, so the tile stays hidden and the building flat;
        // redrawing for type 1 would show the opposite.
        farm->hideFlat();
        if (c.index == 2) farm->showFlat(0);
        farm->setEditType(c.editType);
        forget();
        game->selectMenuViewTypeSelectCallback(toggleAt(c.index));
        EXPECT_EQ(tile->isVisible(), c.tileShown) << c.editType << "/" << c.index;
        EXPECT_EQ(tile->isFlatShown(), c.tileFlat) << c.editType << "/" << c.index;
        EXPECT_EQ(building->isVisible(), c.buildingShown) << c.editType << "/" << c.index;
        EXPECT_EQ(building->isFlatShown(), c.buildingFlat) << c.editType << "/" << c.index;
        // The view toggle must read the edit type without changing it, unlike the layer toggle.
        EXPECT_EQ(farm->getEditType(), c.editType);
        EXPECT_EQ(buttonSounds(), 1);
    }

    // The layer toggle leaves the flat view for both edit types; another index keeps it.
    for (unsigned int index : {0u, 1u, 2u}) {
        // Every round enters the flat view again, which hides the tile and shows the building as a
        // footprint. Without this the second round would start with the flat view already left by
        // the first.
        farm->showFlat(0);
        game->selectMenuLayerSelectCallback(toggleAt(index));
        // Indexes 0 and 1 leave the flat view, so the tile shows again and the footprint goes.
        // Index 2 is ignored, so both stay as showFlat(0) made them.
        const bool left = index != 2;
        EXPECT_EQ(tile->isVisible(), left) << index;
        EXPECT_EQ(building->isFlatShown(), !left) << index;
    }
}

// Three different return commands lead back to the normal state. Each round enters the select menu
// first, so each return is tried from the same state and none passes just because the scene was
// already normal.
TEST_F(CommandsTest, EditCommandAndReturnsMoveThePlayState) {
    ASSERT_NE(start(), nullptr);
    addAreas(false);
    const Command returns[] = {[](UserGame* g) { g->selectMenuReturnCallback(nullptr); },
                               [](UserGame* g) { g->editMenuReturnCallback(nullptr); },
                               [](UserGame* g) { g->insertMenuReturnCallback(nullptr); }};
    for (Command back : returns) {
        game->menuEditCallback(nullptr);
        EXPECT_EQ(game->getState(), UserGame::kStateSelectMenu);
        // The edit command's own effects are dropped here, so the single sound counted below is
        // the one of the return.
        forget();
        back(game);
        EXPECT_EQ(game->getState(), UserGame::kStateNormal);
        EXPECT_EQ(buttonSounds(), 1);
    }
}

TEST_F(CommandsTest, ProfileOpensThePlayersOwnInfo) {
    ASSERT_NE(start(), nullptr);
    game->profileCallback(nullptr);
    EXPECT_EQ(onScene<InfoLayer>(), 1);
    EXPECT_EQ(buttonSounds(), 1);
}

// ----- Mission icons -----

struct IconCase {
    const char* name;
    // Unlike Command, these callbacks need a sender, because they read the mission number from the
    // tag of the tapped icon.
    void (*command)(UserGame*, Ref*);
    int tag;
    // In the table a state of 0 means not started and goes with a start request; the other states
    // used, 1, 2 and 5, must not send one.
    int state;
    const char* script;  // the request sent (a start, or the opened window's query), "" for none
    const char* window;  // the window opened, "" for none
};

class MissionIcons : public CommandsTest, public ::testing::WithParamInterface<IconCase> {};

// The same state is given to a mission in all four managers, and the tag picks the one the icon
// belongs to. The numbers 7, 8, 9 and 3 differ, so a callback that asked the wrong manager would
// not find its mission.
TEST_P(MissionIcons, StartAMissionNotStartedAndOtherwiseOpenItsWindow) {
    const IconCase& c = GetParam();
    gametest::execDataSql(scenetest::dailyMissionSql({9}));
    ASSERT_NE(start(), nullptr);
    LevelMissionManager::getInstance()->addMission(LevelMission::create(7, c.state, 0, 0));
    EventMissionManager::getInstance()->addMission(EventMission::create(8, c.state, 0, 0, 0, "", ""));
    DailyMissionManager::getInstance()->addMission(DailyMission::create(9, c.state, 0, 0));
    JpEventMissionManager::getInstance()->addMission(
        JpEventMission::create(3, 12, c.state, 0, 0, 1700000500));
    MenuItem* icon = MenuItem::create();
    icon->setTag(c.tag);
    // A start refused silently, so only the icon's own effect is seen.
    if (*c.script) replies[c.script] = parse(R"({"result":"905"})");

    c.command(game, icon);

    EXPECT_EQ(buttonSounds(), 1);
    if (*c.script) {
        // The size is checked with a fatal check first, since reading sent[0] from an empty list
        // would be undefined. It also rules out a second request next to the expected one.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].script, c.script);
    } else {
        EXPECT_TRUE(sent.empty());
    }
    // The seam's trail and the trail of built windows are joined and compared as one text, so a
    // row does not need to say which of the two records its window, and an extra window in either
    // fails it.
    EXPECT_EQ(seamTrail() + windowTrail(), c.window);
}

// The rows come in pairs of a new and a started mission for the level, event and daily icons; the
// event icon of the Japanese edition has a new one and two later states.
INSTANTIATE_TEST_SUITE_P(
    States, MissionIcons,
    ::testing::Values(
        IconCase{"LevelNew", [](UserGame* g, Ref* icon) { g->levelMissionIconCallback(icon); }, 7, 0,
                 "9_level_start.php", ""},
        // The level window is built; quest 7 has no data row, so none opens.
        IconCase{"LevelStarted", [](UserGame* g, Ref* icon) { g->levelMissionIconCallback(icon); }, 7, 1, "",
                 ""},
        IconCase{"EventNew", [](UserGame* g, Ref* icon) { g->eventMissionIconCallback(icon); }, 8, 0,
                 "9_event_start.php", ""},
        // A started mission's window queries its progress as it opens.
        IconCase{"EventStarted", [](UserGame* g, Ref* icon) { g->eventMissionIconCallback(icon); }, 8, 2,
                 "9_event_quest.php", "EventMissionDescLayer(8);"},
        IconCase{"DailyNew", [](UserGame* g, Ref* icon) { g->dailyMissionIconCallback(icon); }, 9, 0,
                 "9_daily_start.php", ""},
        IconCase{"DailyStarted", [](UserGame* g, Ref* icon) { g->dailyMissionIconCallback(icon); }, 9, 1,
                 "9_daily_quest.php", "DailyMissionDescLayer(9);"},
        IconCase{"JpNew", [](UserGame* g, Ref* icon) { g->jpEventMissionIconCallback(icon); }, 3, 0,
                 "51_event_quest_start.php", ""},
        // The Japanese-event windows are built; quest 12 has no main record, so none opens.
        IconCase{"JpPassed", [](UserGame* g, Ref* icon) { g->jpEventMissionIconCallback(icon); }, 3, 5, "",
                 ""},
        IconCase{"JpStarted", [](UserGame* g, Ref* icon) { g->jpEventMissionIconCallback(icon); }, 3, 2, "",
                 ""}),
    [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

// The icon carries just the event number 3 in its tag. The quest number 12 has to come from the
// mission that the manager finds under that number, so the request shows that the lookup took
// place.
TEST_F(CommandsTest, JpQuestIconStartsWithBothNumbers) {
    ASSERT_NE(start(), nullptr);
    JpEventMissionManager::getInstance()->addMission(JpEventMission::create(3, 12, 0, 0, 0, 0));
    MenuItem* icon = MenuItem::create();
    icon->setTag(3);
    game->jpEventMissionIconCallback(icon);
    ASSERT_NE(lastSent("51_event_quest_start.php"), nullptr);
    // Both numbers are expected as JSON integers, not as strings.
    EXPECT_EQ(lastSent("51_event_quest_start.php")->body["event_no"], Json::Value(3));
    EXPECT_EQ(lastSent("51_event_quest_start.php")->body["quest_no"], Json::Value(12));
}

// No mission is added, so tag 44 matches nothing. The callbacks must note the broken assumption in
// the assert journal and return without a request or a window, not go on with a null mission.
TEST_F(CommandsTest, MissionIconWithoutItsMissionDoesNothing) {
    ASSERT_NE(start(), nullptr);
    MenuItem* icon = MenuItem::create();
    icon->setTag(44);
    game->levelMissionIconCallback(icon);
    game->dailyMissionIconCallback(icon);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(seamTrail(), "");
    EXPECT_EQ(gametest::journal("assert").empty(), false) << "a broken invariant is logged";
}

}  // namespace
