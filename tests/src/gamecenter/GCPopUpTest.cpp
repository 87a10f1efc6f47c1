// The modal layer, the busy indicator and the popup frame over the running scene.
#include <gtest/gtest.h>

#include <string>

#include "base/util/Edition.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "gamecenter/GCInfoData.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "src/gamecenter/GCSceneTest.h"
#include "src/support/DataFolder.h"

namespace {

using engine::Size;
using engine::Vec2;
using Key = engine::EventKeyboard::KeyCode;

// Puts modal layers, the busy indicator and popups over a layer that counts touches, so a tap that
// is not swallowed shows up in under->taps. That count is never reset, so later expectations
// include the taps let through earlier in the test. A popup joins the shared back-key stack when
// it is created, not when it is added to the scene, and the tests follow it through the stack's
// size and top, its callbacks and the sounds played. Popups are retained where their state is read
// after closing.
class PopUpTest : public GCSceneTest {
protected:
    void SetUp() override {
        GCSceneTest::SetUp();
        // Below everything: counts the taps that get through.
        under = new UnderLayer();
        under->init();
        // Hands the reference from new to the pool. The scene takes its own below, and that one
        // keeps the pointer valid for the whole test.
        under->autorelease();
        under->setTouchEnabled(true);
        // At z -1 it gets a touch only when nothing in front has claimed it.
        scene->addChild(under, -1);
    }
    struct UnderLayer : engine::Layer {
        int taps = 0;
        bool onTouchBegan(engine::Touch*, engine::Event*) override {
            ++taps;
            return true;
        }
    };
    // With remove set, a tap outside the window takes the layer out of the scene; with visible
    // set, it only hides the layer. The window covers x 560 to 1360 and y 240 to 840, so (960,
    // 540) is its middle and (100, 100) is outside.
    GCModalLayer* modalWithWindow(bool remove, bool visible) {
        GCModalLayer* m = GCModalLayer::create(remove, visible);
        engine::LayerColor* window =
            engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 800, 600);
        window->setPosition(Vec2(560, 240));
        m->addChild(window);
        scene->addChild(m);
        engine::TestDriver::step();
        return m;
    }
    // Keys are delivered at the next frame.
    static void press(Key key) {
        engine::TestDriver::keyRelease(key);
        engine::TestDriver::step();
    }
    bool inScene(engine::Node* n) const { return n->getParent() == scene; }
    UnderLayer* under = nullptr;
};

TEST_F(PopUpTest, ModalTapRules) {
    GCModalLayer* plain = GCModalLayer::create(false, false);
    scene->addChild(plain);
    engine::TestDriver::step();
    EXPECT_EQ(plain->getOpacity(), 150);
    engine::TestDriver::tap(Vec2(100, 100));
    // The tap is swallowed even though this layer neither closes nor hides.
    EXPECT_EQ(under->taps, 0);
    EXPECT_TRUE(inScene(plain));
    // True means that the point lies outside a child. With no children the answer is false, so the
    // layer stays in the scene below even with removal switched on.
    EXPECT_FALSE(plain->checkChildNode(Vec2(100, 100)));  // no children
    plain->setClickRemove(true);
    engine::TestDriver::tap(Vec2(100, 100));
    EXPECT_TRUE(inScene(plain));
    plain->removeFromParent();

    GCModalLayer* removing = modalWithWindow(true, false);
    engine::TestDriver::tap(Vec2(960, 540));  // inside the window
    EXPECT_TRUE(inScene(removing));
    // The next tap takes away the scene's reference, and the pointer is still needed to read the
    // parent.
    removing->retain();
    engine::TestDriver::tap(Vec2(100, 100));
    engine::TestDriver::step();
    EXPECT_FALSE(inScene(removing));
    removing->release();
    EXPECT_EQ(under->taps, 0);

    GCModalLayer* hiding = modalWithWindow(false, true);
    engine::TestDriver::tap(Vec2(100, 100));
    EXPECT_FALSE(hiding->isVisible());
    // The tap that hides the layer is itself still swallowed; only the one after it gets through.
    EXPECT_EQ(under->taps, 0);
    engine::TestDriver::tap(Vec2(100, 100));  // hidden: goes through
    EXPECT_EQ(under->taps, 1);
    hiding->removeFromParent();

    GCModalLayer* all = modalWithWindow(false, false);
    // Removes on a tap inside the window too, although the layer was created with both flags off.
    all->setClickAllRemove(true);
    all->retain();
    engine::TestDriver::tap(Vec2(960, 540));
    engine::TestDriver::step();
    EXPECT_FALSE(inScene(all));
    all->release();

    // Two children side by side: inside the first but outside the second counts as outside.
    GCModalLayer* two = GCModalLayer::create(true, false);
    auto* a = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 100, 100);
    auto* b = engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), 100, 100);
    b->setPosition(Vec2(200, 0));
    two->addChild(a);
    two->addChild(b);
    // The first child covers x 0 to 100 and the second 200 to 300. x 50 lies in the first but not
    // in the second, and one miss is enough for true.
    EXPECT_TRUE(two->checkChildNode(Vec2(50, 50)));

    // A hidden parent: nothing claimed.
    engine::Node* hiddenParent = engine::Node::create();
    hiddenParent->setVisible(false);
    scene->addChild(hiddenParent);
    // The modal itself is visible; only its parent is hidden. It must therefore look at its
    // ancestors before claiming a touch, and the count goes from 1 to 2.
    hiddenParent->addChild(GCModalLayer::create(false, false));
    engine::TestDriver::step();
    engine::TestDriver::tap(Vec2(100, 100));
    EXPECT_EQ(under->taps, 2);
}

TEST_F(PopUpTest, BusyIndicator) {
    GCLoadingManager* busy = GCLoadingManager::getInstance();
    busy->showLoadingImage(0, "");
    // A call while the indicator is up changes nothing: the checks below find one indicator, with
    // the spinner still in the centre and no caption.
    busy->showLoadingImage(1, "again");
    engine::Node* layer = scene->getChildByTag(GCLoadingManager::kTag);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), GCLoadingManager::kZOrder);
    size_t indicators = 0;
    // Counted by hand, because getChildByTag stops at the first match and would not reveal a
    // second indicator.
    for (engine::Node* c : scene->getChildren()) indicators += c->getTag() == GCLoadingManager::kTag;
    EXPECT_EQ(indicators, 1u);
    ASSERT_EQ(layer->getChildren().size(), 2u);  // spinner and box, no caption
    engine::Node* spinner = layer->getChildren().at(0);
    EXPECT_EQ(spinner->getPosition(), Vec2(960, 540));
    // A caption would be a child of the box, not of the layer.
    EXPECT_TRUE(layer->getChildren().at(1)->getChildren().empty());
    const float before = spinner->getRotation();
    engine::TestDriver::advance(0.7f);
    // Half a turn in 0.7 seconds is about 257 degrees a second, so the tolerance of 10 degrees
    // allows for roughly 0.04 seconds of frame timing.
    EXPECT_NEAR(spinner->getRotation() - before, 180, 10);
    engine::TestDriver::tap(Vec2(100, 100));
    EXPECT_EQ(under->taps, 0);
    busy->removeLoadingImage();
    EXPECT_EQ(scene->getChildByTag(GCLoadingManager::kTag), nullptr);
    // Removing with nothing showing is allowed and must do nothing.
    busy->removeLoadingImage();

    busy->showLoadingImage(1, "잠시만 기다려 주세요");
    // The earlier pointers belong to the indicator just removed, so the layer and the spinner are
    // looked up afresh.
    layer = scene->getChildByTag(GCLoadingManager::kTag);
    ASSERT_NE(layer, nullptr);
    spinner = layer->getChildren().at(0);
    // Shown with 1 as the first argument, the spinner sits near the bottom; with 0 it was at y
    // 540.
    EXPECT_EQ(spinner->getPosition(), Vec2(960, 98));
    engine::Node* box = layer->getChildren().at(1);
    auto* caption = dynamic_cast<engine::Label*>(box->getChildByTag(GCLoadingManager::kTag));
    ASSERT_NE(caption, nullptr);
    // The label is anchored at its centre, so half its height is taken off to get the lower edge,
    // which must lie 10 above the top of the box.
    const float bottom = caption->getPosition().y - caption->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(bottom, box->getContentSize().height + 10);
    EXPECT_FLOAT_EQ(caption->getPosition().x, box->getContentSize().width / 2);
    busy->removeLoadingImage();
}

TEST_F(PopUpTest, OneButtonPopup) {
    int oks = 0;
    GCPopUp* p = GCPopUp::create("메시지", [&] { ++oks; });
    ASSERT_NE(p, nullptr);
    p->retain();
    // Already on the stack before it has been added to the scene.
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), p);
    scene->addChild(p);
    engine::TestDriver::step();
    engine::Node* frame = p->getBackground();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize(), Size(1000, 765));
    EXPECT_EQ(frame->getPosition(), Vec2(960, 540));
    // The back key acts as OK, with the confirm sound.
    press(Key::KEY_BACK);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(sounds("fx_ui_button_06_confirm.ogg"), 1u);
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    EXPECT_EQ(p->getParent(), nullptr);
    p->release();
}

TEST_F(PopUpTest, BackKeyCancelAndTwoButtons) {
    int oks = 0, closes = 0;
    GCPopUp* p = GCPopUp::create("메시지", [&] { ++oks; });
    // Turns the back key of a one-button popup into a plain close: no OK callback and no sound,
    // where OneButtonPopup gets both.
    p->setBackKeyCancel(true);
    p->retain();
    scene->addChild(p);
    engine::TestDriver::step();
    press(Key::KEY_F1);  // 47 counts too
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(sounds("fx_ui_button"), 0u);
    EXPECT_EQ(p->getParent(), nullptr);
    p->release();

    GCPopUp* two = GCPopUp::create(
        "질문", [&] { ++oks; }, [&] { ++closes; });
    scene->addChild(two);
    engine::TestDriver::step();
    press(Key::KEY_BACK);
    // With two buttons the back key stands for the second one and runs its callback, but without
    // the negative sound that a tap on it plays.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(sounds("fx_ui_button"), 0u);  // silent

    // Taps: the second button runs the close callback with the negative sound; a second tap nothing.
    GCPopUp* tapped = GCPopUp::create(
        "질문", [&] { ++oks; }, [&] { ++closes; });
    scene->addChild(tapped);
    engine::TestDriver::step();
    engine::Node* frame = tapped->getBackground();
    // The second button is the third child of the frame (message, OK, second, line).
    engine::Node* second = frame->getChildren().at(2);
    const Vec2 at = frame->convertToWorldSpace(second->getPosition());
    tapped->retain();
    engine::TestDriver::tap(at);
    // The popup is already closing. If this tap were handled too, closes would reach 3 and the
    // negative sound would play twice.
    engine::TestDriver::tap(at);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(sounds("fx_ui_button_05_negative.ogg"), 1u);
    EXPECT_EQ(tapped->getParent(), nullptr);
    tapped->release();
    // Two OK presses run the callback once.
    GCPopUp* twice = GCPopUp::create("메시지", [&] { ++oks; });
    twice->retain();
    // Called directly on a popup that was never added to the scene; the retain above keeps it
    // alive between the two calls.
    twice->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    twice->clickOk(nullptr, GCPopUp::EventType::TOUCH_UP_INSIDE);
    // Nothing earlier in this test ran an OK callback, so the 1 comes from these two calls alone.
    EXPECT_EQ(oks, 1);
    twice->release();
}

TEST_F(PopUpTest, OffTheStackAndChains) {
    int oks = 0;
    GCPopUp* quiet = GCPopUp::create("메시지", [&] { ++oks; });
    // Once off the stack the popup no longer hears the back key, so the press below leaves oks at
    // 0.
    quiet->removeKeyBackManager();
    scene->addChild(quiet);
    engine::TestDriver::step();
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    press(Key::KEY_BACK);
    EXPECT_EQ(oks, 0);
    // Emptied so that the check sees only what close() logs. Closing a popup that is no longer on
    // the stack must not trip an assert.
    engine::Journal::instance().clear();
    quiet->close();
    EXPECT_TRUE(engine::Journal::instance().lines("assert").empty());

    // An OK callback that opens the next popup: that one is the top afterwards.
    GCPopUp* next = nullptr;
    // next is captured by reference and filled in while first is handling its OK, so the new popup
    // joins the stack before first has finished.
    GCPopUp* first = GCPopUp::create("첫째", [&] {
        next = GCPopUp::create("둘째", [&] { ++oks; });
        scene->addChild(next);
    });
    scene->addChild(first);
    engine::TestDriver::step();
    press(Key::KEY_BACK);
    ASSERT_NE(next, nullptr);
    // The closing popup must take off itself and not whatever is on top, or it would drop the
    // popup its own callback has just opened.
    EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), next);
    EXPECT_TRUE(next->isKeyboardEnabled());
    engine::TestDriver::step();
    press(Key::KEY_BACK);
    EXPECT_EQ(oks, 1);

    // Removed with its parent, or never added: the stack drops it.
    engine::Node* holder = engine::Node::create();
    scene->addChild(holder);
    holder->addChild(GCPopUp::create("x", nullptr));
    engine::TestDriver::step();
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 1u);
    holder->removeFromParent();
    // Checked without a frame in between: leaving the scene along with the parent is enough to
    // take the popup off the stack.
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
    GCPopUp::create("never added", nullptr);
    // The stack keeps no reference of its own. Here only the pool holds the popup, and when the
    // next frame drains it, the popup is destroyed and its entry goes too.
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 1u);
    engine::TestDriver::step();  // the pool drains
    EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 0u);
}

TEST_F(PopUpTest, ATallMessageAndATitleAndTheRewardStrip) {
    std::string lines;
    // Thirty lines need more room than the usual frame height of 765, so the frame grows in height
    // while its width stays at 1000.
    for (int i = 0; i < 30; ++i) lines += "줄\n";
    GCPopUp* tall = GCPopUp::create(lines, nullptr);
    EXPECT_GT(tall->getBackground()->getContentSize().height, 765);
    EXPECT_EQ(tall->getBackground()->getContentSize().width, 1000);

    GCPopUp* p = GCPopUp::create("보상", nullptr);
    std::vector<RewardData> rewards(2);
    rewards[0].type = 2;
    rewards[0].qty = 1500;
    // Type 0 stands for an empty slot: it adds no node but still takes its share of the width.
    rewards[1].type = 0;
    engine::Node* strip = p->createRewardPan(rewards);
    EXPECT_EQ(strip->getContentSize(), Size(1280, 170));
    // The gold item centred at x 320; the type-0 slot left empty; the title last.
    ASSERT_EQ(strip->getChildren().size(), 2u);
    EXPECT_EQ(strip->getChildren().at(0)->getPosition(), Vec2(320, 85));
    // The title's y of 198 is above the strip's own height of 170, so it stands over the strip and
    // not in it.
    EXPECT_EQ(strip->getChildren().at(1)->getPosition(), Vec2(500, 198));
    std::vector<RewardData> one(1);
    one[0].type = 1;
    one[0].qty = 10;
    engine::Node* single = p->createRewardPan(one);
    EXPECT_EQ(single->getChildren().at(0)->getPosition(), Vec2(640, 85));
}

}  // namespace
