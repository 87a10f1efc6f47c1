// Screenshots of the visit scenes at 1920 x 1080, written to the build tree and probed where the
// scenes place their controls: each probe must change when the control is hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "engine/2d/Image.h"
#include "engine/text/Label.h"
#include "game/object/DropObject.h"
#include "game/object/FixedObjectPromo.h"
#include "game/ui/main/AlbaInfoBar.h"
#include "game/ui/main/PlayerProfileBar.h"
#include "src/scene/VisitFixture.h"
#include "src/support/SceneQuery.h"

using namespace engine;

namespace {

// Keeps the pictures it loads until the test ends. Tests name a node and a world point;
// expectShows takes two screenshots through pixelOf, one with the node and one without, and
// compares that single pixel.
class VisitScreenshotTest : public VisitFixture {
protected:
    void TearDown() override {
        // Each picture was made with new and holds one reference, which is given back here before
        // the base fixture tears down.
        for (Image* shot : shots) shot->release();
        VisitFixture::TearDown();
    }
    // Takes a new screenshot, loads the file back and returns one pixel. World coordinates serve
    // directly as pixel coordinates, so the point must lie inside the picture. World y counts up
    // from the bottom while picture rows count down from the top: at a height of 1080, y = 6 is
    // row 1080 - 1 - 6 = 1073.
    Color3B pixelOf(const std::string& name, const Vec2& world) {
        screenshot(name);
        auto* image = new Image();
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns a colour.
        EXPECT_TRUE(image->initWithImageFile(screenshotPath(name))) << name;
        shots.push_back(image);
        const Color4B c =
            image->getPixel(static_cast<int>(world.x), image->getHeight() - 1 - static_cast<int>(world.y));
        return Color3B(c.r, c.g, c.b);
    }
    // The point shows `node`: its pixel changes when the node is hidden.
    void expectShows(const std::string& shot, Node* node, const Vec2& world, const char* what) {
        // A failed ASSERT leaves this helper alone; the calling test goes on with its next probe.
        ASSERT_NE(node, nullptr) << what;
        const Color3B with = pixelOf(shot, world);
        // The second picture gets its own name, so both stay on disk to compare after a failure.
        // The node must be visible on entry: a hidden one gives two equal pictures, fails the
        // check and is left visible.
        node->setVisible(false);
        const Color3B without = pixelOf(shot + "_without", world);
        node->setVisible(true);
        // A difference in one colour channel is enough.
        EXPECT_FALSE(with.r == without.r && with.g == without.g && with.b == without.b)
            << what << " at (" << world.x << ", " << world.y << ")";
    }
    std::vector<Image*> shots;
};

TEST_F(VisitScreenshotTest, ABuddysFarmWithItsHud) {
    edition::set(1);
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    TestDriver::advance(2.0f);  // the entrance zoom
    const Size win = Director::getInstance()->getWinSize();
    expectShows("visit_buddy_farm", visittest::findNamed(game, "homemenu_btn"), Vec2(win.width - 6, 6),
                "home at the bottom-right corner");
    // The probe lies 6 right of and 6 below the point named in the message, so it falls inside the
    // control and not on its edge. The gift probe below is likewise 6 in from its corner.
    expectShows("visit_buddy_farm", visittest::findNamed(game, "mainbtn_gestbook"),
                Vec2(275, win.height - 14), "guestbook at (269, H - 8)");
    expectShows("visit_buddy_farm", visittest::findNamed(game, "mainbtn_gift"),
                Vec2(win.width - 14, win.height - 14), "gift at (W - 8, H - 8)");
    // The part-timer tables: each caption ends before its number begins, both on the table.
    AlbaInfoBarMain* alba = testsupport::findNode<AlbaInfoBarMain>(game);
    ASSERT_NE(alba, nullptr);
    for (Label* number : {alba->getAlbaLabel(), alba->getTicketLabel()}) {
        ASSERT_NE(number, nullptr);
        Node* table = number->getParent();
        // The caption is found as the table's other label: children that are not labels are
        // skipped, and with several the last one would win.
        Label* caption = nullptr;
        for (Node* child : table->getChildren())
            if (auto* l = dynamic_cast<Label*>(child))
                if (l != number) caption = l;
        ASSERT_NE(caption, nullptr);
        // Caption and number are children of the same table, so their boxes share its coordinates
        // and compare directly, with each other and with the table's width.
        EXPECT_LT(caption->getBoundingBox().getMaxX(), number->getBoundingBox().getMinX())
            << caption->getString() << " runs into " << number->getString();
        EXPECT_LE(number->getBoundingBox().getMaxX(), table->getContentSize().width);
        const Vec2 mid = caption->convertToWorldSpace(
            Vec2(caption->getContentSize().width / 2, caption->getContentSize().height / 2));
        expectShows("visit_buddy_farm", caption, mid, "the part-timer caption");
        // The table starts right of the buddy's card, not over its edge.
        ASSERT_NE(game->getProfileBar(), nullptr);
        // The card and the table are compared in world coordinates, since their own positions are
        // relative to their parents.
        const float cardRight =
            game->getProfileBar()
                ->convertToWorldSpace(Vec2(game->getProfileBar()->getContentSize().width, 0))
                .x;
        EXPECT_GT(table->convertToWorldSpace(Vec2::ZERO).x, cardRight) << "the table covers the buddy's card";
    }
}

TEST_F(VisitScreenshotTest, APromotionStoreWithItsBalloonsAndTheAdGachaButton) {
    PromoGame* game = promo();
    ASSERT_NE(game, nullptr);
    AreaManager::getInstance()->setCurrAreaByNo(2);
    TestDriver::advance(2.0f);
    const Size win = Director::getInstance()->getWinSize();
    ASSERT_NE(game->getAdGachaMenu(), nullptr);
    // Checked before the probe, because expectShows leaves its node visible whatever it was
    // before.
    ASSERT_TRUE(game->getAdGachaMenu()->isVisible());
    // The probe is 20 left of the point the message names, at the same height.
    expectShows("visit_promo_store", game->getAdGachaMenu(), Vec2(win.width - 150, win.height - 465),
                "the ad-gacha button at (W - 130, H - 465)");
    FixedObjectPromoCookStand* station = game->getPromoCookStands().at(0);
    ASSERT_NE(station->getCurrBalloon(), nullptr);
    EXPECT_EQ(station->getCurrBalloon()->getTag(), PromoGame::kTagStore);
    FixedObjectPromoAdGacha* gacha = game->findAdGachaObjectTouchEnable();
    ASSERT_NE(gacha, nullptr);
    ASSERT_NE(gacha->getCurrBalloon(), nullptr);
    EXPECT_EQ(gacha->getCurrBalloon()->getTag(), PromoGame::kTagAdGacha);
    Node* balloon = gacha->getCurrBalloon();
    // The centre is converted from the balloon's own space, so the probe follows it wherever the
    // area is placed or scaled.
    const Vec2 at = balloon->convertToWorldSpace(
        Vec2(balloon->getContentSize().width / 2, balloon->getContentSize().height / 2));
    expectShows("visit_promo_store", balloon, at, "the ad gacha's balloon");
}

TEST_F(VisitScreenshotTest, DropsInFlight) {
    BuddyGame* game = buddy();
    ASSERT_NE(game, nullptr);
    TestDriver::advance(2.0f);
    FixedObject* warehouse = visittest::objectsOf(area(1), 310010100).at(0);
    game->dropReward(RewardInfo(2, 0, 100), warehouse);
    // Long enough for the drop to be on its way, yet it must still be a child of the game when the
    // search below runs; once removed, the test stops at the assertion.
    TestDriver::advance(0.6f);
    DropObjectReward* icon = nullptr;
    for (Node* child : game->getChildren())
        if (auto* d = dynamic_cast<DropObjectReward*>(child)) icon = d;
    ASSERT_NE(icon, nullptr);
    // On the coin's face left of its letter, which a light ground can match.
    const Vec2 at = icon->convertToWorldSpace(Vec2(-40, 0));
    expectShows("visit_drops", icon, at, "a flying drop");
}

}  // namespace
