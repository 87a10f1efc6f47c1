// Scene switching: the one-step moves, the two-step moves on the virtual clock and refused visits.
#include <gtest/gtest.h>

#include <functional>

#include "app/SceneManager.h"
#include "base/ui/PreLoadingLayer.h"
#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/GMKeyBackManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/LogoutManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "gamecenter/layer/LoginLayer.h"
#include "gamecenter/layer/PreLoginLayer.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "scene/BuddyGame.h"
#include "scene/Intro.h"
#include "scene/Logo.h"
#include "scene/MyGame.h"
#include "scene/PromoGame.h"
#include "scene/UserGame.h"
#include "src/support/SceneQuery.h"
#include "src/support/TestGame.h"

using namespace engine;
using testsupport::findInRunningScene;

namespace {

// The scene running before each move: a plain layer, as the logo sequence would go on to login by
// itself.
class StartLayer : public Layer {};

// Each test begins on a running scene that holds only a StartLayer, with no buddies, no visit and
// no registered game. A test calls one of the go methods, then moves the virtual clock with
// TestDriver and looks for the layer or scene expected at that moment. The state in GameManager is
// checked separately, since the moves change it before the new scene appears.
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        BuddyManager::getInstance()->clear();
        GameManager::getInstance()->setGameType(0);
        GameManager::getInstance()->setVisitBuddyId("");
        GameManager::getInstance()->setCurrentGame(nullptr);
        Scene* start = Scene::create();
        start->addChild(createWithInit<StartLayer>());
        Director::getInstance()->runWithScene(start);
        // The start scene must be running before a test compares running() or adds a layer to it.
        TestDriver::step();
        // Created but not registered; a test calls registerGame() when it needs to see the current
        // game cleared. The fixture holds the reference and releases it in TearDown.
        game = new TestGame();
        game->init();
    }
    void TearDown() override {
        GameManager::getInstance()->setCurrentGame(nullptr);
        BuddyManager::getInstance()->clear();
        game->release();
    }
    // Only the id and the user type matter to the visits; the other details are fixed fillers.
    void addBuddy(const std::string& id, int userType) {
        BuddyManager::getInstance()->addBuddy(
            BuddyInfo::create(id, "nick", userType, 1, 10, false, false, false, "", 0, 0, 0, true));
    }
    // A registered game scene, so that the moves can be seen to clear it.
    void registerGame() { GameManager::getInstance()->setCurrentGame(game); }
    SceneManager* sm() { return SceneManager::getInstance(); }
    Scene* running() { return Director::getInstance()->getRunningScene(); }
    MyGame* game = nullptr;
};

TEST_F(SceneManagerTest, IsOneInstance) {
    ASSERT_NE(sm(), nullptr);
    EXPECT_EQ(sm(), SceneManager::getInstance());
}

TEST_F(SceneManagerTest, LogoAndIntroReplaceTheSceneInOneStep) {
    registerGame();
    sm()->goIntro();
    EXPECT_EQ(GameManager::getInstance()->getCurrentGame(), nullptr);
    TestDriver::step();
    EXPECT_NE(findInRunningScene<Intro>(), nullptr);
    // The first move cleared the current game, so it is registered again; otherwise the second
    // check would pass whatever goLogo did.
    registerGame();
    sm()->goLogo();
    EXPECT_EQ(GameManager::getInstance()->getCurrentGame(), nullptr);
    TestDriver::step();
    EXPECT_NE(findInRunningScene<Logo>(), nullptr);
}

TEST_F(SceneManagerTest, LoginShowsThePreLoginLayerForHalfASecondFirst) {
    registerGame();
    sm()->goLogin();
    // Checked before any step: the game is cleared by the call itself, not by the later change of
    // scene.
    EXPECT_EQ(GameManager::getInstance()->getCurrentGame(), nullptr);
    TestDriver::step();
    EXPECT_NE(findInRunningScene<PreLoginLayer>(), nullptr);
    EXPECT_EQ(findInRunningScene<StartLayer>(), nullptr) << "the old scene is gone before the login is built";
    // 0.45 seconds stays just short of the half second, and the 0.1 added further down takes the
    // total to 0.55, just past it. The step after that lets the scene asked for by the timer start
    // running.
    TestDriver::advance(0.45f);
    EXPECT_NE(findInRunningScene<PreLoginLayer>(), nullptr) << "the login must wait for the 0.5 s";
    EXPECT_EQ(findInRunningScene<LoginLayer>(), nullptr);
    TestDriver::advance(0.1f);
    TestDriver::step();
    EXPECT_NE(findInRunningScene<LoginLayer>(), nullptr);
    EXPECT_EQ(findInRunningScene<PreLoginLayer>(), nullptr);
}

// Counts the calls, so that a test can tell one notice from none or several.
class LogoutSpy : public ILogoutObserver {
public:
    void onLogout() override { ++count; }
    int count = 0;
};

TEST_F(SceneManagerTest, LoginTellsTheLogoutObserversEvenOnAFirstStart) {
    LogoutSpy spy;
    LogoutManager::getInstance()->attach(&spy);
    sm()->goLogin();
    // The spy lives on the stack, so it is detached before the check and the manager keeps no
    // pointer to it after the test.
    LogoutManager::getInstance()->detach(&spy);
    EXPECT_EQ(spy.count, 1) << "called from the logo, where no one is logged in";
}

TEST_F(SceneManagerTest, OwnShopResetsTheVisitAndLoadsAfterHalfASecond) {
    // Starts from the state of a visit to a friend, so that the reset to game type 1 and an empty
    // visit id can be seen.
    GameManager::getInstance()->setGameType(2);
    GameManager::getInstance()->setVisitBuddyId("friend-7");
    registerGame();
    sm()->goUserGame();
    EXPECT_EQ(GameManager::getInstance()->getGameType(), 1);
    EXPECT_EQ(GameManager::getInstance()->getVisitBuddyId(), "");
    EXPECT_EQ(GameManager::getInstance()->getCurrentGame(), nullptr);
    TestDriver::step();
    EXPECT_NE(findInRunningScene<PreLoadingLayer>(), nullptr);
    EXPECT_EQ(findInRunningScene<UserGame>(), nullptr);
    TestDriver::advance(0.45f);
    EXPECT_EQ(findInRunningScene<UserGame>(), nullptr);
    TestDriver::advance(0.1f);
    TestDriver::step();
    EXPECT_NE(findInRunningScene<UserGame>(), nullptr);
}

struct VisitCase {
    // Also becomes the test's name suffix, so it must be unique and made of letters and digits.
    const char* name;
    bool listed;
    int userType;
    // Holds the popup row that the refusal should show, and so serves both as the yes-or-no answer
    // and as the expected number.
    int refusedPopup;  // 0: the visit goes ahead
    bool promotion;
};

// One body handles both outcomes: a refused visit is checked for having changed nothing and
// returns early, and the others go on to the second scene.
class SceneManagerVisit : public SceneManagerTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(SceneManagerVisit, FollowsTheBuddysUserType) {
    const VisitCase& c = GetParam();
    // An unlisted buddy is left out of the manager, so the move has no user type to go by; the
    // visit is still expected to go ahead.
    if (c.listed) addBuddy("buddy", c.userType);
    GameManager::getInstance()->setGameType(1);
    registerGame();
    Scene* before = running();
    // The popup row is looked up in the journal, so older entries have to go first.
    TestDriver::clearJournal();
    sm()->goBuddyGame("buddy");
    TestDriver::step();
    if (c.refusedPopup) {
        EXPECT_EQ(running(), before) << "a refused visit keeps the scene";
        EXPECT_NE(findInRunningScene<BasePopupLayer>(), nullptr) << "the refusal popup is over the scene";
        EXPECT_TRUE(TestDriver::journalContains("log", "popup row " + std::to_string(c.refusedPopup)));
        EXPECT_EQ(GameManager::getInstance()->getGameType(), 1);
        EXPECT_EQ(GameManager::getInstance()->getVisitBuddyId(), "");
        EXPECT_EQ(GameManager::getInstance()->getCurrentGame(), game) << "a refused visit changes nothing";
        // Waits twice the usual half second, to show that a refused visit has not left a delayed
        // scene change behind.
        TestDriver::advance(1.0f);
        EXPECT_EQ(running(), before);
        return;
    }
    EXPECT_EQ(GameManager::getInstance()->getGameType(), 2);
    EXPECT_EQ(GameManager::getInstance()->getVisitBuddyId(), "buddy");
    EXPECT_EQ(GameManager::getInstance()->getCurrentGame(), nullptr);
    EXPECT_NE(findInRunningScene<PreLoadingLayer>(), nullptr);
    // Neither game may exist during the first half, whichever kind of visit was chosen.
    EXPECT_EQ(findInRunningScene<BuddyGame>(), nullptr);
    EXPECT_EQ(findInRunningScene<PromoGame>(), nullptr);
    TestDriver::advance(0.55f);
    TestDriver::step();
    if (c.promotion) {
        EXPECT_NE(findInRunningScene<PromoGame>(), nullptr);
        EXPECT_EQ(findInRunningScene<BuddyGame>(), nullptr);
    } else {
        EXPECT_NE(findInRunningScene<BuddyGame>(), nullptr);
        EXPECT_EQ(findInRunningScene<PromoGame>(), nullptr);
    }
}

// User types 2, 3 and 9 are refused with popup rows 41, 42 and 43. Type 8 leads to PromoGame;
// types 0 and 1 and a buddy who is not listed lead to BuddyGame.
INSTANTIATE_TEST_SUITE_P(
    UserTypes, SceneManagerVisit,
    ::testing::Values(VisitCase{"type2", true, 2, 41, false}, VisitCase{"type3", true, 3, 42, false},
                      VisitCase{"type9", true, 9, 43, false}, VisitCase{"promotion", true, 8, 0, true},
                      VisitCase{"player", true, 1, 0, false}, VisitCase{"type0", true, 0, 0, false},
                      VisitCase{"notListed", false, 0, 0, false}),
    [](const ::testing::TestParamInfo<VisitCase>& i) { return std::string(i.param.name); });

TEST_F(SceneManagerTest, TheSecondHalfOfAVisitRereadsTheVisitId) {
    // "first" is not in the buddy list, so the first half settles on an ordinary visit.
    sm()->goBuddyGame("first");
    TestDriver::step();
    // Someone changes the visit id while the loading picture shows; the visit follows the manager.
    GameManager::getInstance()->setVisitBuddyId("second");
    // Type 8 would lead to PromoGame if the second half looked at the user type again. Landing in
    // BuddyGame shows that it rereads only the id.
    addBuddy("second", 8);
    TestDriver::advance(0.55f);
    TestDriver::step();
    EXPECT_NE(findInRunningScene<BuddyGame>(), nullptr) << "the kind of visit was fixed by the first half";
    EXPECT_EQ(GameManager::getInstance()->getVisitBuddyId(), "second");
}

}  // namespace

// Runs the moves one after another in a single test, each time with a new layer on the stack of
// whatever scene the previous move left running.
TEST_F(SceneManagerTest, EveryMoveEmptiesTheBackKeyStack) {
    struct Move {
        const char* name;
        std::function<void()> go;
    } moves[] = {
        {"logo", [this] { sm()->goLogo(); }},
        {"intro", [this] { sm()->goIntro(); }},
        {"login", [this] { sm()->goLogin(); }},
        {"own shop", [this] { sm()->goUserGame(); }},
        {"visit", [this] { sm()->goBuddyGame("someone"); }},
    };
    for (auto& move : moves) {
        SCOPED_TRACE(move.name);
        Layer* layer = Layer::create();
        running()->addChild(layer);
        GMKeyBackManager::getInstance()->addKeyBackLayer(layer);
        // The layer is added through one manager and read through the other, so this proves that
        // it arrived. Without it, the null check below would also pass on a stack that was never
        // filled.
        ASSERT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), layer);
        move.go();
        // Read before any time passes, so the stack must be emptied by the move itself and not by
        // the old scene going away.
        EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), nullptr);
        // A full second covers the half-second wait of the two-step moves, so none of them is
        // still pending when the next one begins.
        TestDriver::advance(1.0f);
    }
}
