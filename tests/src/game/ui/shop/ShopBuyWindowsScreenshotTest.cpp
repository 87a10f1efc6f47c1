// Screenshots at 1920 x 1080 of the object buy and batch buy windows, the object and costume previews
// and the item product popup, on the packaged sheets, fonts and text styles with solid button frames.
// Probes look at the points the windows place their parts at.
#include <gtest/gtest.h>

#include <string>

#include "base/ui/ArmatureEx.h"
#include "common/CostInfoWidgets.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/FileUtils.h"
#include "engine/text/Label.h"
#include "game/object/FixedObject.h"
#include "game/ui/shop/ObjectBatchBuyLayer.h"
#include "game/ui/shop/ObjectBuyLayer.h"
#include "game/ui/shop/ProductPreviewLayer.h"
#include "game/ui/shop/ProductSelectLayerItem.h"
#include "src/game/ui/shop/ShopBuyWindowsTestSupport.h"
#include "support/TestPaths.h"

using namespace engine;
using popuptest::centreOf;
using popuptest::expectOnTop;
using popuptest::expectTextShows;

namespace {

// Draws the buying windows with packaged fonts and text styles but solid-coloured frames, which
// lets most probes compare one pixel with a known colour. Tests put a window on the scene with
// add(), save a picture, then probe it.
class ShopBuyWindowsScreenshotTest : public buytest::BuyFixture {
protected:
    void SetUp() override {
        BuyFixture::SetUp();
        // Removes the frames the base SetUp registered, so that what follows starts from an empty
        // cache.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        popuptest::usePackagedTree();
        // Registered after the switch to the packaged tree and without checking what exists,
        // unlike the selection window's screenshots: the exact colour probes below depend on these
        // solid frames.
        selecttest::addWindowFrames();
        buytest::addButtonFrames();
        popuptest::addFrame("prev_body.png", buytest::kBodyColor, 120, 100);
        // The path is the icon_resource of product 100001, and the popup test looks for this same
        // colour at the icon's centre.
        testsupport::writePng(gametest::writableDir() + "files/gm/shop_icon/item_7001.png", 64, 64,
                              Color4B(250, 210, 60, 255));
    }
    void screenshot(const std::string& name) {
        const std::string dir = std::string(GAME_RES_DIR) + "/../screenshots";
        FileUtils::getInstance()->createDirectory(dir);
        // Advances the driver once so the saved picture and the pixel probes after it reflect the
        // latest changes.
        TestDriver::step();
        ASSERT_TRUE(TestDriver::screenshot(dir + "/" + name + ".png")) << name;
    }
    // Returns the node in its own type, so a window can be created, shown and kept in one
    // expression. The scene holds the reference.
    template <typename P>
    P* add(P* node) {
        // Null is reported but passed through, so each caller asserts on the result before using
        // it.
        EXPECT_NE(node, nullptr);
        if (node) scene->addChild(node);
        // Half a second lets opening animations move on before a test measures positions.
        TestDriver::advance(0.5f);
        return node;
    }
};

TEST_F(ShopBuyWindowsScreenshotTest, TheObjectBuyWindowOnItsSecondProduct) {
    ObjectBuyLayer* w = add(ObjectBuyLayer::create(720010100, nullptr));
    ASSERT_NE(w, nullptr);
    // One step forward from the first product reaches the second. The handler is called directly,
    // without a sender.
    w->menuNextCallback(nullptr);
    screenshot("object_buy");
    const objectbuy::Pages& pages = w->getPages();
    expectOnTop(pages.getPrev(), "the previous arrow");
    expectOnTop(pages.getNext(), "the next arrow");
    EXPECT_EQ(TestDriver::pixelAt(centreOf(pages.getNext())), buytest::kArrowColor);
    EXPECT_EQ(TestDriver::pixelAt(centreOf(pages.getOk())), buytest::kOkColor);
    EXPECT_EQ(TestDriver::pixelAt(centreOf(pages.getCancel())), buytest::kCancelColor);
    Node* node = w->getSelectedListNode();
    ASSERT_NE(node, nullptr);
    // A point 20 by 20 inside the node's corner lies off the icon, so the table behind it shows.
    EXPECT_EQ(TestDriver::pixelAt(node->convertToWorldSpace(Vec2(20, 20))), selecttest::kListColor)
        << "the list table";
    // Red marks design 720010200; blue would mean the window still shows the first product.
    EXPECT_EQ(TestDriver::pixelAt(centreOf(node->getChildByName("icon"))), selecttest::kRedTableIconColor)
        << "the second product's icon";
    expectTextShows(node->getChildByName("name"), "the name");
    expectTextShows(node->getChildByName("level"), "the level");
    expectOnTop(node->getChildByName("price"), "the price", 0.2f, 0.5f);
    expectTextShows(w->getDescLabel(), "the description");
    const Rect t = w->getTableRect();
    EXPECT_LT(w->getDescLabel()->getBoundingBox().getMinY(), t.getMaxY() - 123) << "below the title strip";
    EXPECT_GT(w->getDescLabel()->getBoundingBox().getMinY(), node->getBoundingBox().getMaxY())
        << "above the node";
}

TEST_F(ShopBuyWindowsScreenshotTest, TheBatchWindowWithItsTotal) {
    FixedObject* object = FixedObject::create(720010100, 1, false, 0);
    ASSERT_NE(object, nullptr);
    // Holds the object while the window is open and frames run; the release at the end of the test
    // gives it back.
    object->retain();
    object->setProductNo(70031);
    ObjectBatchBuyLayer* w = add(ObjectBatchBuyLayer::create(object, 2, 3, nullptr));
    ASSERT_NE(w, nullptr);
    screenshot("object_batch_buy");
    Node* node = w->getPages().getSelected();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(TestDriver::pixelAt(centreOf(node->getChildByName("icon"))), selecttest::kTableIconColor);
    expectTextShows(node->getChildByName("total_text"), "the total text");
    expectOnTop(node->getChildByName("price"), "the unit price", 0.2f, 0.5f);
    expectOnTop(node->getChildByName("total"), "the total price", 0.2f, 0.5f);
    expectTextShows(w->getDescLabel(), "the description");
    // One object makes one page, hence "1/1" and hidden arrows.
    EXPECT_EQ(w->getCounterLabel()->getString(), "1/1");
    EXPECT_TRUE(shown(w->getCounterLabel()));
    EXPECT_FALSE(w->getPages().getNext()->isVisible());
    // Checks the screen as well as the flag: the arrow's colour must be absent where the arrow
    // would stand.
    EXPECT_NE(TestDriver::pixelAt(centreOf(w->getPages().getNext())), buytest::kArrowColor) << "no arrows";
    EXPECT_EQ(TestDriver::pixelAt(centreOf(w->getPages().getOk())), buytest::kOkColor);
    object->release();
}

TEST_F(ShopBuyWindowsScreenshotTest, TheArmaturePreviewsOfAnObjectAndACostume) {
    // A plain function pointer fits both cases because the lambdas capture nothing and cast to the
    // common base. Each preview is created only when its turn in the loop comes.
    struct Case {
        const char* file;
        ProductPreviewLayerArmature* (*make)();
    };
    const Case cases[] = {
        {"preview_object",
         [] {
             return static_cast<ProductPreviewLayerArmature*>(
                 ProductPreviewLayerObject::create(70003, 720010100, [](Ref*) {}));
         }},
        {"preview_costume",
         [] {
             return static_cast<ProductPreviewLayerArmature*>(
                 ProductPreviewLayerEmployee::create(120001, nullptr));
         }},
    };
    const Size win = Director::getInstance()->getWinSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ProductPreviewLayerArmature* preview = add(c.make());
        ASSERT_NE(preview, nullptr);
        screenshot(c.file);
        ASSERT_NE(preview->getArmature(), nullptr);
        // At 1920 x 1080 this is the point (960, 580), 40 above the centre.
        EXPECT_EQ(TestDriver::pixelAt(Vec2(win.width / 2, win.height / 2 + 40)), buytest::kBodyColor)
            << "the armature at the centre, doubled";
        // A point 40 from the left edge is clear of the armature, so its low red value comes from
        // the dimmed background.
        const Color4B dim = TestDriver::pixelAt(Vec2(40, win.height / 2));
        EXPECT_LT(dim.r, 80) << "the scene dimmed behind it";
        expectTextShows(preview->getTitleLabel(), "the title");
        EXPECT_EQ(TestDriver::pixelAt(centreOf(preview->getCloseItem())), buytest::kCloseColor);
        // With a buy button the two stand on either side of the centre, at x 960; without one the
        // close button must sit exactly on it.
        if (preview->getBuyItem()) {
            EXPECT_EQ(TestDriver::pixelAt(centreOf(preview->getBuyItem())), buytest::kBuyColor);
            EXPECT_LT(centreOf(preview->getBuyItem()).x, win.width / 2);
            EXPECT_GT(centreOf(preview->getCloseItem()).x, win.width / 2);
        } else {
            EXPECT_FLOAT_EQ(centreOf(preview->getCloseItem()).x, win.width / 2);
        }
        // Taken off before the next case, or its dimming and buttons would be mixed into the
        // following picture.
        preview->removeFromParent();
    }
}

TEST_F(ShopBuyWindowsScreenshotTest, TheItemProductPopup) {
    ProductSelectLayerItem* p = add(ProductSelectLayerItem::create(100001));
    ASSERT_NE(p, nullptr);
    screenshot("item_product_popup");
    // The point 8 by 8 from the box's corner shows the box's own frame, not the icon in it.
    EXPECT_EQ(TestDriver::pixelAt(p->getIconBox()->convertToWorldSpace(Vec2(8, 8))), selecttest::kListColor)
        << "the icon box";
    EXPECT_EQ(TestDriver::pixelAt(centreOf(p->getIcon())), Color4B(250, 210, 60, 255)) << "the item's icon";
    ASSERT_NE(p->getPriceBar(), nullptr);
    const Rect price = p->getPriceBar()->getBoundingBox();
    // One pixel of tolerance allows for rounding when the bar is centred under the box.
    EXPECT_NEAR(price.getMidX(), p->getIconBox()->getPosition().x, 1) << "the price under the box";
    EXPECT_LT(price.getMaxY(), p->getIconBox()->getBoundingBox().getMinY());
    expectTextShows(p->getDescLabel(), "the description");
    EXPECT_EQ(TestDriver::pixelAt(centreOf(p->getBuyItem())), buytest::kBuyColor);
    expectTextShows(p->getTitleLabel(), "the name as title");
    expectOnTop(p->getCloseItem(), "the close button");
}

}  // namespace
