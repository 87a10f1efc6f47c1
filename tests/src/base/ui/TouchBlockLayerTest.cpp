// Blocking and modal layers: touches beneath are swallowed, the back key goes to the latest layer,
// and the modal zoom keeps the backdrop hidden while it runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ui/ModalLayer.h"
#include "base/ui/TouchBlockLayer.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "game/manager/GMKeyBackManager.h"

using namespace engine;

namespace {

// Records the back keys it hears; otherwise a plain modal window.
class KeyModal : public ModalLayer {
public:
    // The list is borrowed and must outlive the layer. Both fields are set before the init call,
    // so the layer is complete by the time it can enter a scene.
    static KeyModal* create(std::vector<std::string>* heard, const std::string& name) {
        auto* layer = new KeyModal();
        layer->_heard = heard;
        layer->_name = name;
        if (layer->initWithColor(Color4B(0, 0, 0, 128))) {
            layer->autorelease();
            return layer;
        }
        // Not yet autoreleased at this point, so a failed init has to delete the object directly.
        delete layer;
        return nullptr;
    }
    // Notes the name but does not close the window, so a test that wants the next layer to hear
    // the key must remove this one itself.
    void onKeyReleased(EventKeyboard::KeyCode code, Event*) override {
        if (code == EventKeyboard::KeyCode::KEY_BACK) _heard->push_back(_name);
    }

private:
    std::vector<std::string>* _heard = nullptr;
    std::string _name;
};

// A modal window that keeps the base's (silent) key handling.
class PlainModal : public ModalLayer {
public:
    static PlainModal* create() { return createWithInit<PlainModal>(); }
    bool init() override { return initWithColor(Color4B(0, 0, 0, 128)); }
};

// A blocking layer whose began handler declines every touch.
class PassThrough : public TouchBlockLayer {
public:
    static PassThrough* create() { return createWithInit<PassThrough>(); }
    // Returning false leaves the touch unclaimed, so it travels on to whatever lies beneath.
    bool onTouchBegan(Touch*, Event*) override { return false; }
};

class TouchBlockLayerTest : public ::testing::Test {
protected:
    // The key manager is shared between tests. It is cleared here and again in TearDown, so a
    // layer left registered by one test cannot be the top layer of the next. The white layer gives
    // the pixel checks a known 255 to start from.
    void SetUp() override {
        TestDriver::reset();
        GMKeyBackManager::getInstance()->clearKeyBackLayers();
        scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
    }
    void TearDown() override { GMKeyBackManager::getInstance()->clearKeyBackLayers(); }

    // A 200 x 200 button centred at `centre` of `parent`, counting its presses in `count`.
    void addButton(Node* parent, const Vec2& centre, int* count) {
        // The lambda keeps the pointer, so the counter must live as long as the button can be
        // pressed.
        auto* item = MenuItem::create([count](Ref*) { ++*count; });
        // The item has no picture, so this size alone makes the area that can be hit: centred at
        // (960, 540) it spans 860 to 1060 across and 440 to 640 up.
        item->setContentSize(Size(200, 200));
        item->setPosition(centre);
        auto* menu = Menu::createWithItem(item);
        // With the menu at the origin, the item's position is directly a position in the parent; a
        // menu placed elsewhere would shift the button by its own offset.
        menu->setPosition(Vec2::ZERO);
        parent->addChild(menu);
    }

    Scene* scene = nullptr;
};

TEST_F(TouchBlockLayerTest, BareLayerDrawsNothingAndBlocksEveryTouchBeneath) {
    int beneath = 0;
    addButton(scene, Vec2(960, 540), &beneath);
    addButton(scene, Vec2(100, 100), &beneath);
    TestDriver::tap(Vec2(960, 540));
    ASSERT_EQ(beneath, 1) << "the scene's button must work before the layer covers it";

    auto* block = TouchBlockLayer::create();
    ASSERT_NE(block, nullptr);
    scene->addChild(block);
    TestDriver::step();
    for (const Vec2& p : {Vec2(960, 540), Vec2(100, 100), Vec2(1919, 1079), Vec2(0, 0)}) TestDriver::tap(p);
    // Still the one press from before the layer came, so none of the four taps got through.
    EXPECT_EQ(beneath, 1);

    ASSERT_NE(block->getBackground(), nullptr);
    EXPECT_EQ(block->getChildren().front(), block->getBackground()) << "backdrop is the first child";
    EXPECT_EQ(block->getContentSize().width, 1920);
    EXPECT_EQ(block->getContentSize().height, 1080);
    // This point lies outside both buttons but under the layer, so pure white means that the
    // backdrop adds no tint.
    Color4B under = TestDriver::pixelAt(Vec2(500, 500));
    EXPECT_EQ(under.r, 255);
    EXPECT_EQ(under.g, 255);
    EXPECT_EQ(under.b, 255);

    block->removeFromParent();
    TestDriver::step();
    TestDriver::tap(Vec2(100, 100));
    EXPECT_EQ(beneath, 2) << "a removed layer blocks nothing";
}

TEST_F(TouchBlockLayerTest, ChildButtonWorksButNotTheSceneButtonBeneath) {
    int own = 0, beneath = 0;
    addButton(scene, Vec2(960, 540), &beneath);
    auto* block = TouchBlockLayer::create();
    scene->addChild(block);
    // Both buttons cover the same point, so only their place relative to the blocking layer
    // decides which one hears the tap.
    addButton(block, Vec2(960, 540), &own);
    TestDriver::step();
    TestDriver::tap(Vec2(960, 540));
    EXPECT_EQ(own, 1);
    EXPECT_EQ(beneath, 0);
}

TEST_F(TouchBlockLayerTest, LayerNotInTheSceneBlocksNothingAndHoldsNoBackKey) {
    int beneath = 0;
    addButton(scene, Vec2(960, 540), &beneath);
    auto* block = TouchBlockLayer::create();
    // No parent holds the layer, so the test keeps its own reference until the release at the end.
    block->retain();
    TestDriver::tap(Vec2(960, 540));
    EXPECT_EQ(beneath, 1);
    // Creating a layer is not enough to register it for the back key; the other tests see it
    // registered after it joins the scene.
    EXPECT_EQ(GMKeyBackManager::getInstance()->topKeyBackLayer(), nullptr);
    block->release();
}

// Shows that the blocking rests on the answer of the began handler and not on the mere presence of
// the layer.
TEST_F(TouchBlockLayerTest, DecliningSubclassLetsTouchesThrough) {
    int beneath = 0;
    addButton(scene, Vec2(960, 540), &beneath);
    scene->addChild(PassThrough::create());
    TestDriver::step();
    TestDriver::tap(Vec2(960, 540));
    EXPECT_EQ(beneath, 1);
}

TEST_F(TouchBlockLayerTest, BackKeyReachesOnlyTheLaterLayerThenTheEarlierAgain) {
    std::vector<std::string> heard;
    auto* first = KeyModal::create(&heard, "first");
    auto* second = KeyModal::create(&heard, "second");
    scene->addChild(first);
    scene->addChild(second);
    TestDriver::step();
    // The layer added last is on top, and the key goes to that one alone.
    EXPECT_EQ(GMKeyBackManager::getInstance()->topKeyBackLayer(), second);

    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::step();
    EXPECT_EQ(heard, (std::vector<std::string>{"second"}));

    second->removeFromParent();
    TestDriver::step();
    EXPECT_EQ(GMKeyBackManager::getInstance()->topKeyBackLayer(), first);
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::step();
    // The list is never cleared, so one new entry at its end proves that the second key press
    // reached the first layer once.
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first"}));
}

TEST_F(TouchBlockLayerTest, BackKeyOverLayersThatDoNotOverrideItDoesNothing) {
    int beneath = 0;
    addButton(scene, Vec2(960, 540), &beneath);
    auto* block = TouchBlockLayer::create();
    scene->addChild(block);
    TestDriver::step();
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::step();
    EXPECT_EQ(block->getParent(), scene) << "bare layer";

    auto* modal = PlainModal::create();
    scene->addChild(modal);
    // Lets the opening zoom of 0.1 s finish, so the scale and backdrop checks below see a window
    // at rest.
    TestDriver::advance(0.2f);
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    // Longer than the closing zoom of 0.05 s: had the key started a close, the window would be out
    // of the scene by now.
    TestDriver::advance(0.2f);
    EXPECT_EQ(modal->getParent(), scene) << "modal layer without its own key handling";
    EXPECT_FLOAT_EQ(modal->getScale(), 1.0f);
    EXPECT_TRUE(modal->getBackground()->isVisible());
    EXPECT_EQ(beneath, 0);
}

TEST_F(TouchBlockLayerTest, ModalBackdropHiddenWhileOpeningAndFromTheCloseOn) {
    auto* modal = PlainModal::create();
    // Keeps the window alive past its own removal, because the scale and parent are still read
    // after the scene has let go of it.
    modal->retain();
    scene->addChild(modal);
    ASSERT_NE(modal->getBackground(), nullptr);
    // No frame has run yet, so the hidden backdrop and the starting scale of 0.8 are already in
    // place when addChild returns.
    EXPECT_FALSE(modal->getBackground()->isVisible());
    EXPECT_FLOAT_EQ(modal->getScale(), 0.8f);
    // With frames of 1/60 s, 5 frames make 0.083 s, and the 2 that follow bring it to 0.117 s,
    // just past the end of the zoom.
    TestDriver::step(5);  // under 0.1 s
    EXPECT_NE(modal->getScale(), 0.8f) << "zooming";
    EXPECT_FALSE(modal->getBackground()->isVisible());

    TestDriver::step(2);  // past 0.1 s
    EXPECT_TRUE(modal->getBackground()->isVisible());
    EXPECT_FLOAT_EQ(modal->getScale(), 1.0f);
    // Black with alpha 128 leaves 127/255 of the white: 255 * 127 / 255 = 127.
    EXPECT_EQ(TestDriver::pixelAt(Vec2(300, 300)).r, 127) << "white under half-transparent black";

    modal->closeWithAnim();
    EXPECT_FALSE(modal->getBackground()->isVisible()) << "backdrop vanishes as the close starts";
    // A closing window keeps the back key until it is really removed, so a key pressed during the
    // zoom does not fall to a layer below.
    EXPECT_EQ(GMKeyBackManager::getInstance()->topKeyBackLayer(), modal);
    TestDriver::step(2);  // 2 frames: under 0.05 s
    EXPECT_EQ(modal->getParent(), scene);
    // 4 frames in all, about 0.067 s at 1/60 s each, so the closing zoom is over and the window
    // has left.
    TestDriver::step(2);
    EXPECT_EQ(modal->getParent(), nullptr);
    EXPECT_FLOAT_EQ(modal->getScale(), 0.8f);
    EXPECT_EQ(GMKeyBackManager::getInstance()->topKeyBackLayer(), nullptr) << "removal pops the back key";
    modal->release();
}

TEST_F(TouchBlockLayerTest, TouchesDuringTheZoomsReachNothingBeneath) {
    int beneath = 0;
    addButton(scene, Vec2(960, 540), &beneath);
    auto* modal = PlainModal::create();
    scene->addChild(modal);
    // Pressed before the first frame of the zoom, when the window is still at 0.8 and its backdrop
    // hidden; it must swallow the touch all the same.
    TestDriver::touchDown(0, Vec2(960, 540));
    TestDriver::step();
    TestDriver::touchUp(0, Vec2(960, 540));
    TestDriver::step();
    EXPECT_EQ(beneath, 0) << "opening";

    TestDriver::advance(0.2f);
    modal->closeWithAnim();
    TestDriver::touchDown(0, Vec2(960, 540));
    TestDriver::step();
    // Only one frame after the close began, so the release still falls within the 0.05 s of the
    // closing zoom.
    TestDriver::touchUp(0, Vec2(960, 540));
    EXPECT_EQ(beneath, 0) << "closing";
    TestDriver::advance(0.1f);
    TestDriver::tap(Vec2(960, 540));
    // Also proves that the button worked all along, which gives the two zero counts above their
    // meaning.
    EXPECT_EQ(beneath, 1) << "gone after the close";
}

}  // namespace
