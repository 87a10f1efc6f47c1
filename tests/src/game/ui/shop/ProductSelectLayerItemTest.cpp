// The item product popup: its layout against the table, the buy button handing over to the quantity
// buy window, close and back with the frame's animation, and products that are no item.
#include <gtest/gtest.h>

#include <string>

#include "common/CostInfoWidgets.h"
#include "engine/text/Label.h"
#include "game/ui/control/ItemBuyLayer.h"
#include "game/ui/shop/ProductSelectLayerItem.h"
#include "src/game/ui/shop/ShopBuyWindowsTestSupport.h"

using namespace engine;
using popuptest::centreOf;

namespace {

// Runs the item popup against the shop fixture. The popup hands over to a separate quantity
// window, so the tests follow two nodes: the popup, held by open() so that its parent can be read
// after it closes, and the window that quantityWindow() finds in the scene.
class ProductSelectLayerItemTest : public buytest::BuyFixture {
protected:
    void SetUp() override {
        BuyFixture::SetUp();
        // The quantity window's slider.
        for (const char* frame :
             {"popup_sliderTrack.png", "popup_sliderProgress.png", "popup_sliderThumb.png"})
            popuptest::addFrame(frame, Color4B(120, 120, 120, 255), 400, 30);
    }
    // Returns null when the product is refused, so each caller checks the result before using it.
    // The reference is taken before show() and kept until TearDown, which makes getParent() valid
    // on a popup that has already closed.
    ProductSelectLayerItem* open(int productNo) {
        ProductSelectLayerItem* p = ProductSelectLayerItem::create(productNo);
        if (!p) return nullptr;
        p->retain();
        held.push_back(p);
        return show(p);
    }
    void TearDown() override {
        for (Node* n : held) n->release();
        held.clear();
        BuyFixture::TearDown();
    }
    ItemBuyLayer* quantityWindow() const {
        // The quantity window is expected as a direct child of the scene, beside the popup and not
        // inside it. Otherwise it would disappear together with the popup.
        for (Node* child : scene->getChildren())
            if (auto* w = dynamic_cast<ItemBuyLayer*>(child)) return w;
        return nullptr;
    }
    std::vector<Node*> held;
};

TEST_F(ProductSelectLayerItemTest, ItsLayoutAgainstTheTable) {
    for (int locale : {edition::Korea, edition::Japan}) {
        SCOPED_TRACE(locale);
        // The edition has to be set before open(), since the alignment of the description is
        // decided for the edition in force. Japan gets left alignment, Korea centred.
        edition::set(locale);
        ProductSelectLayerItem* p = open(100001);
        ASSERT_NE(p, nullptr);
        const Rect t = p->getTableRect();
        EXPECT_EQ(t.size, Size(1000, 766));
        ASSERT_NE(p->getTitleLabel(), nullptr);
        EXPECT_EQ(p->getTitleLabel()->getString(), "Spoon");
        ASSERT_NE(p->getCloseItem(), nullptr);
        EXPECT_TRUE(p->getCloseItem()->isVisible());
        const Vec2 box(t.getMinX() + 226, t.getMinY() + 419);
        EXPECT_EQ(p->getIconBox()->getPosition(), box);
        EXPECT_EQ(p->getIconBox()->getContentSize(), Size(250, 250));
        EXPECT_EQ(p->getIcon()->getPosition(), box);
        const Rect icon = p->getIcon()->getBoundingBox();
        EXPECT_LE(icon.size.width, 200.01f);
        EXPECT_LE(icon.size.height, 200.01f);
        // The box is 250 wide and high, and 0.8 of that is 200. The two checks above cap both
        // sides; this one demands that at least one side reaches the cap. An icon of 100 by 50
        // would be scaled by 2 to 200 by 100 and pass, while one left at its own size would not.
        EXPECT_TRUE(std::abs(icon.size.width - 200) < 0.01f || std::abs(icon.size.height - 200) < 0.01f)
            << "fitted to 0.8 of the box";
        ASSERT_NE(p->getPriceBar(), nullptr);
        EXPECT_EQ(p->getPriceBar()->getPosition(), Vec2(box.x, box.y - 170));
        EXPECT_FLOAT_EQ(p->getPriceBar()->getScale(), 1.5f);
        ASSERT_NE(p->getDescLabel(), nullptr);
        EXPECT_EQ(p->getDescLabel()->getString(), "Shiny");
        EXPECT_EQ(p->getDescLabel()->getPosition(), Vec2(t.getMinX() + 676, t.getMinY() + 419));
        EXPECT_FLOAT_EQ(p->getDescLabel()->getDimensions().width, 560);
        EXPECT_EQ(p->getDescLabel()->getHorizontalAlignment(),
                  locale == edition::Japan ? TextHAlignment::LEFT : TextHAlignment::CENTER);
        EXPECT_EQ(p->getBuyItem()->getPosition(), Vec2(t.getMidX(), t.getMinY() + 92));
        p->removeFromParent();
    }
}

TEST_F(ProductSelectLayerItemTest, BuyOpensTheQuantityWindowAndRemovesThePopupAtOnce) {
    // Also when the player cannot pay: the quantity window checks the price.
    PlayerUser::getInstance()->setRuby(0);
    ProductSelectLayerItem* p = open(100001);
    ASSERT_NE(p, nullptr);
    const int sounds = buttonSounds();
    TestDriver::tap(centreOf(p->getBuyItem()));
    // Checked straight after the tap, with no time advanced in between. A popup that closed with
    // its animation would still have its parent here.
    EXPECT_EQ(p->getParent(), nullptr) << "no close animation";
    ItemBuyLayer* w = quantityWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getProductNo(), 100001);
    EXPECT_EQ(buttonSounds(), sounds + 1);
    w->removeFromParent();
    TestDriver::advance(1.0f);
    EXPECT_EQ(p->getParent(), nullptr) << "closing the quantity window does not bring it back";
}

TEST_F(ProductSelectLayerItemTest, CloseAndBackCloseWithTheAnimation) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back);
        ProductSelectLayerItem* p = open(100001);
        ASSERT_NE(p, nullptr);
        if (back)
            TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
        else
            TestDriver::tap(centreOf(p->getCloseItem()));
        TestDriver::step();
        // One step is too short for the closing animation, so the popup must still be in the
        // scene. After a full second it must be gone. Together the two checks tell an animated
        // close from an immediate one.
        EXPECT_EQ(p->getParent(), scene) << "still closing";
        TestDriver::advance(1.0f);
        EXPECT_EQ(p->getParent(), nullptr);
        EXPECT_EQ(quantityWindow(), nullptr) << "nothing bought";
    }
}

TEST_F(ProductSelectLayerItemTest, AProductThatIsNoItemOpensNothing) {
    for (int product : {70003, 120001, 30001, 999999}) {
        SCOPED_TRACE(product);
        // Clears the log for each product. Without this, the line written for the first product
        // would satisfy the check for all the later ones.
        TestDriver::clearJournal();
        EXPECT_EQ(ProductSelectLayerItem::create(product), nullptr);
        bool logged = false;
        for (const std::string& line : gametest::journal("log"))
            if (line.find("is no item product") != std::string::npos) logged = true;
        EXPECT_TRUE(logged);
    }
}

}  // namespace
