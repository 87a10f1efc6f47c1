// Analytics answers and deep links: queued by the native entries, carried out in the next frame
// in arrival order; the product event names.
#include "PlatformTestUtil.h"
#include "engine/Log.h"
#include "game/manager/GameManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/shop/PackageAndLevelUpShopLayer.h"
#include "game/ui/shop/PackageShopLayerJpInapp.h"
#include "game/ui/shop/PackageShopLayerNormal.h"
#include "miniGame/JpGachaGameLayer.h"
#include "miniGame/JpStepGachaGameLayer.h"
#include "scene/UserGame.h"

namespace {

using host::ScriptedHost;

// Fixture for the analytics answers. The tests look at the children of the scene to see which
// screen a link has opened.
class IgawManagerTest : public PlatformTest {
protected:
    // One test makes a game of its own the current one. It is taken out before the shared
    // tear-down runs, so the next test starts without it.
    void TearDown() override {
        GameManager::getInstance()->setCurrentGame(nullptr);
        PlatformTest::TearDown();
    }
    // Builds the smallest deep link, for example {"type":102}.
    static Json::Value link(int type) {
        Json::Value v;
        v["type"] = type;
        return v;
    }
};

// The three links are queued before any frame runs, and one step must work through all of them.
// The order of the children shows the order of handling, since each screen is added behind the
// previous one.
TEST_F(IgawManagerTest, DeepLinksOpenTheirScreensInArrivalOrderWithinOneStep) {
    ScriptedHost::deepLink(link(102));
    ScriptedHost::deepLink(link(103));
    ScriptedHost::deepLink(link(104));
    engine::TestDriver::step();
    // Stops the test here if a screen is missing, because the lines below read children 0 to 2.
    ASSERT_EQ(scene->getChildrenCount(), 3u);
    EXPECT_NE(dynamic_cast<PackageShopLayerNormal*>(scene->getChildren().at(0)), nullptr);
    EXPECT_NE(dynamic_cast<PackageShopLayerJpInapp*>(scene->getChildren().at(1)), nullptr);
    EXPECT_NE(dynamic_cast<PackageAndLevelUpShopLayer*>(scene->getChildren().at(2)), nullptr);
    // With the queue empty the manager pauses its per-frame call.
    EXPECT_TRUE(IgawManager::getInstance()->isSchedulePaused());
    EXPECT_TRUE(engine::TestDriver::journalContains("log", "parseLiveOpsDeepLink {\"type\":102}"));
}

// The same link type opens a different layer depending on the edition, which is read when the link
// is carried out. The first layer stays on the scene, so the second half checks that the other
// count goes from 0 to 1.
TEST_F(IgawManagerTest, GachaLinkOpensTheEditionsGachaAndSendsTheRakutenAction) {
    ScriptedHost::deepLink(link(101));
    engine::TestDriver::step();
    EXPECT_EQ(countOnScene<JpGachaGameLayer>(), 1);
    EXPECT_EQ(countOnScene<JpStepGachaGameLayer>(), 0);
    // The action is seen through the log: without a token the manager writes the action's name
    // there.
    EXPECT_TRUE(
        engine::TestDriver::journalContains("log", "RakutenManager - No actionToken : minigame_gacha_run"));
    edition::set(edition::Japan);
    ScriptedHost::deepLink(link(101));
    engine::TestDriver::step();
    EXPECT_EQ(countOnScene<JpStepGachaGameLayer>(), 1);
}

TEST_F(IgawManagerTest, LinksThatDoNothing) {
    // 105 outside the player's own shop, 106 outside the Japanese edition, unknown types,
    // and objects with neither member.
    for (int t : {105, 106, 100, 107, 0}) ScriptedHost::deepLink(link(t));
    IgawManager::getInstance()->complete(R"({"other":1})");
    // The number 102 would open a shop; as a string it is not taken for a type.
    IgawManager::getInstance()->parseLiveOpsDeepLink(R"({"type":"102"})");
    engine::TestDriver::step();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Answers that lead to nothing are taken off the queue too, so they are not tried again in
    // later frames.
    EXPECT_EQ(IgawManager::getInstance()->queuedAnswerCount(), 0u);
}

// A current game is not enough for link 105: this one has been initialised but has no current
// area, so nothing opens.
TEST_F(IgawManagerTest, AreaShopLinkNeedsTheOwnShopAndAnArea) {
    // Created with new and not autoreleased, so the test owns a reference and gives it back at the
    // end.
    UserGame* game = new UserGame();
    game->init();
    GameManager::getInstance()->setCurrentGame(game);
    ScriptedHost::deepLink(link(105));
    engine::TestDriver::step();
    EXPECT_EQ(scene->getChildrenCount(), 0u) << "no current area";
    game->release();
}

// The same type, 106, opens nothing in the default edition, as the test of links without effect
// shows.
TEST_F(IgawManagerTest, PasswordLinkOnlyInTheJapaneseEdition) {
    edition::set(edition::Japan);
    ScriptedHost::deepLink(link(106));
    engine::TestDriver::step();
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// An answer text and the number of popups it must open, 0 or 1.
struct CompletionCase {
    const char* text;
    int popups;
};

// The popup needs both conditions, status 1 and data type 1. The other rows break one of them,
// leave out the data or are not JSON at all.
TEST_F(IgawManagerTest, CompletionAnswerOfType1OpensTheExitPopup) {
    const CompletionCase cases[] = {
        {R"({"status":1,"data":{"type":1}})", 1},
        {R"({"status":0,"data":{"type":1}})", 0},
        {R"({"status":1,"data":{"type":2}})", 0},
        {R"({"status":1})", 0},
        {"not json", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A popup left from an earlier row would be counted again in this one.
        scene->removeAllChildren();
        // Goes in through the native entry, as the platform does, so the queueing is tested along
        // with the parsing.
        host::callNative(host::NativeCall{host::natives::kIgawComplete, {host::HostValue::ofString(c.text)}});
        EXPECT_EQ(countOnScene<BasePopupLayer>(), 0) << "not inside the entry";
        engine::TestDriver::step();
        EXPECT_EQ(countOnScene<BasePopupLayer>(), c.popups);
        EXPECT_EQ(engine::TestDriver::journalContains("log", "popup row 5001"), c.popups == 1);
        // The first row logs the popup; if its line stayed, the rows that expect none would find
        // it and fail.
        engine::Journal::instance().clear("log");
        EXPECT_TRUE(IgawManager::getInstance()->isSchedulePaused());
    }
}

TEST_F(IgawManagerTest, AdFlag) {
    EXPECT_FALSE(IgawManager::getInstance()->isAd());
    IgawManager::getInstance()->setAd(true);
    EXPECT_TRUE(IgawManager::getInstance()->isAd());
    // Called directly, the popup opens at once and needs no step; the queue is used just for
    // answers.
    IgawManager::getInstance()->showExitPopup();
    ASSERT_EQ(countOnScene<BasePopupLayer>(), 1);
    EXPECT_EQ(scene->getChildren().at(0)->getPosition(), engine::Vec2(0, 0));
}

// Input of productEventName() and the exact text expected; objectType appears in the name for kind
// 7 alone.
struct NameCase {
    bool rebuy;
    int product;
    int kind;
    int objectType;
    const char* name;
};

// Kinds 7, 11, 12 and 15 have a name, with "buy" for a first purchase and "con" for a repeated
// one. Product 8 of kind 11 gives "product_buy_bg_8" and then "product_con_bg_8". The other kinds
// tried, 8 and 10, give an empty name.
TEST_F(IgawManagerTest, ProductEventNames) {
    const NameCase cases[] = {
        {false, 5, 7, 3, "product_buy_objpro_5_objtype_3"},
        {true, 5, 7, 3, "product_con_objpro_5_objtype3"},
        {false, 8, 11, 0, "product_buy_bg_8"},
        {true, 8, 11, 0, "product_con_bg_8"},
        {false, 9, 12, 0, "product_buy_cos_9"},
        {true, 9, 12, 0, "product_con_cos_9"},
        {false, 10, 15, 0, "product_buy_pkg_10"},
        {true, 10, 15, 0, "product_con_pkg_10"},
        {false, 11, 8, 0, ""},
        {true, 11, 10, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IgawManager::productEventName(c.rebuy, c.product, c.kind, c.objectType), c.name) << c.name;
}

// The event name depends on the product's record, so an id without one must end before the host is
// called.
TEST_F(IgawManagerTest, ProductWithoutRecordSendsNothing) {
    IgawManager::getInstance()->retentionProductBuy(999999);
    IgawManager::getInstance()->retentionProductRebuy(999999);
    EXPECT_TRUE(calls(host::classes::kIgaw, "retention").empty());
}

}  // namespace
