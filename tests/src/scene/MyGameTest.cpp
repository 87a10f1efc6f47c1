// The game scene base: nothing runs before login, the server check and its results, the HUD idle
// hiding, the time away through the application's foreground handler, the deferred setup and the
// object factory.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "app/AppDelegate.h"
#include "base/ui/PreLoadingLayer.h"
#include "base/util/Edition.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/network/HttpClient.h"
#include "engine/text/Label.h"
#include "game/area/FarmArea.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/object/FixedObjectFactory.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/ExitPopupLayerMoreGame.h"
#include "platform/AdManager.h"
#include "platform/IgawManager.h"
#include "scene/UserGame.h"
#include "src/platform/PlatformTestUtil.h"
#include "src/support/SceneQuery.h"
#include "src/support/TestGame.h"
#include "support/GameServerBase.h"
#include "support/GameServerStub.h"

using namespace engine;
using scenetest::SceneTest;

namespace {

// A base scene that counts its factory-info refreshes.
class CountingGame : public TestGame {
public:
    // Counts the call and does not pass it on to the base, so a test sees how often a refresh was
    // asked for without its effects.
    void updateFactoryInfo() override { ++refreshes; }
    int refreshes = 0;
};

// Searches the tree depth first for a label with exactly this text. Null counts as not found, so
// the running scene can be passed in unchecked.
bool hasLabel(Node* node, const std::string& text) {
    if (!node) return false;
    if (auto* label = dynamic_cast<Label*>(node))
        if (label->getString() == text) return true;
    for (Node* child : node->getChildren())
        if (hasLabel(child, text)) return true;
    return false;
}

// Each test starts with a scene that is set up but not logged in. Tests that need the running
// state call login() themselves, which lets others look at the time before it.
class MyGameTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // No autorelease here, unlike the scenes made inside the tests: the reference from new
        // belongs to the fixture and is given back in TearDown.
        game = new CountingGame();
        game->init();
        // Held by the test too: a scene change destroys the scene's tree.
        Scene* scene = Scene::create();
        scene->addChild(game);
        // Takes the scene through its deferred setup, so the map and HUD layers exist when a test
        // body starts.
        runAndSetUp(scene);
    }
    void TearDown() override {
        // The base takes the scene down first, and the fixture's reference is dropped after that,
        // so `game` stays valid until nothing uses it.
        SceneTest::TearDown();
        game->release();
    }
    // The login as the subclass's reply ends it: the loading layer goes, then onLogin.
    void login() {
        game->hideLoadingLayer();
        game->onLogin();
    }
    // The area keeps reporting to `recorder`, which is a fixture member for that reason: it lives
    // as long as the test does.
    FarmArea* addFarm() {
        FarmArea* farm = FarmArea::create(&recorder, 1, 1, 101, 0);
        AreaManager::getInstance()->addArea(farm);
        return farm;
    }
    areatest::RecordingDelegate recorder;
    AppDelegate app;  // the foreground handler
    CountingGame* game = nullptr;
};

TEST_F(MyGameTest, NothingRunsBeforeLoginThenTheCheckGoesOutEvery30Seconds) {
    // The loading layer goes but onLogin is not called, so the missing login is the one thing that
    // holds the scene back.
    game->hideLoadingLayer();
    game->setElapsedTime(120);
    // 40 s is past both the 30 s of the server check and the 9 s of the HUD, so either would have
    // shown by now if it ran before login.
    TestDriver::advance(40);
    EXPECT_EQ(sentCount("chk_service.php"), 0);
    EXPECT_EQ(game->getElapsedTime(), 120) << "time away waits for the login";
    EXPECT_TRUE(game->getHudLayer()->isVisible()) << "the HUD does not hide before login";
    game->onLogin();
    TestDriver::step();
    // 120 s away is below the 300 s at which the own shop is rebuilt, so it leads to a refresh.
    EXPECT_EQ(game->refreshes, 1) << "the first step after login takes the time away";
    EXPECT_EQ(game->getElapsedTime(), 0);
    // The interval counts from the login: nothing at 29.5 s, the first check by 30.5 s and the
    // second by 60.5 s.
    TestDriver::advance(29.5f);
    EXPECT_EQ(sentCount("chk_service.php"), 0);
    TestDriver::advance(1.0f);
    EXPECT_EQ(sentCount("chk_service.php"), 1);
    TestDriver::advance(30.0f);
    EXPECT_EQ(sentCount("chk_service.php"), 2);
    EXPECT_EQ(sent.back().body["user_id"].asString(), "gc-user");
    EXPECT_EQ(sent.back().body["session"].asString(), "sess-1");
}

// One reply of the server check and what the scene makes of it. In the cases that open a popup,
// its row number equals the result code.
struct CheckCase {
    const char* name;
    const char* reply;
    bool toast;    // the message is shown
    int popupRow;  // 0: none
    bool goesOn;   // a second check follows 30 s later
};

class ServerCheckResult : public MyGameTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ServerCheckResult, ActsByItsCode) {
    const CheckCase& c = GetParam();
    // Set before the login so that the very first check already gets this reply.
    replies["chk_service.php"] = parse(c.reply);
    login();
    TestDriver::advance(30.5f);
    ASSERT_EQ(sentCount("chk_service.php"), 1);
    TestDriver::step();
    // Compared with the flag instead of just expected, so the cases without a toast also prove
    // that none appears. Code 97 carries the same message as code 0 and must not show it.
    EXPECT_EQ(hasLabel(Director::getInstance()->getRunningScene(), "Maintenance at noon"), c.toast);
    if (c.popupRow) {
        EXPECT_EQ(popupsShown(c.popupRow), 1);
    } else {
        EXPECT_TRUE(TestDriver::journal("popup").empty());
    }
    // Takes the time to 60.5 s, where a second check is due. The codes that open a popup end the
    // checks, so their count stays at 1.
    TestDriver::advance(30.0f);
    EXPECT_EQ(sentCount("chk_service.php"), c.goesOn ? 2 : 1);
    if (c.popupRow) {
        EXPECT_EQ(popupsShown(c.popupRow), 1) << "the row shows once";
    }
}

// The name function puts the case name into the test name, so names have to be unique and made of
// letters, digits or underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(
    Codes, ServerCheckResult,
    ::testing::Values(
        CheckCase{"ZeroWithMessage", R"({"result":"0","message":"Maintenance at noon"})", true, 0, true},
        CheckCase{"ZeroWithoutMessage", R"({"result":"0"})", false, 0, true},
        CheckCase{"NinetySeven", R"({"result":"97","message":"Maintenance at noon"})", false, 0, true},
        CheckCase{"NinetyFive", R"({"result":"95"})", false, 95, false},
        CheckCase{"NinetyEight", R"({"result":"98"})", false, 98, false},
        CheckCase{"NinetyNine", R"({"result":"99"})", false, 99, false}),
    [](const ::testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

TEST_F(MyGameTest, HudHidesAfterNineIdleSecondsButNotWhileAWindowHoldsTheKeys) {
    login();
    // 8.8 s is just short of the 9 s limit, so even a little idle time counted while the window is
    // open would hide the HUD.
    TestDriver::advance(8.8f);
    EXPECT_TRUE(game->getHudLayer()->isVisible());
    // A window over the scene takes the key input: the idle time stands still.
    game->setKeyboardEnabled(false);
    TestDriver::advance(20.0f);
    EXPECT_TRUE(game->getHudLayer()->isVisible());
    // Closing it starts the count from 0.
    game->setKeyboardEnabled(true);
    // Had the count gone on from the earlier 8.8 s, it would be at 17.6 s here and the HUD gone.
    // It hides at 9.1 s after the window closed.
    TestDriver::advance(8.8f);
    EXPECT_TRUE(game->getHudLayer()->isVisible());
    TestDriver::advance(0.3f);
    EXPECT_FALSE(game->getHudLayer()->isVisible());
    game->showUI();
    EXPECT_TRUE(game->getHudLayer()->isVisible());
}

TEST_F(MyGameTest, HudDoesNotHideOutsideTheNormalState) {
    login();
    // Any state but the normal one would do; 12 s is well past the 9 s after which the HUD hides
    // in the normal state.
    game->setState(2);
    TestDriver::advance(12.0f);
    EXPECT_TRUE(game->getHudLayer()->isVisible());
}

TEST_F(MyGameTest, ShowUIDoesNothingAtMinimumZoomAndTheFirstAreaIsShown) {
    FarmArea* farm = addFarm();
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->getParent(), game->getMapLayer());
    // Adding an area puts it on the map layer but keeps it hidden until it becomes the current
    // one.
    EXPECT_FALSE(farm->isVisible());
    AreaManager::getInstance()->setCurrArea(farm);
    EXPECT_EQ(game->getCurrArea(), farm);
    EXPECT_TRUE(farm->isVisible());
    game->hideUI();
    farm->setScale(farm->getMinScale());
    // Asserted because the check after it means nothing otherwise: above the minimum scale showUI
    // would bring the HUD back.
    ASSERT_TRUE(farm->isMinScale());
    game->showUI();
    EXPECT_FALSE(game->getHudLayer()->isVisible());
}

TEST_F(MyGameTest, TheSetupRunsHalfASecondAfterTheFirstEntry) {
    // The fixture's own game is already set up, so a second one is needed to watch the setup
    // happen. It is autoreleased, which leaves its scene as the owner.
    auto* later = new CountingGame();
    later->init();
    later->autorelease();
    Scene* scene = Scene::create();
    scene->addChild(later);
    Director::getInstance()->runWithScene(scene);
    TestDriver::step();
    ASSERT_NE(later->getLoadingLayer(), nullptr) << "the loading layer comes with the entry";
    // The two advances stop on either side of the half second: no map layer after about 0.4 s, a
    // map layer after about 0.6 s.
    TestDriver::advance(0.4f);
    EXPECT_EQ(later->getMapLayer(), nullptr);
    TestDriver::advance(0.2f);
    EXPECT_NE(later->getMapLayer(), nullptr);
}

TEST_F(MyGameTest, LoadingLayerCoversTheSceneAndTheSetupRunsOnce) {
    LoadingLayer* loading = game->getLoadingLayer();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getParent(), game);
    EXPECT_EQ(loading->getLocalZOrder(), MyGame::kLoadingLayerZOrder);
    ASSERT_NE(game->getMapLayer(), nullptr);
    EXPECT_EQ(game->getHudLayer()->getParent(), game);
    EXPECT_EQ(game->getMainMenuLayer()->getParent(), game->getHudLayer());
    EXPECT_EQ(game->getMainMenuLayer()->getLocalZOrder(), 1);
    EXPECT_EQ(game->getStateMenuLayer()->getLocalZOrder(), 2);
    EXPECT_FALSE(game->getRefreshBar()->isVisible());
    // Order of the children: map, HUD, refresh bar.
    auto children = game->getChildren();
    std::vector<Node*> order;
    // Other children, such as the loading layer, are left out, so the check covers the order of
    // these three and nothing else.
    for (Node* child : children)
        if (child == game->getMapLayer() || child == game->getHudLayer() || child == game->getRefreshBar())
            order.push_back(child);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], game->getMapLayer());
    EXPECT_EQ(order[1], game->getHudLayer());
    EXPECT_EQ(order[2], game->getRefreshBar());
    // A later entry of the same scene object sets nothing up again.
    Layer* map = game->getMapLayer();
    // The extra reference covers the gap between the old parent and the new one; the release after
    // addChild balances it.
    game->retain();
    game->removeFromParent();
    Director::getInstance()->getRunningScene()->addChild(game);
    game->release();
    // Twice the half second the setup waits, so a second setup would have run by now and made
    // another map layer.
    TestDriver::advance(1.0f);
    EXPECT_EQ(game->getMapLayer(), map);
}

TEST_F(MyGameTest, ASceneOffTheScreenSendsNoChecks) {
    game->hideLoadingLayer();
    game->onLogin();
    // Removed before the first step after login. The object lives on through the fixture's
    // reference, so a timer still running would be able to send.
    game->removeFromParent();
    TestDriver::step();
    EXPECT_EQ(sentCount("chk_service.php"), 0);
    TestDriver::advance(31.0f);
    EXPECT_EQ(sentCount("chk_service.php"), 0) << "a scene off the screen sends no checks";
}

// ----- Object factory -----

struct FactoryCase {
    int propertyType;
    int functionType;
    bool made;
};

class ObjectFactoryTable : public MyGameTest, public ::testing::WithParamInterface<FactoryCase> {};

TEST_P(ObjectFactoryTable, MakesAClassOnlyForTheTableTypes) {
    const FactoryCase& c = GetParam();
    // Only the table is asked. No object is built, so the case needs no data row or sprite.
    FixedObjectFactory::Kind kind = FixedObjectFactory::kindOf(c.propertyType, c.functionType);
    EXPECT_EQ(kind != FixedObjectFactory::Kind::None, c.made);
}

// Several pairs sit on the edge of a range, where a change to the table shows first: 22 and 23, 54
// and 55, 85 and 86. The first of each pair makes an object, the second does not.
INSTANTIATE_TEST_SUITE_P(Types, ObjectFactoryTable,
                         ::testing::Values(FactoryCase{11, 0, true}, FactoryCase{22, 0, true},
                                           FactoryCase{23, 0, false}, FactoryCase{30, 0, false},
                                           FactoryCase{31, 5, true}, FactoryCase{33, 15, true},
                                           FactoryCase{54, 0, true}, FactoryCase{55, 0, false},
                                           FactoryCase{60, 0, false}, FactoryCase{71, 0, true},
                                           FactoryCase{85, 0, true}, FactoryCase{86, 0, false}));

TEST_F(MyGameTest, ObjectNumberWithoutPropertyRowMakesNothing) {
    // Without a property row there is no type to look up, so the caller gets null and has to check
    // for it.
    EXPECT_EQ(game->createObjectWithUser(987654, 1, false, 0), nullptr);
}

// ----- Time away through the foreground handler -----

struct AwayCase {
    const char* name;
    long seconds;
    int locale;
    int refreshes;      // factory-info refreshes
    bool ownShop;       // the own shop is rebuilt
    bool login;         // back to the login
    bool interstitial;  // the rebuilt shop is armed for an interstitial
};

class TimeAway : public MyGameTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(TimeAway, FollowsTheSecondsAway) {
    const AwayCase& c = GetParam();
    edition::set(c.locale);
    login();
    // The flag is static and outlives a test, so it is cleared to keep an earlier case from
    // deciding this one.
    AppDelegate::wentToBackground = false;
    TestDriver::enterBackground();
    // The clock is fixed in these tests and does not move by itself, so the time away is made by
    // setting it forward between the two events.
    Clock::setFixed(Clock::now() + c.seconds);
    TestDriver::enterForeground();
    // Set to 0 after the return and before the step, so a 1 afterwards can only come from the
    // rebuild. The foreground handler just stores the seconds; the step acts on them.
    GameManager::getInstance()->setGameType(0);
    TestDriver::step();
    EXPECT_EQ(game->refreshes, c.refreshes);
    EXPECT_EQ(GameManager::getInstance()->getGameType() == 1, c.ownShop) << "goUserGame sets game type 1";
    EXPECT_EQ(AdManager::getInstance()->isWillEnterForegroundAd(), c.interstitial);
    // Both leaving for the own shop and going back to the login clear the current game, while a
    // refresh keeps it.
    EXPECT_EQ(GameManager::getInstance()->getCurrentGame() == nullptr, c.ownShop || c.login);
    if (c.seconds > 0) {
        EXPECT_EQ(game->getElapsedTime(), 0) << "taken by the step";
    }
}

// The cases sit on the limits: 1 to 299 s refreshes, 300 to 599 s rebuilds the own shop, 600 s
// goes to the login, and zero or less does nothing. Among the rebuilds, those with locale 4 arm
// the interstitial.
INSTANTIATE_TEST_SUITE_P(Seconds, TimeAway,
                         ::testing::Values(AwayCase{"Zero", 0, 1, 0, false, false, false},
                                           AwayCase{"Negative", -40, 1, 0, false, false, false},
                                           AwayCase{"Short", 299, 1, 1, false, false, false},
                                           AwayCase{"FiveMinutes", 300, 1, 0, true, false, false},
                                           AwayCase{"FiveMinutesKoreaFree", 300, 4, 0, true, false, true},
                                           AwayCase{"AlmostTen", 599, 4, 0, true, false, true},
                                           AwayCase{"AlmostTenGlobal", 599, 3, 0, true, false, false},
                                           AwayCase{"Ten", 600, 4, 0, false, true, false}),
                         [](const ::testing::TestParamInfo<AwayCase>& i) {
                             return std::string(i.param.name);
                         });

// A server check answered by the loopback server with "closed" (95), held until the test lets it
// go: the reply of a scene that was replaced meanwhile reaches nothing; the running scene's shows
// its row.
TEST_F(MyGameTest, AReplyArrivingAfterTheSceneWasReplacedReachesNothing) {
    // The pass with the scene still running comes first. It proves that this reply does open the
    // popup, without which the zero of the second pass would say little.
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "scene replaced" : "scene still running");
        GameServerStub server;
        server.setAnswer([](const std::string&, const Json::Value&) {
            Json::Value reply(Json::objectValue);
            reply["result"] = "95";
            return reply;
        });
        gametest::nameGameServer(server.base());
        // Leaves the in-app test server and uses the real transport, so the reply can arrive after
        // the frame that sent the request.
        HttpClientHelper::getInstance()->setTestMode(false);
        login();
        // The popup of the first pass is in the journal and would be counted again in the second.
        TestDriver::clearJournal();
        // Held before the request goes out. Otherwise the answer could be in before the scene is
        // replaced, and the late case would not be tested.
        server.hold();
        game->sendDataServerStateChcek();
        if (replaced) {
            Director::getInstance()->replaceScene(Scene::create());
            // The replacement takes effect in this step, so the old scene has left before the
            // answer is let go.
            TestDriver::step();
        }
        server.release();
        ASSERT_TRUE(HttpClient::getInstance()->waitForAnswers(10000));
        TestDriver::step();
        EXPECT_EQ(server.received().size(), 1u);
        EXPECT_EQ(popupsShown(95), replaced ? 0 : 1);
        // No handler may stay registered in either pass: a dropped reply has to clear its entry
        // just as a delivered one does.
        EXPECT_EQ(HttpClientHelper::getInstance()->getHandlerCount(), 0u);
    }
}

TEST_F(MyGameTest, TwoReturnsBeforeAFrameTheLaterWins) {
    login();
    game->setElapsedTime(700);
    // The second value replaces the first. Adding them would give 720 s and keeping the first 700
    // s, and both would go to the login instead of refreshing.
    game->setElapsedTime(20);
    TestDriver::step();
    EXPECT_EQ(game->refreshes, 1);
    EXPECT_EQ(GameManager::getInstance()->getCurrentGame(), game) << "no login for the earlier 700 s";
}

// ----- Back key -----

TEST_F(MyGameTest, BackKeyShowsTheEndingAdOrTheExitBox) {
    login();
    IgawManager::getInstance()->setAd(true);
    game->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(popupsShown(5001), 0) << "the ending ad instead of the box";
    IgawManager::getInstance()->setAd(false);
    game->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    TestDriver::step();
    EXPECT_EQ(popupsShown(5001), 1);
    edition::set(edition::KoreaFree);
    // Written before the key is pressed, because the popup takes its address from this entry.
    writeDictionary({{"krfree_moregame_url_aos", "https://games.example/more"}});
    game->onKeyReleased(EventKeyboard::KeyCode::KEY_BACK, nullptr);
    TestDriver::step();
    // The count includes the box opened above, so 2 means one more.
    EXPECT_EQ(popupsShown(5001), 2) << "locale type 4 shows the more-games exit popup";
    int exits = 0;
    // The plain exit box may still be among the children, so the type tells them apart, and
    // exactly one more-games popup has to be found.
    for (Node* child : Director::getInstance()->getRunningScene()->getChildren()) {
        auto* exit = dynamic_cast<ExitPopupLayerMoreGame*>(child);
        if (!exit) continue;
        ++exits;
        EXPECT_EQ(exit->getMoreGamesUrl(), "https://games.example/more");
    }
    EXPECT_EQ(exits, 1);
}

// ----- Armature clear -----

class ArmatureClear : public SceneTest {};

// The count returned here belongs to the class, not to one scene, so it carries over from each
// setup to the next. The own shop puts it back to 0 and a visit adds 1.
TEST_F(ArmatureClear, OwnShopClearsEveryEntryVisitsEveryIntervalthAndZeroNever) {
    auto setUpOnce = [this](bool ownShop) {
        // The two kinds are owned differently: UserGame comes from create, while the counting
        // scene is made with new and so has to be initialised and autoreleased by hand.
        MyGame* g = ownShop ? static_cast<MyGame*>(UserGame::create()) : new CountingGame();
        if (!ownShop) {
            g->init();
            g->autorelease();
        }
        Scene* scene = Scene::create();
        scene->addChild(g);
        runAndSetUp(scene);
        return MyGame::getArmatureClearCount();
    };
    writeDictionary({{"constvalue_anim_clear_per", "2"}, {"constvalue_anim_clear_pct", "50"}});
    EXPECT_EQ(setUpOnce(true), 0);
    EXPECT_EQ(setUpOnce(false), 1);
    EXPECT_EQ(setUpOnce(false), 2);
    EXPECT_EQ(setUpOnce(true), 0);
    // The dictionary is changed between setups and the next one already follows it. With an
    // interval of 0 the count simply goes on, 1 then 2, after the own shop's 0.
    writeDictionary({{"constvalue_anim_clear_per", "0"}, {"constvalue_anim_clear_pct", "50"}});
    EXPECT_EQ(setUpOnce(false), 1) << "an interval of 0 divides nothing";
    EXPECT_EQ(setUpOnce(false), 2);
}

}  // namespace
