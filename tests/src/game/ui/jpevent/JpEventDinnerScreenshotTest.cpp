// Screenshots at 1920 x 1080 of the dinner play on its own over black (cards in states 1 to 4 with
// the help-send lock, then the success overlay) and of the dinner's help windows, filled from the
// loopback server's replies and probed at the places the layout fixes.
#include <gtest/gtest.h>

#include "JpEventDinnerFixture.h"
#include "engine/Layer.h"
#include "engine/ui/ListView.h"
#include "game/ui/jpevent/JpEventDinnerHelpLayer.h"
#include "game/ui/jpevent/JpEventDinnerPopups.h"

using namespace engine;

namespace {

// Draws the dinner play and its windows, saves a screenshot of each and probes single points to
// prove that the expected node is the one visible there. A probe compares the pixel of the
// finished picture with the pixel the node gives on its own, so something covering the node makes
// it fail. Alpha is dropped through rgb() before comparing, as only the visible colour counts. The
// probe points are mostly shifted away from a node's centre, and they have to be moved along when
// the layout changes.
Color3B rgb(const Color4B& c) {
    return Color3B(c.r, c.g, c.b);
}

// The opaque black layer goes in right after the base SetUp, so it lies beneath what the tests add
// later and the picture has a known background.
class JpEventDinnerScreenshotTest : public JpEventDinnerFixture {
protected:
    void SetUp() override {
        JpEventDinnerFixture::SetUp();
        scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    }
    // The node is what shows at the point.
    static void expectOnTop(Node* node, const Vec2& at) {
        // A null node ends only this helper, not the calling test.
        ASSERT_NE(node, nullptr);
        // The alpha check guards the comparison: at a point where the node is transparent, equal
        // colours would prove nothing. Choose points on an opaque part of the node, since a
        // blended pixel differs from the node's own.
        const Color4B own = TestDriver::nodePixelAt(node, at);
        EXPECT_NE(own.a, 0) << "the node draws at " << at.x << ", " << at.y;
        EXPECT_EQ(rgb(TestDriver::pixelAt(at)), rgb(own)) << at.x << ", " << at.y;
    }
};

TEST_F(JpEventDinnerScreenshotTest, ThePlayWithCardsInEveryStateAndTheLock) {
    // Slots 0 to 3 get states 1 to 4. Slot 2, in state 3, is given a helper's id, and a next help
    // time 90 seconds ahead brings up the lock.
    Json::Value v = info({1, 2, 3, 4});
    v["food"][2]["help_id"] = "buddy_7";
    v["next_help"] = std::to_string(kNow + 90);
    Sub* tab = open(v);
    ASSERT_NE(tab, nullptr);
    screenshot("jpevent_dinner_play");
    for (int i = 0; i < 4; ++i) {
        // The cards stand 271 apart at x 860, 1131, 1402 and 1673. They are probed 60 above their
        // centre, because the served card's centre is covered by its mark.
        const Vec2 at(860 + 271.0f * i, 284 + 60);
        Card* card = tab->getCards().at(static_cast<size_t>(i));
        EXPECT_EQ(card->getParent()->convertToWorldSpace(card->getPosition()), Vec2(860 + 271.0f * i, 284));
        expectOnTop(card, at);
    }
    // The served card shows its mark over the icon at its centre.
    expectOnTop(tab->getCards().at(3)->getClearMark(), Vec2(860 + 271.0f * 3, 284));
    expectOnTop(tab->getLockSprite(), Vec2(1747, 676 + 30));
    // The button of the first card is probed at y 284 - 110 - 46 + 20 = 148, below the card's
    // position.
    expectOnTop(tab->getCards().at(0)->getServeButton(), Vec2(860, 284 - 110 - 46 + 20));
}

TEST_F(JpEventDinnerScreenshotTest, TheSuccessOverlay) {
    // With all four foods in state 4 the guest state becomes 3, which is the state that shows the
    // success overlay. The stamp is the overlay's first child.
    Sub* tab = open(info({4, 4, 4, 4}));
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->getGuestState(), 3);
    screenshot("jpevent_dinner_success");
    Node* stamp = tab->getSuccessLayer()->getChildren().at(0);
    expectOnTop(stamp, Vec2(1283, 286));
    EXPECT_EQ(stamp->getParent()->convertToWorldSpace(stamp->getPosition()), Vec2(1283, 286));
}

TEST_F(JpEventDinnerScreenshotTest, TheHelpAcceptWindow) {
    answer(script("dinner_help_list"), reply("dinner_help_list.json"));
    // No delegate and no opener callback are passed: the window is only drawn here, and no gift is
    // made.
    auto* w = show(JpEventDinnerHelpLayer::create(nullptr, dinnertest::kEventNo, nullptr));
    pump();
    ASSERT_NE(w, nullptr);
    TestDriver::advance(0.5f);
    screenshot("jpevent_dinner_help_accept");
    ASSERT_EQ(w->getListView()->getItems().size(), 2u);
    Node* row = w->getListView()->getItems().at(0)->getChildren().at(0);
    // The items are found through the row's Menu and probed 70 above their centres.
    for (Node* c : row->getChildren())
        if (dynamic_cast<Menu*>(c))
            for (Node* item : c->getChildren()) expectOnTop(item, centreOf(item) + Vec2(0, 70));
}

TEST_F(JpEventDinnerScreenshotTest, TheHelpedBuddiesWindow) {
    answer(script("dinner_accept_list"), reply("dinner_helped_list.json"));
    auto* w = show(JpEventDinnerHelperLayer::create(dinnertest::kEventNo));
    pump();
    ASSERT_NE(w, nullptr);
    TestDriver::advance(0.5f);
    screenshot("jpevent_dinner_helped");
    auto& rows = w->getListView()->getItems();
    ASSERT_EQ(rows.size(), 2u);
    Node* left = rows.at(0)->getChildren().at(0);
    Node* right = rows.at(0)->getChildren().at(1);
    expectOnTop(left, centreOf(left) + Vec2(150, 70));
    expectOnTop(right, centreOf(right) + Vec2(150, 70));
    // The probes alone would not notice cells in the wrong columns, so the distance between their
    // centres is checked too.
    EXPECT_GT(centreOf(right).x - centreOf(left).x, 400);
}

TEST_F(JpEventDinnerScreenshotTest, TheGuestRewardAndCoolTimeWindows) {
    auto* reward = show(JpEventDinnerGuestRewardLayer::create(2, 1, 1, 12345, nullptr));
    ASSERT_NE(reward, nullptr);
    TestDriver::advance(0.5f);
    screenshot("jpevent_dinner_guest_reward");
    expectOnTop(reward->getGuestPicture(), centreOf(reward->getGuestPicture()));
    expectOnTop(reward->getNextButton(), centreOf(reward->getNextButton()) + Vec2(0, 30));
    // The reward window is taken off first so that it does not appear in the cool-time picture.
    reward->removeFromParent();

    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the remaining time has hours, minutes
    // and seconds to show. Time left together with price 5 gives the window both buttons, the skip
    // on the left.
    auto* cool = show(JpEventDinnerHelpSendCoolTimeLimitLayer::create(3725, 5, nullptr));
    ASSERT_NE(cool, nullptr);
    TestDriver::advance(0.5f);
    screenshot("jpevent_dinner_cooltime");
    expectOnTop(cool->getSkipButton(), centreOf(cool->getSkipButton()) + Vec2(-100, -20));
    expectOnTop(cool->getOkButton(), centreOf(cool->getOkButton()));
    EXPECT_LT(centreOf(cool->getSkipButton()).x, centreOf(cool->getOkButton()).x);
}

}  // namespace
