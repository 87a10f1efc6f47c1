// The lottery's gift-box buttons, its two prize popups and its help page over the running scene,
// with the packaged texts and prize catalogues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/TestDriver.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "miniGame/GiftRewardButton.h"
#include "miniGame/LotteryHelpWebViewLayer.h"
#include "miniGame/LotteryRewardPopUp.h"
#include "src/gamecenter/GCSceneTest.h"
#include "src/gamecenter/GCTestDb.h"
#include "src/support/InkOverlap.h"

namespace {

using engine::Size;
using engine::Vec2;
using Key = engine::EventKeyboard::KeyCode;

class LotteryPopUpsTest : public GCSceneTest {
protected:
    static void press(int key) {
        engine::TestDriver::keyRelease(static_cast<Key>(key));
        engine::TestDriver::step();
    }
    // The texture the catalogue entry's icon is drawn from.
    static engine::Texture2D* iconOf(const LotteryDBData& entry) {
        return GCCommonUtil::getRewardIcon(entry.reward_type, entry.reward_no, Size(190, 190))->getTexture();
    }
    static LotteryRewardData prize(int type, int qty, int object) {
        LotteryRewardData r;
        r.type = type;
        r.qty = qty;
        r.object = object;
        return r;
    }
    bool inScene(engine::Node* n) const { return n->getParent() == scene; }
};

TEST_F(LotteryPopUpsTest, GiftBoxCyclesThroughItsCatalogueOnTheClock) {
    const std::vector<LotteryDBData> list = GCTextDb::getInstance()->getLotteryList(1);
    ASSERT_EQ(list.size(), 3u);
    ASSERT_NE(iconOf(list[0]), iconOf(list[1]));
    ASSERT_NE(iconOf(list[1]), iconOf(list[2]));
    GiftRewardButton* button = GiftRewardButton::create(1, nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    EXPECT_EQ(button->getGiftboxType(), 1);
    // A at once, then B at 1.5 s, C at 3 s and A again at 4.5 s (probed a few frames after each).
    const std::vector<std::pair<float, size_t>> steps = {{0.0f, 0}, {1.6f, 1}, {1.5f, 2}, {1.5f, 0}};
    for (const auto& s : steps) {
        if (s.first > 0) engine::TestDriver::advance(s.first);
        EXPECT_EQ(button->getObjectIcon()->getTexture(), iconOf(list[s.second])) << "entry " << s.second;
    }
    // The tag of the inner button is the box.
    bool tagged = false;
    for (engine::Node* child : button->getChildren()) tagged |= child->getTag() == 1;
    EXPECT_TRUE(tagged);
}

TEST_F(LotteryPopUpsTest, EmptyCatalogueKeepsThePlaceholderAndSchedulesNothing) {
    gctest::writeDb(FileManager::getInstance()->getWritablePath() + "files/gc/db/GCDownDb", R"(
CREATE TABLE gameCenterText (no INTEGER PRIMARY KEY, text TEXT);
CREATE TABLE minigameLottery (giftbox_type INTEGER, order_no INTEGER, reward_type INTEGER, reward_no INTEGER,
  reward_qty INTEGER);
)" + std::string(gctest::kDownInviteTables));
    GiftRewardButton* button = GiftRewardButton::create(2, nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    engine::Texture2D* placeholder = button->getObjectIcon()->getTexture();
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    engine::TestDriver::advance(3.0f);
    EXPECT_EQ(button->getObjectIcon()->getTexture(), placeholder);
}

TEST_F(LotteryPopUpsTest, RewardPopupShowsEachPrizeAndTheBackKeyActsAsOk) {
    for (int key : {0, 6}) {
        int oks = 0;
        LotteryRewardPopUp* popup =
            LotteryRewardPopUp::create({prize(2, 500, 0), prize(10, 2, 1001)}, [&oks] { ++oks; });
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        engine::TestDriver::step();
        ASSERT_NE(popup->getScrollView(), nullptr);
        EXPECT_EQ(popup->getScrollView()->getItemSize(), 2);
        EXPECT_TRUE(gctest::hasLabel(popup, "500"));
        if (key)
            press(key);
        else
            popup->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
        engine::TestDriver::step();
        EXPECT_EQ(oks, 1) << key;
        EXPECT_EQ(scene->getChildren().size(), 0u) << key;
    }
    // An empty prize list gives an empty strip, and OK still reports.
    int oks = 0;
    LotteryRewardPopUp* empty = LotteryRewardPopUp::create({}, [&oks] { ++oks; });
    ASSERT_NE(empty, nullptr);
    scene->addChild(empty);
    engine::TestDriver::step();
    EXPECT_EQ(empty->getScrollView()->getItemSize(), 0);
    press(6);
    EXPECT_EQ(oks, 1);
}

TEST_F(LotteryPopUpsTest, PrizeListOpensOnItsBoxAndSwitchesTabs) {
    LotteryRewardInfoPopUp* popup = LotteryRewardInfoPopUp::create(2);
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    engine::TestDriver::step();
    GCTapLayer* tabs = popup->getTapLayer();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->getToggleCount(), 3);
    EXPECT_EQ(popup->getGiftboxType(), 2);
    EXPECT_EQ(tabs->getToggleLayerIndex(1)->getToggleItem()->getSelectedIndex(), 1u);
    EXPECT_EQ(tabs->getToggleLayerIndex(0)->getToggleItem()->getSelectedIndex(), 0u);
    EXPECT_EQ(popup->getScrollView()->getItemSize(),
              static_cast<int>(GCTextDb::getInstance()->getLotteryList(2).size()));
    EXPECT_EQ(sounds("fx_ui_switch_02_1depth.ogg"), 0u);

    tabs->clickTap(tabs->getToggleLayerIndex(2)->getToggleItem());
    EXPECT_EQ(popup->getGiftboxType(), 3);
    EXPECT_EQ(popup->getScrollView()->getItemSize(),
              static_cast<int>(GCTextDb::getInstance()->getLotteryList(3).size()));
    EXPECT_EQ(sounds("fx_ui_switch_02_1depth.ogg"), 1u);

    // The close button and the back key both close it; nothing else is told.
    press(6);
    EXPECT_EQ(scene->getChildren().size(), 0u);
}

TEST_F(LotteryPopUpsTest, HelpPageLoadsItsAddressAndClosesOnBothKeys) {
    for (int key : {6, 47}) {
        LotteryHelpWebViewLayer* page = LotteryHelpWebViewLayer::create(scene, "");
        ASSERT_NE(page, nullptr);
        scene->addChild(page);
        engine::TestDriver::step();
        ASSERT_NE(page->getWebView(), nullptr);
        EXPECT_EQ(page->getWebView()->getUrl(), "");
        EXPECT_FLOAT_EQ(page->getWebView()->getContentSize().width, 1920);
        press(5);
        EXPECT_TRUE(inScene(page)) << "another key";
        press(key);
        EXPECT_EQ(scene->getChildren().size(), 0u) << key;
    }
    LotteryHelpWebViewLayer* page = LotteryHelpWebViewLayer::create(scene, "https://help.example/lottery");
    ASSERT_NE(page, nullptr);
    scene->addChild(page);
    EXPECT_EQ(page->getUrl(), "https://help.example/lottery");
    EXPECT_EQ(page->getWebView()->getUrl(), "https://help.example/lottery");
}

// Screens at 1920 x 1080, probed at the points their layout fixes.
TEST_F(LotteryPopUpsTest, Screenshots) {
    engine::Image image;
    {
        LotteryRewardPopUp* popup =
            LotteryRewardPopUp::create({prize(2, 500, 0), prize(10, 2, 1001)}, nullptr);
        scene->addChild(popup);
        engine::TestDriver::advance(1.2f);
        ASSERT_TRUE(shoot("lottery_reward_popup.png", image));
        // The top picture (orange) over the frame's top, and the corner of the leftmost prize panel
        // (pale green): the strip starts at x 521, its panels centred in its height.
        const engine::Color4B top = pixel(image, 520, 880);
        EXPECT_GT(top.r, 200);
        EXPECT_LT(top.b, 100);
        const engine::Color4B panel = pixel(image, 545, 405);
        EXPECT_GT(panel.g, 220);
        EXPECT_GT(panel.g, panel.b);
        // The prizes' names and counts read on their panels, as every other text of the popup.
        EXPECT_EQ(testsupport::illegibleTexts(popup, engine::TestDriver::writablePath()), "");
        popup->removeFromParent();
    }
    {
        LotteryRewardInfoPopUp* popup = LotteryRewardInfoPopUp::create(2);
        scene->addChild(popup);
        engine::TestDriver::step();
        ASSERT_TRUE(shoot("lottery_prize_list.png", image));
        // The title picture (violet) and the corner of the leftmost panel of box 2 (pale blue).
        const engine::Color4B title = pixel(image, 400, 1010);
        EXPECT_GT(title.b, title.g);
        const engine::Color4B panel = pixel(image, 382, 198);
        EXPECT_GT(panel.b, 230);
        popup->removeFromParent();
    }
    {
        LotteryHelpWebViewLayer* page = LotteryHelpWebViewLayer::create(scene, "");
        scene->addChild(page);
        engine::TestDriver::step();
        ASSERT_TRUE(shoot("lottery_help.png", image));
        // The title bar (blue) across the top, the close button (red) at its right end, its white
        // cross at its middle.
        const engine::Color4B bar = pixel(image, 300, 1020);
        EXPECT_GT(bar.b, bar.r);
        const engine::Color4B close = pixel(image, 1920 - 53, 1020 - 30);
        EXPECT_GT(close.r, 180);
        EXPECT_LT(close.g, 120);
        const engine::Color4B cross = pixel(image, 1920 - 53, 1020);
        EXPECT_GT(cross.g, 240);
        EXPECT_GT(cross.b, 240);
    }
}

}  // namespace
