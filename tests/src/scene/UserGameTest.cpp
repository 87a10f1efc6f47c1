// The own shop: its build (HUD places and seams, the login start by the process-wide flag), the play
// states, the area switch, the buddy list, the factory info and the part-timer messages.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "base/ui/Bar.h"
#include "base/ui/PreLoadingLayer.h"
#include "base/util/Edition.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/LogoutManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/buddy/BuddyMenuBar.h"
#include "game/ui/main/BonusEventsBar.h"
#include "game/ui/main/GameMenuBar.h"
#include "game/ui/main/JpEventsBar.h"
#include "game/ui/main/PlayerMaterialBar.h"
#include "game/ui/main/PlayerProfileBar.h"
#include "game/ui/main/PlayerStatusBars.h"
#include "game/ui/main/ShopEventsBar.h"
#include "game/ui/manito/ManitoLayer.h"
#include "game/ui/mission/MissionMenu.h"
#include "game/ui/mission/MissionMenuDaily.h"
#include "game/ui/popup/AlbaCanceledPopupLayer.h"
#include "game/ui/popup/AlbaCompletedPopupLayer.h"
#include "game/ui/popup/AlbaRejectedPopupLayer.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/ui/shop/AreaShop.h"
#include "scene/UserGame.h"
#include "src/game/object/ObjectTestSupport.h"
#include "src/platform/PlatformTestUtil.h"
#include "src/support/Pictures.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using scenetest::SceneTest;

namespace {

// Builds an own shop in the test scene and checks it from outside: the places of its HUD nodes,
// the requests it sends and the popups it opens. A test sets the edition, sprite frames, tables
// and login flags first, calls start(), and only then touches game or adds areas, because the
// areas are created with the game they belong to. Server traffic runs through the base fixture:
// replies maps a request name to its answer, sent and sentCount() show what went out, and
// TestDriver::step() comes before the effects of a reply are read. PlayerUser, AreaManager and
// UserGameFlags are singletons, so two shops built in one test share them.
class UserGameTest : public SceneTest {
protected:
    // A new own shop whose login chain waits: the before-login reply (unless the test sets one) is
    // not answered (its box is left out of the popups counted), so the frame is tested without a
    // shop built over it.
    UserGame* start() {
        const bool waiting = !replies.count("4_before_login.php");
        if (waiting) replies["4_before_login.php"] = Json::Value(Json::objectValue);
        Scene* scene = UserGame::createScene();
        runAndSetUp(scene);
        // Clears after the scene has been set up, so that popupsShown() in the tests counts only
        // what happens after start().
        if (waiting) engine::Journal::instance().clear("popup");
        // Searched from the new scene, not the running one, so a second start() in the same test
        // makes game point to the newer shop.
        game = findNode<UserGame>(scene);
        return game;
    }
    template <class T>
    static T* findNode(Node* parent) {
        return testsupport::findNode<T>(parent);
    }
    // Flat frames for the profile card and the buddy panel's toggle (these tests load no sheets),
    // held by the test: the own shop's armature clear drops the frames no node uses.
    void addCardAndPanelFrames() {
        // One row per picture: the cache name the shop looks it up by, and the size in pixels that
        // the flat texture and the frame's rectangle both use.
        const struct {
            const char* name;
            int w, h;
        } frames[] = {{"profilebar_table.png", 230, 300},
                      {"buddymenu_btn.png", 220, 150},
                      {"buddymenu_btn_p.png", 220, 150}};
        for (const auto& f : frames) {
            SpriteFrame* frame =
                SpriteFrame::createWithTexture(testsupport::makeTexture(f.w, f.h, Color4B::WHITE),
                                               Rect(0, 0, static_cast<float>(f.w), static_cast<float>(f.h)));
            // The cache alone would not keep the frame through the build that follows, so the
            // reference is taken before the frame is registered.
            heldFrames.pushBack(frame);
            SpriteFrameCache::getInstance()->addSpriteFrame(frame, f.name);
        }
    }
    // A member and not a local of addCardAndPanelFrames(), because start() runs after that method
    // has returned and the frames must still be referenced then.
    Vector<SpriteFrame*> heldFrames;
    // Searches two levels only: the menus directly under the main menu layer, then the items
    // directly under each menu. The first item of that name wins. A null result means the button
    // was not built, which the edition cases use as their answer, so it is no error here. Needs
    // start() first, as it reads game.
    Node* freeButton(const std::string& name) const {
        for (Node* child : game->getMainMenuLayer()->getChildren())
            if (dynamic_cast<Menu*>(child))
                for (Node* item : child->getChildren())
                    if (item->getName() == name) return item;
        return nullptr;
    }
    // Creates the farm for the current game and registers it without making it the current area; a
    // test that wants it shown calls setCurrArea() itself. Call it after start(), as game is
    // passed on.
    FarmArea* addFarm() {
        FarmArea* farm = FarmArea::create(game, 1, 1, 101, 0);
        AreaManager::getInstance()->addArea(farm);
        return farm;
    }
    // The store counterpart of addFarm(), also registered but not shown. Requests for this store
    // carry area_no 2, which the area switch and factory info tests compare, so a change of its
    // numbers has to be followed there.
    StoreArea* addStore() {
        StoreArea* store = StoreArea::create(game, 2, 1, 201, 0);
        AreaManager::getInstance()->addArea(store);
        return store;
    }
    // Set by start() and null before it. A plain pointer that keeps nothing alive, and after a
    // second start() it no longer refers to the first shop.
    UserGame* game = nullptr;
};

TEST_F(UserGameTest, BuildsBehindTheLoadingLayerAndPlacesTheTopRow) {
    // Has to come before start(): the profile card and the buddy panel are built together with the
    // scene and find their pictures by name in the cache.
    addCardAndPanelFrames();
    ASSERT_NE(start(), nullptr);
    ASSERT_NE(game->getLoadingLayer(), nullptr);
    EXPECT_EQ(game->getLoadingLayer()->getLocalZOrder(), 10000);
    const Size win = Director::getInstance()->getWinSize();
    ASSERT_NE(game->getRubyBar(), nullptr);
    ASSERT_NE(game->getGoldBar(), nullptr);
    EXPECT_EQ(game->getRubyBar()->getParent(), game->getHudLayer());
    // The row is laid out from the right edge inwards. The ruby bar is anchored at its right
    // middle, so its right edge stays 12 from the window's edge whatever its width. Every further
    // bar is placed from the one to its right, by that bar's width plus 58: with a ruby bar 200
    // wide, the gold bar's x is 12 + 200 + 58 = 270 left of the window's edge.
    EXPECT_FLOAT_EQ(game->getRubyBar()->getPositionX(), win.width - 12);
    EXPECT_FLOAT_EQ(game->getRubyBar()->getPositionY(), win.height - 41);
    EXPECT_EQ(game->getRubyBar()->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_RIGHT);
    EXPECT_FLOAT_EQ(game->getGoldBar()->getPositionX(),
                    game->getRubyBar()->getPositionX() - (game->getRubyBar()->getContentSize().width + 58));
    PlayerHeartBar* heart = findNode<PlayerHeartBar>(game->getHudLayer());
    ASSERT_NE(heart, nullptr);
    EXPECT_FLOAT_EQ(heart->getPositionX(),
                    game->getGoldBar()->getPositionX() - (game->getGoldBar()->getContentSize().width + 58));
    ASSERT_NE(game->getXpBar(), nullptr);
    EXPECT_EQ(game->getXpBar()->getPosition(), Vec2(259, win.height - 41));
    EXPECT_EQ(game->getXpBar()->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_LEFT);
    // The purity and popularity bars share the place under the experience bar; popularity starts hidden.
    ASSERT_NE(game->getPurifyBar(), nullptr);
    ASSERT_NE(game->getPopularBar(), nullptr);
    // The casts give both entries one type, which the braced list needs: the two getters return
    // different bar classes.
    for (Node* bar : {static_cast<Node*>(game->getPurifyBar()), static_cast<Node*>(game->getPopularBar())}) {
        EXPECT_EQ(bar->getParent(), game->getHudLayer());
        EXPECT_EQ(bar->getPosition(), Vec2(259, win.height - 118));
        EXPECT_EQ(bar->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_LEFT);
    }
    // Both bars stand at the same point, so just one of them may be visible at a time.
    EXPECT_TRUE(game->getPurifyBar()->isVisible());
    EXPECT_FALSE(game->getPopularBar()->isVisible());
    // The scene builds the rest of the HUD too: the material bar left of the heart bar with its
    // panel, the game menu over the window.
    PlayerMaterialBar* material = game->getMaterialBar();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->getParent(), game->getHudLayer());
    EXPECT_EQ(material->getAnchorPoint(), Vec2::ANCHOR_MIDDLE_RIGHT);
    // The same step once more, now from the heart bar. The heart bar is looked up by type above,
    // and its x and width decide where the material bar goes.
    EXPECT_FLOAT_EQ(material->getPositionX(), heart->getPositionX() - (heart->getContentSize().width + 58));
    EXPECT_FLOAT_EQ(material->getPositionY(), win.height - 41);
    EXPECT_NE(material->getPanel(), nullptr);
    ASSERT_NE(game->getGameMenuBar(), nullptr);
    EXPECT_EQ(game->getGameMenuBar()->getParent(), game->getMainMenuLayer());
    EXPECT_EQ(game->getGameMenuBar()->getPosition(), Vec2::ZERO);
    // The profile card hangs from the top-left corner with an empty nickname and "L0" until the
    // player model reports.
    PlayerProfileBar* profile = game->getProfileBar();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getParent(), game->getHudLayer());
    EXPECT_EQ(profile->getAnchorPoint(), Vec2::ANCHOR_TOP_LEFT);
    // With the top-left anchor this puts the card's corner outside the window, 13 beyond the left
    // edge and 47 above the top, so the outer margin of the card's picture is cut off.
    EXPECT_EQ(profile->getPosition(), Vec2(-13, win.height + 47));
    ASSERT_NE(profile->getNickNameLabel(), nullptr);
    EXPECT_EQ(profile->getNickNameLabel()->getString(), "");
    // The level's bitmap font is not in this test's tree; the card's own tests read "L0".
    if (profile->getLevelLabel()) {
        EXPECT_EQ(profile->getLevelLabel()->getString(), "L0");
    }
    ASSERT_NE(game->getMissionMenu(), nullptr);
    EXPECT_EQ(game->getMissionMenu()->getParent(), game->getMainMenuLayer());
    EXPECT_NE(findNode<MissionMenuDaily>(game->getMainMenuLayer()), nullptr);
    // The event bars stand in a column 131 left of the right edge, 456, 611 and 766 below the top.
    const std::pair<Node*, float> eventBars[] = {{findNode<ShopEventsBar>(game->getMainMenuLayer()), 456},
                                                 {findNode<JpEventsBar>(game->getMainMenuLayer()), 611},
                                                 {findNode<BonusEventsBar>(game->getMainMenuLayer()), 766}};
    // The second value is the distance from the top and also the failure text, so a missing bar is
    // named by its place. The column steps evenly: 456 + 155 = 611, 611 + 155 = 766.
    for (const auto& bar : eventBars) {
        ASSERT_NE(bar.first, nullptr) << bar.second;
        EXPECT_EQ(bar.first->getPosition(), Vec2(win.width - 131, win.height - bar.second));
        EXPECT_EQ(bar.first->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    }
}

// The gold and heart bars stand left of the bars to their right by those bars' widths: a wider ruby
// bar frame moves both by what it gained.
TEST_F(UserGameTest, AWiderRubyBarMovesTheGoldAndHeartBarsLeft) {
    // Held by the test: the own shop's armature clear drops the frames no node uses.
    Vector<SpriteFrame*> held;
    // Registers a ruby bar picture of the given width, always under the same name, so the next
    // shop built takes the newest one. The height stays 70, which leaves the width as the sole
    // difference between the two builds.
    auto rubyFrame = [&held](int width) {
        SpriteFrame* frame = SpriteFrame::createWithTexture(
            testsupport::makeTexture(width, 70, Color4B::WHITE), Rect(0, 0, static_cast<float>(width), 70));
        held.pushBack(frame);
        SpriteFrameCache::getInstance()->addSpriteFrame(frame, "basebar_table_ruby.png");
    };
    rubyFrame(200);
    ASSERT_NE(start(), nullptr);
    EXPECT_FLOAT_EQ(game->getRubyBar()->getContentSize().width, 200);
    // The positions are copied as numbers, because start() below moves game to another shop and
    // the bars of this one can no longer be reached through it.
    const float goldX = game->getGoldBar()->getPositionX();
    PlayerHeartBar* heart = findNode<PlayerHeartBar>(game->getHudLayer());
    ASSERT_NE(heart, nullptr);
    const float heartX = heart->getPositionX();

    // The frame is replaced before the second build; a shop that already stands has its places
    // worked out and is not asked again.
    rubyFrame(320);
    ASSERT_NE(start(), nullptr);
    EXPECT_FLOAT_EQ(game->getRubyBar()->getContentSize().width, 320);
    EXPECT_FLOAT_EQ(game->getRubyBar()->getPositionX(), Director::getInstance()->getWinSize().width - 12);
    // The ruby bar gained 320 - 200 = 120. Its right edge stays in place, so the gold bar moves
    // 120 left, and the heart bar follows by the same 120 since the gold bar's own width did not
    // change.
    EXPECT_FLOAT_EQ(game->getGoldBar()->getPositionX(), goldX - 120);
    heart = findNode<PlayerHeartBar>(game->getHudLayer());
    ASSERT_NE(heart, nullptr);
    EXPECT_FLOAT_EQ(heart->getPositionX(), heartX - 120);
}

// One edition and the free buttons expected in it. name becomes the suffix of the test's name,
// locale goes to edition::set(), and the three flags say whether the capture, board and cafe
// buttons must exist.
struct ButtonCase {
    const char* name;
    int locale;
    const char* cafeUrl;
    bool capture, board, cafe;
};

class FreeButtons : public UserGameTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(FreeButtons, FollowTheEdition) {
    const ButtonCase& c = GetParam();
    // The edition and the dictionary are set before start(), as the buttons are chosen while the
    // scene is built.
    edition::set(c.locale);
    // Looks at the first character, so the dictionary is written only for a case that brings a
    // URL.
    if (*c.cafeUrl) {
        writeDictionary({{"krfree_navercafe_url", c.cafeUrl}});
    }
    ASSERT_NE(start(), nullptr);
    const float h = Director::getInstance()->getWinSize().height;
    // The manage button is expected in each edition and serves as the fixed point of the column:
    // the board button has the same x and stands 279 - 197 = 82 below it.
    Node* manage = freeButton("main_btn_manageinfo");
    ASSERT_NE(manage, nullptr);
    EXPECT_EQ(manage->getPosition(), Vec2(293, h - 197));
    // Compares presence with the flag, so a button that appears in the wrong edition fails just
    // like one that is missing.
    EXPECT_EQ(freeButton("main_btn_capture") != nullptr, c.capture);
    EXPECT_EQ(freeButton("main_btn_rakuten"), nullptr) << "no rakuten frame loaded";
    EXPECT_EQ(freeButton("main_btn_board") != nullptr, c.board);
    if (c.board) {
        EXPECT_EQ(freeButton("main_btn_board")->getPosition(), Vec2(293, h - 279));
    }
    EXPECT_EQ(freeButton("main_btn_navercafe") != nullptr, c.cafe);
}

// Capture and board belong to locale 2 alone. Locale 4 comes twice, because there the cafe button
// depends on the URL as well as on the edition. The lambda names each test after its row; such
// names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editions, FreeButtons,
                         ::testing::Values(ButtonCase{"Korea", 1, "", false, false, false},
                                           ButtonCase{"Japan", 2, "", true, true, false},
                                           ButtonCase{"Global", 3, "", false, false, false},
                                           ButtonCase{"KoreaFreeNoCafe", 4, "", false, false, false},
                                           ButtonCase{"KoreaFreeCafe", 4, "http://cafe", false, false, true}),
                         [](const ::testing::TestParamInfo<ButtonCase>& i) {
                             return std::string(i.param.name);
                         });

// Three builds in one test, told apart by the process-wide beforeLogin flag. The first finds it
// down, clears the player and leaves it up; the second finds it up and leaves the player alone;
// the logout takes it down, so the third acts like the first. The id shown by the buddy list layer
// tells whether the player survived the build.
TEST_F(UserGameTest, TheFirstBuildClearsThePlayerALaterOneKeepsItAndALogoutStartsOver) {
    addCardAndPanelFrames();
    PlayerUser::getInstance()->setID("player-1");
    ASSERT_NE(start(), nullptr);
    EXPECT_TRUE(UserGameFlags::getInstance()->beforeLogin) << "the before-login request went out";
    ASSERT_NE(game->getBuddyMenuBar(), nullptr);
    EXPECT_EQ(game->getBuddyMenuBar()->getListLayer()->getId(), "")
        << "the player model was cleared: no id yet";

    // Set again because the first build wiped it; without this the second build would have nothing
    // to keep.
    PlayerUser::getInstance()->setID("player-1");
    ASSERT_NE(start(), nullptr);
    ASSERT_NE(game->getBuddyMenuBar(), nullptr);
    EXPECT_EQ(game->getBuddyMenuBar()->getListLayer()->getId(), "player-1")
        << "a second scene keeps the player";

    // Raised by hand, so that finding it down after the logout shows that the logout reset it.
    UserGameFlags::getInstance()->firstEntry = true;
    LogoutManager::getInstance()->notifyLogout();
    EXPECT_FALSE(UserGameFlags::getInstance()->beforeLogin);
    EXPECT_FALSE(UserGameFlags::getInstance()->firstEntry);
    ASSERT_NE(start(), nullptr);
    ASSERT_NE(game->getBuddyMenuBar(), nullptr);
    EXPECT_EQ(game->getBuddyMenuBar()->getListLayer()->getId(), "")
        << "after a logout the player is cleared again";
}

// A play state and what the shop must look like in it. mainMenu is the visibility of the main menu
// layer, and guestsIn is whether the current store still lets guests enter.
struct StateCase {
    int state;
    bool mainMenu;
    size_t controls;  // children of the state-menu layer
    bool balloonsLimited;
    bool guestsIn;
};

class PlayStates : public UserGameTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(PlayStates, SetTheControlsOfTheState) {
    const StateCase& c = GetParam();
    ASSERT_NE(start(), nullptr);
    areatest::addFrame("gamestate_edit_descbar.png");  // after the setup's purge of unused frames
    StoreArea* store = addStore();
    // The store has to be the current area before the state changes, because the guest switch is
    // read from this store afterwards.
    AreaManager::getInstance()->setCurrArea(store);
    game->setState(c.state);
    EXPECT_EQ(game->getState(), c.state);
    EXPECT_EQ(game->getMainMenuLayer()->isVisible(), c.mainMenu);
    EXPECT_EQ(game->getStateMenuLayer()->getChildrenCount(), c.controls);
    EXPECT_EQ(store->getIsGuestInsertEnable(), c.guestsIn);
    // Back to normal play lets guests in again.
    game->setState(0);
    EXPECT_TRUE(store->getIsGuestInsertEnable());
    EXPECT_EQ(game->getStateMenuLayer()->getChildrenCount(), 0u);
}

// State 0 is the one row with the main menu shown and guests let in. State 7 hides the menu and
// stops the guests like the others but adds no controls of its own, so an empty state layer does
// not by itself mean normal play.
INSTANTIATE_TEST_SUITE_P(States, PlayStates,
                         ::testing::Values(StateCase{0, true, 0, false, true},
                                           StateCase{1, false, 1, true, false},
                                           // The edit menu bar and its description bar.
                                           StateCase{2, false, 2, true, false},
                                           StateCase{3, false, 1, true, false},
                                           StateCase{7, false, 0, true, false}));

// The counts add up over the whole test: the farm gives 0 award requests and 1 factory request,
// the store after it 1 and 2. They are read straight after setCurrArea() with no step between, so
// the requests must go out within that call.
TEST_F(UserGameTest, TheFirstAreaSendsNoAwardASwitchSendsItWhileNotCompleted) {
    ASSERT_NE(start(), nullptr);
    FarmArea* farm = addFarm();
    StoreArea* store = addStore();
    AreaManager::getInstance()->setCurrArea(farm);
    EXPECT_EQ(sentCount("9_award_complete.php"), 0) << "the first area is no switch";
    EXPECT_EQ(sentCount("4_factory_info.php"), 1) << "every area shown asks for its factory info";
    AreaManager::getInstance()->setCurrArea(store);
    EXPECT_EQ(sentCount("9_award_complete.php"), 1);
    EXPECT_EQ(sentCount("4_factory_info.php"), 2);
    // Reads the newest request, which must name the store just shown and not the farm that was
    // left.
    EXPECT_EQ(sent.back().body["area_no"].asInt(), 2);
}

TEST_F(UserGameTest, AStoreWithoutADoorWarnsThatGuestsAreBlockedAFarmDoesNot) {
    ASSERT_NE(start(), nullptr);
    FarmArea* farm = addFarm();
    StoreArea* store = addStore();
    AreaManager::getInstance()->setCurrArea(store);
    ASSERT_NE(game->getWarningGuestBlocked(), nullptr);
    EXPECT_EQ(game->getWarningGuestBlocked()->getParent(), game);
    // The warning already stands from the area switch; asking for it again must not hang it under
    // the game a second time. The loop below adds a comparison, which counts as 0 or 1 for each
    // child.
    game->showWarningGuestBlocked();
    int panels = 0;
    for (Node* child : game->getChildren()) panels += child == game->getWarningGuestBlocked();
    EXPECT_EQ(panels, 1);
    AreaManager::getInstance()->setCurrArea(farm);
    EXPECT_EQ(game->getWarningGuestBlocked(), nullptr);
    // Hiding with no warning up has to be harmless: the pointer is already null after the switch
    // to the farm and must stay so.
    game->hideWarningGuestBlocked();
    EXPECT_EQ(game->getWarningGuestBlocked(), nullptr);
}

// With a door: its front free and no sell stand, no warning; its way in taken by a blocking
// object, the warning.
TEST_F(UserGameTest, AStoreWithADoorWarnsOnlyWhileTheDoorIsBlocked) {
    ASSERT_NE(start(), nullptr);
    FarmArea* farm = addFarm();
    StoreArea* store = addStore();
    FixedObject* door = FixedObject::create(82, 82, 10, 1, 1, false);
    door->setDirection(3);
    store->placeObjectWithTileCoord(door, Vec2(11, 3));
    // The objects are placed first and the area refreshed after, as the store's door and the
    // door's blocked state are read from the refreshed area. The two ASSERT lines check this
    // setup, so a later failure points at the warning and not at the door.
    store->refreshArea();
    ASSERT_EQ(store->getDoor(), door);
    ASSERT_FALSE(door->getIsBlocked());
    AreaManager::getInstance()->setCurrArea(store);
    EXPECT_EQ(game->getWarningGuestBlocked(), nullptr) << "a free door and no sell stand";

    // Goes over to the farm while the store is changed, so that the setCurrArea(store) below is a
    // real switch and the warning is decided anew.
    AreaManager::getInstance()->setCurrArea(farm);
    FixedObject* crate = FixedObject::create(31, 31, 8, 1, 1, true);
    // The tile is asked from the store, not written as a number, so the crate stays in front of
    // the door if the door's place or direction in this test is changed.
    store->placeObjectWithTileCoord(crate, store->getDoorFrontTile1());
    store->refreshArea();
    ASSERT_TRUE(door->getIsBlocked());
    AreaManager::getInstance()->setCurrArea(store);
    EXPECT_NE(game->getWarningGuestBlocked(), nullptr) << "the door's way in is taken";
}

TEST_F(UserGameTest, BackKeyFoldsNothingWithoutAPanelAndShowsTheExitBox) {
    ASSERT_NE(start(), nullptr);
    // The loading layer is taken away first, so the key is tried as in play and not during
    // loading. The handler gets a null event, so it may not rely on one on this path.
    game->hideLoadingLayer();
    game->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    TestDriver::step();
    EXPECT_EQ(popupsShown(5001), 1);
}

// ----- Buddy list, factory info, part-timer messages -----

TEST_F(UserGameTest, BuddyListPutsThePromotionShopsFirstThenAsksForTheMessages) {
    // The promotion row carries neither a type nor a visit field, yet it must come out with user
    // type 8 and as visited, so those values are set by the client. In the buddy row the numbers
    // come as strings, and an alba of -1 has to read as no part-timer.
    ASSERT_NE(start(), nullptr);
    replies["7_buddy_list.php"] = parse(R"({"result":"0",
        "promotion":[{"id":"promo-1","nick":"Promo","level":"9","help":"2","alba":"0","photo_time":"77"}],
        "buddy_list":[{"id":"b-1","nick":"Bee","type":"1","level":"12","relation":"3","point":"40",
                       "login_time":"0","visit":"1","help":"0","alba":"-1","minigame":"1","photo_time":"5"}]})");
    game->sendDataBuddyList();
    TestDriver::step();
    const auto& list = BuddyManager::getInstance()->getList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->getId(), "promo-1");
    EXPECT_EQ(list[0]->getUserType(), 8);
    EXPECT_TRUE(list[0]->getIsHelp());
    EXPECT_TRUE(list[0]->getIsVisit());
    EXPECT_EQ(list[1]->getId(), "b-1");
    EXPECT_FALSE(list[1]->getIsAlba());
    EXPECT_TRUE(list[1]->getIsMini());
    EXPECT_EQ(list[1]->getLoginTime(), 0) << "0 stays 0";
    EXPECT_EQ(sentCount("5_msg_alba.php"), 1);

    // The second round fails with code 3. The part-timer reply is set to a good result, so the one
    // popup with code 3 can only come from the buddy list.
    replies["7_buddy_list.php"] = parse(R"({"result":"3"})");
    replies["5_msg_alba.php"] = parse(R"({"result":"0"})");
    game->sendDataBuddyList();
    TestDriver::step();
    EXPECT_EQ(BuddyManager::getInstance()->getList().size(), 2u) << "the old list stays";
    EXPECT_EQ(popupsShown(3), 1);
    EXPECT_EQ(sentCount("5_msg_alba.php"), 2) << "the messages follow whatever the reply said";
}

TEST_F(UserGameTest, FactoryInfoShowsTheRefreshBarForAnObjectNotOnTheArea) {
    // Four replies run against one store, and the order matters: the first three must leave the
    // refresh bar hidden, and only the last may show it. A case added after the last one could not
    // tell whether it raised the bar itself.
    ASSERT_NE(start(), nullptr);
    StoreArea* store = addStore();
    FixedObject* keep = FixedObject::create(610001, 61, 1, 1, 1, false);
    store->placeObjectWithTileCoord(keep, Vec2(3, 4));
    AreaManager::getInstance()->setCurrArea(store);
    // A keep with that number on its tile: not a cook station, nothing changes, no bar.
    replies["4_factory_info.php"] =
        parse(R"({"result":"0","area_no":"2","store_factory":[{"x_no":"3","y_no":"4","obj_no":"610001"}]})");
    game->sendDataFactoryInfo("player-1", store);
    TestDriver::step();
    EXPECT_FALSE(game->getRefreshBar()->isVisible());
    // A farm list on a store is not read.
    replies["4_factory_info.php"] =
        parse(R"({"result":"0","area_no":"2","farm_factory":[{"x_no":"9","y_no":"9","obj_no":"1"}]})");
    // Nothing stands on tile 9, 9, so this entry would bring up the bar if the list were read. The
    // failed reply further down uses the same entry for the same reason.
    game->sendDataFactoryInfo("player-1", store);
    TestDriver::step();
    EXPECT_FALSE(game->getRefreshBar()->isVisible());
    // A failed reply changes nothing.
    replies["4_factory_info.php"] =
        parse(R"({"result":"3","area_no":"2","store_factory":[{"x_no":"9","y_no":"9","obj_no":"1"}]})");
    game->sendDataFactoryInfo("player-1", store);
    TestDriver::step();
    EXPECT_FALSE(game->getRefreshBar()->isVisible());
    // An entry where no object of that number stands.
    replies["4_factory_info.php"] = parse(
        R"({"result":"0","area_no":"2","store_factory":[{"x_no":"3","y_no":"4","obj_no":"610001"},{"x_no":"9","y_no":"9","obj_no":"1"}]})");
    // The first entry matches the keep on tile 3, 4 and the second matches nothing, so a single
    // mismatch in the list is enough to show the bar.
    game->sendDataFactoryInfo("player-1", store);
    TestDriver::step();
    EXPECT_TRUE(game->getRefreshBar()->isVisible());
    EXPECT_EQ(sent.back().body["user_id"].asString(), "player-1");
    EXPECT_EQ(sent.back().body["area_no"].asInt(), 2);
}

TEST_F(UserGameTest, PartTimerMessagesOpenTheirNoticesAndPayTheFinishedJobs) {
    // The station object the notices show.
    gametest::execDataSql(
        objecttest::objectTablesSql() +
        "INSERT INTO t_object VALUES (510010200, 510010200, 'icon.png', 'obj_anim/obj.ExportJson', "
        "'null', 0, 0); INSERT INTO t_object_property (no, name, type, fixed_type) VALUES "
        "(510010200, 'grill', 51, 8);");
    ASSERT_NE(start(), nullptr);
    // Set after start(), since a first build clears the player. The experience is only remembered,
    // and the check further down works with the difference.
    PlayerUser::getInstance()->setGold(100);
    const int64_t xp = PlayerUser::getInstance()->getXp();
    // Type 2 opens the rejected notice, 3 the completed one and 4 the canceled one. The type 1 row
    // opens nothing, and its gold of 999 is there to spoil the sum if it were paid. Type 3 comes
    // twice, so that both jobs must be paid.
    replies["5_msg_alba.php"] = parse(R"({"result":"0","alba":[
        {"type":"2","msg":"busy","id":"u2","nick":"Two","level":"3","date":"1700000000","obj_no":"510010200"},
        {"type":"3","id":"u3","nick":"Three","level":"4","obj_no":"510010200","gold":"50","exp":"7","cut_time":"60"},
        {"type":"1","id":"u1","nick":"One","gold":"999"},
        {"type":"4","id":"u4","nick":"Four","level":"5","obj_no":"510010200"},
        {"type":"3","id":"u5","nick":"Five","level":"6","obj_no":"510010200","gold":"25","exp":"3","cut_time":"0"}]})");
    game->sendDataMsgAlba();
    TestDriver::step();
    // One notice per known type, in list order, each over the one before.
    std::vector<std::string> notices;
    // The notices are direct children of the running scene, and the order of the children is the
    // order they were opened in. Each child matches one of the three casts at most, so a notice is
    // written down once.
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren()) {
        if (auto* n = dynamic_cast<AlbaRejectedPopupLayer*>(child))
            notices.push_back("rejected " + n->getUserId());
        if (auto* n = dynamic_cast<AlbaCompletedPopupLayer*>(child))
            notices.push_back("completed " + n->getUserId());
        if (auto* n = dynamic_cast<AlbaCanceledPopupLayer*>(child))
            notices.push_back("canceled " + n->getUserId());
    }
    EXPECT_EQ(notices,
              (std::vector<std::string>{"rejected u2", "completed u3", "canceled u4", "completed u5"}));
    auto* rejected = testsupport::findInRunningScene<AlbaRejectedPopupLayer>();
    ASSERT_NE(rejected, nullptr);
    EXPECT_EQ(rejected->getMessageLabel()->getString(), "busy");
    // 100 + 50 + 25 = 175 gold, and 7 + 3 = 10 experience on top of the value noted before.
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), 175) << "both jobs paid, the type-1 row not";
    EXPECT_EQ(PlayerUser::getInstance()->getXp(), xp + 10) << "and their experience";

    replies["5_msg_alba.php"] = parse(R"({"alba":[{"type":"2","id":"x"}]})");
    // Cleared so that the empty log below speaks for the second reply alone. That reply does hold
    // a type 2 row, which must not be acted on while the result is missing.
    SeamLog::getInstance()->clear();
    game->sendDataMsgAlba();
    TestDriver::step();
    EXPECT_EQ(popupsShown(1), 1) << "a reply without result is code 1";
    EXPECT_TRUE(SeamLog::getInstance()->calls().empty());
}

// A finished job whose experience reaches the next level: the level-up popup comes right after the
// job's notice; a job that reaches none opens no second one.
TEST_F(UserGameTest, APartTimerPaymentThatRaisesTheLevelOpensTheLevelUpPopupAfterItsNotice) {
    // The station object the notices show.
    gametest::execDataSql(
        objecttest::objectTablesSql() +
        "INSERT INTO t_object VALUES (510010200, 510010200, 'icon.png', 'obj_anim/obj.ExportJson', "
        "'null', 0, 0); INSERT INTO t_object_property (no, name, type, fixed_type) VALUES "
        "(510010200, 'grill', 51, 8);");
    ASSERT_NE(start(), nullptr);
    // The second column is the experience a level needs: 100 on level 1, 300 on level 2. The rows
    // replace any that have the same key.
    gametest::execDataSql(
        "INSERT OR REPLACE INTO t_level VALUES (1, 100, 0, 10, 1), (2, 300, 0, 20, 2),"
        " (3, 600, 0, 30, 3);");
    PlayerUser* player = PlayerUser::getInstance();
    player->setMaxLevel(10);
    player->setLevel(1);
    // 95 + 7 = 102 passes the 100 of level 1, so the player reaches level 2 with 2 left over. The
    // second job adds 1, which makes 3, far below 300, so no second level follows. The level's
    // experience is taken off on the way up, not carried along.
    player->setXp(95);
    replies["5_msg_alba.php"] = parse(R"({"result":"0","alba":[
        {"type":"3","id":"u3","nick":"Three","level":"4","obj_no":"510010200","gold":"0","exp":"7","cut_time":"0"},
        {"type":"3","id":"u5","nick":"Five","level":"6","obj_no":"510010200","gold":"0","exp":"1","cut_time":"0"}]})");
    SeamLog::getInstance()->clear();
    // Counted before the messages are asked for; the last check needs at least one more child than
    // this.
    const size_t before = Director::getInstance()->getRunningScene()->getChildrenCount();
    game->sendDataMsgAlba();
    TestDriver::step();
    EXPECT_EQ(player->getLevel(), 2);
    EXPECT_EQ(player->getXp(), 3);
    const auto& children = Director::getInstance()->getRunningScene()->getChildren();
    std::vector<LevelUpPopupLayer*> popups;
    for (Node* child : children)
        if (auto* popup = dynamic_cast<LevelUpPopupLayer*>(child)) popups.push_back(popup);
    // Has to be an ASSERT: popups.front() is used below and would be undefined on an empty list.
    ASSERT_EQ(popups.size(), 1u) << "one level reached, one popup";
    // In order: the first job's notice, the level-up popup its experience raised, the second notice.
    std::vector<std::string> order;
    // A second walk over the same children, now writing both kinds of popup into one list so that
    // their order can be compared. The level-up popup must stand between the two notices, so the
    // first job is paid before the second notice opens.
    for (Node* child : children) {
        if (auto* n = dynamic_cast<AlbaCompletedPopupLayer*>(child)) order.push_back(n->getUserId());
        if (child == popups.front()) order.push_back("level-up");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"u3", "level-up", "u5"}));
    EXPECT_GT(Director::getInstance()->getRunningScene()->getChildrenCount(), before);
}

// createAreaShop() builds a window on the first call for an area type and hands back the same one
// later, so callers share it and must not treat the result as a fresh window. It can also return
// null, as type 0 shows, so the result needs a check.
TEST_F(UserGameTest, AreaShopsAreAskedForByAreaType) {
    ASSERT_NE(start(), nullptr);
    AreaShop* farm = game->createAreaShop(1);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->getAreaType(), 1);
    EXPECT_EQ(game->createAreaShop(1), farm) << "one window per area type, kept";
    AreaShop* store = game->createAreaShop(2);
    ASSERT_NE(store, nullptr);
    EXPECT_NE(store, farm);
    EXPECT_EQ(store->getAreaType(), 2);
    EXPECT_EQ(game->createAreaShop(0), nullptr) << "an area type without main tabs";
    ManitoLayer* manito = game->createManitoLayer();
    EXPECT_NE(manito, nullptr);
    EXPECT_EQ(game->createManitoLayer(), manito) << "one manito window, kept";
}

TEST_F(UserGameTest, TutorialImageWithAnEmptyPathChangesNothing) {
    ASSERT_NE(start(), nullptr);
    game->showTutorialImage("");
    EXPECT_EQ(game->getTutorialImage(), nullptr);
    // Hiding is called with no picture up and must leave the pointer null, so callers need not ask
    // first.
    game->hideTutorialImage();
    EXPECT_EQ(game->getTutorialImage(), nullptr);
}

}  // namespace
