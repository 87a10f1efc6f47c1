// The placed-object sell confirmation on sample objects: title and one object's price whatever the
// end time, the icon stretched to 230 x 230, sound 28 and the callback with the popup on the sell
// button, the close button and the back key closing without it, an empty callback, and a screenshot.
#include <string>

#include "ShopWindowFixture.h"
#include "common/CostInfoWidgets.h"
#include "engine/text/Label.h"
#include "game/ui/control/ObjectSellLayerArea.h"

using namespace engine;

namespace {

// Sample object 110010101 (property 110010100, 50 gold) and 510010200 (property 510010100, 100 gold).
constexpr int kField = 110010101, kGrill = 510010200;

// Each test gets a fresh fixture object from GoogleTest, so the callback counters start at zero
// and false every time.
class ObjectSellLayerAreaTest : public ShopWindowFixture {
protected:
    // The callback captures the fixture and records what it is given. Whether the sender is on the
    // scene is worked out inside the call, because the popup leaves the scene afterwards and a
    // later look would say no.
    ObjectSellLayerArea* open(int objectNo, long endTime) {
        return show(ObjectSellLayerArea::create(objectNo, endTime, [this](Ref* s) {
            ++calls;
            sender = s;
            senderOnScene = s && onScene(dynamic_cast<Node*>(s));
        }));
    }
    int calls = 0;
    Ref* sender = nullptr;
    bool senderOnScene = false;
};

TEST_F(ObjectSellLayerAreaTest, ShowsTheNameAndOneObjectsPrice) {
    // The field is priced 50 with end time 0 and with 1800000000, so the end time has no part in
    // the price.
    struct Case {
        int object;
        long end;
        const char* price;
    } cases[] = {{kField, 0, "50"}, {kField, 1800000000, "50"}, {kGrill, 1700000000, "100"}};
    for (const Case& c : cases) {
        ObjectSellLayerArea* w = open(c.object, c.end);
        ASSERT_NE(w, nullptr);
        ObjectPropertyData* property = DataDB::getInstance()->getObjectPropertyDataByObjectNo(c.object);
        ASSERT_NE(property, nullptr);
        ASSERT_NE(w->getTitleLabel(), nullptr);
        EXPECT_EQ(w->getTitleLabel()->getString(), property->getName());
        EXPECT_EQ(barText(w->getPriceBar()), c.price) << c.object;
        // Takes this popup off before the next row opens its own on the same scene.
        w->removeFromParent();
    }
    // An object number that gives no popup. It calls create directly because open passes through
    // show, which reports a null window as a failure.
    EXPECT_EQ(ObjectSellLayerArea::create(99999, 0, nullptr), nullptr);
}

TEST_F(ObjectSellLayerAreaTest, IconOfAnySizeIsShownAt230) {
    ObjectData* object = DataDB::getInstance()->getObjectData(kField);
    ASSERT_NE(object, nullptr);
    // One tall and one wide picture, so each axis needs its own scale: 100 x 400 takes 2.3 and
    // 0.575, 512 x 64 about 0.449 and 3.594.
    for (const Size& picture : {Size(100, 400), Size(512, 64)}) {
        // Both passes write to the same path, so a cached texture from the first would stand in
        // for the second picture.
        engine::TextureCache::getInstance()->removeAllTextures();
        writeIcon(object->getIconFullPath(), static_cast<int>(picture.width),
                  static_cast<int>(picture.height), Color4B(250, 200, 30, 255));
        ObjectSellLayerArea* w = open(kField, 0);
        Node* icon = w->getIcon();
        EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), 230);
        EXPECT_FLOAT_EQ(icon->getContentSize().height * icon->getScaleY(), 230);
        // The content size stays that of the picture, which shows that the stretch comes from the
        // scale alone.
        EXPECT_EQ(icon->getContentSize(), picture);
        w->removeFromParent();
    }
}

TEST_F(ObjectSellLayerAreaTest, SellButtonPlaysTheSoundRunsTheCallbackAndCloses) {
    ObjectSellLayerArea* w = open(kField, 0);
    // The extra reference keeps the popup alive after it leaves the scene, so that its parent can
    // still be read; the release below balances it.
    w->retain();
    tap(w->getSellItem());
    EXPECT_EQ(sounds(28), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sender, w);  // the popup itself, still on screen during the call
    EXPECT_TRUE(senderOnScene);
    TestDriver::advance(1);
    EXPECT_EQ(w->getParent(), nullptr);
    w->release();
    EXPECT_TRUE(server->received().empty());  // the popup sends nothing itself
}

TEST_F(ObjectSellLayerAreaTest, CloseAndBackKeyNeverCallTheCallback) {
    ObjectSellLayerArea* closed = open(kField, 0);
    closed->retain();
    tap(closed->getCloseItem());
    TestDriver::advance(1);
    EXPECT_EQ(closed->getParent(), nullptr);
    closed->release();

    ObjectSellLayerArea* backed = open(kField, 0);
    backed->retain();
    // Sent through the driver instead of the popup's own handler, so the key also has to reach the
    // popup.
    TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
    TestDriver::advance(1);
    EXPECT_EQ(backed->getParent(), nullptr);
    backed->release();
    // Checked once for both popups, since the counters add up over the whole test.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sounds(28), 0);
}

TEST_F(ObjectSellLayerAreaTest, EmptyCallbackStillClosesWithTheSound) {
    // Built without open, which always supplies a callback.
    ObjectSellLayerArea* w = show(ObjectSellLayerArea::create(kField, 0, nullptr));
    ASSERT_NE(w, nullptr);
    w->retain();
    tap(w->getSellItem());
    EXPECT_EQ(sounds(28), 1);
    TestDriver::advance(1);
    EXPECT_EQ(w->getParent(), nullptr);
    w->release();
}

TEST_F(ObjectSellLayerAreaTest, ScreenshotShowsTheIconInItsFrame) {
    ObjectData* object = DataDB::getInstance()->getObjectData(kGrill);
    ASSERT_NE(object, nullptr);
    // The picture is 120 wide, so unstretched it would reach 60 from the centre and the samples at
    // 110 left and right would miss it.
    writeIcon(object->getIconFullPath(), 120, 300, Color4B(30, 90, 240, 255));
    ObjectSellLayerArea* w = open(kGrill, 0);
    screenshot("object_sell_area");
    const Rect t = w->getTableRect();
    // The icon's centre lies 444 above the table's bottom edge. It is converted to world space
    // because the pixels are read there.
    const Vec2 centre = w->convertToWorldSpace(Vec2(t.getMidX(), t.getMinY() + 444));
    // Stretched to 230 x 230: blue near all four edges of that square, the frame just outside it.
    for (const Vec2& d : {Vec2(-110, 0), Vec2(110, 0), Vec2(0, -110), Vec2(0, 110)})
        EXPECT_EQ(TestDriver::pixelAt(centre + d), Color4B(30, 90, 240, 255)) << d.x << "," << d.y;
    // Half of 230 is 115, so 110 is 5 inside the icon and 118 is 3 outside. The colour at 118 must
    // differ from the icon and from the point at 140, which leaves the frame between them.
    EXPECT_NE(TestDriver::pixelAt(centre + Vec2(118, 0)), Color4B(30, 90, 240, 255));
    EXPECT_NE(TestDriver::pixelAt(centre + Vec2(118, 0)), TestDriver::pixelAt(centre + Vec2(140, 0)));
}

}  // namespace
