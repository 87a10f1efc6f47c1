// The map shop node alone: a new node's started mode, the base and started panels with their texts
// and gauge, the level captions, the inert node, the tap and a zoom during the touch, and the
// armature file it registers while it lives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ui/ArmatureEx.h"
#include "base/util/StringUtil.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/TestDriver.h"
#include "engine/armature/ArmatureData.h"
#include "franchise/FranChiseMapShop.h"
#include "gamecenter/layerUtil/GCZoomLayer.h"
#include "gamecenter/util/GCTextDb.h"
#include "src/gamecenter/GCSceneTest.h"
#include "support/TestPaths.h"

namespace {

using engine::TestDriver;
using engine::Vec2;

// Reads the caption from the text table at the time of the call, so the checks follow the table
// and don't repeat its wording.
std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}
const std::string kFile = std::string(TEST_DATA_DIR) + "/armature/hero.ExportJson";

// Each test starts with an empty list of taps and builds its own shop through make(). The callback
// given to the shop writes into this fixture, so the order of keys in taps is the order in which
// taps were accepted.
class FranChiseMapShopTest : public GCSceneTest {
protected:
    void SetUp() override {
        GCSceneTest::SetUp();
        TestDriver::setFrameSize(1920, 1080);
    }
    // Returns a shop that is already in the running scene and has lived through one frame. A
    // function that returns a value can't use ASSERT, so a failed create() is only recorded here
    // and null is returned; that is why the tests check the pointer again before using it.
    FranChiseMapShop* make() {
        FranChiseMapShop* shop = FranChiseMapShop::create(
            "shop-3", kFile, "hero", "idle", [this](const std::string& k) { taps.push_back(k); });
        EXPECT_NE(shop, nullptr);
        if (shop) {
            shop->setPosition(Vec2(960, 400));
            scene->addChild(shop);
        }
        TestDriver::step();
        return shop;
    }
    std::vector<std::string> taps;
};

TEST_F(FranChiseMapShopTest, ANewNodeIsInTheStartedMode) {
    FranChiseMapShop* shop = make();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getContentSize(), shop->getArmature()->getContentSize());
    EXPECT_EQ(shop->getShopLabel()->getString(), "SHOP NO NAME");
    EXPECT_EQ(shop->getPointLabel()->getString(), fmtChecked(text(235), 50));
    // Before any refresh call the node already shows figures of its own: 50 in the points caption
    // and half a gauge.
    EXPECT_FLOAT_EQ(shop->getGauge()->getPercentage(), 50);
    EXPECT_TRUE(shop->getGaugeBackground()->isVisible());
    EXPECT_FALSE(shop->getLicenseLabel()->isVisible());
    EXPECT_FALSE(shop->getLevelLabel()->isVisible());
    EXPECT_TRUE(shop->getShopLabel()->isVisible());
    // The panel stands on the node's top edge, as wide as the node and 200 high.
    EXPECT_FLOAT_EQ(shop->getPanel()->getPositionY(), shop->getContentSize().height);
    EXPECT_EQ(shop->getPanel()->getContentSize(), engine::Size(shop->getContentSize().width, 200));
}

TEST_F(FranChiseMapShopTest, BaseAndStartedPanels) {
    FranChiseMapShop* shop = make();
    ASSERT_NE(shop, nullptr);
    // The arguments are points, licence, level and name, as the checks below show: 120 goes into
    // text 235, 3 into text 236, and level 4 picks text 237.
    shop->refreshBase(120, 3, 4, "바다 식당");
    EXPECT_EQ(shop->getLicenseLabel()->getString(), fmtChecked(text(236), 3));
    EXPECT_EQ(shop->getPointLabel()->getString(), fmtChecked(text(235), 120));
    EXPECT_EQ(shop->getLevelLabel()->getString(), text(237));
    EXPECT_EQ(shop->getShopLabel()->getString(), "바다 식당");
    EXPECT_FALSE(shop->getGaugeBackground()->isVisible());
    // Stacked from the bottom: licence, points, level, name.
    engine::Label* order[] = {shop->getLicenseLabel(), shop->getPointLabel(), shop->getLevelLabel(),
                              shop->getShopLabel()};
    EXPECT_FLOAT_EQ(order[0]->getPositionY(), 0);
    // Each label begins where the one below it ends. The height comes from the bounding box, which
    // includes the label's scale, so a label that was shrunk still leaves no gap.
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(order[i]->isVisible());
        EXPECT_FLOAT_EQ(order[i]->getPositionY(),
                        order[i - 1]->getPositionY() + order[i - 1]->getBoundingBox().size.height);
    }
    // A level outside 1 to 4 keeps the caption.
    shop->refreshBase(1, 1, 5, "x");
    // Level 4 was set before, so text 237 staying here shows that level 5 changed nothing.
    EXPECT_EQ(shop->getLevelLabel()->getString(), text(237));
    // Captions count down as levels go up: level n shows text 241 - n, so level 1 gives 240 and
    // level 4 gives 237. Starting at level 1 makes the first pass replace the 237 left from above.
    const struct { int level, caption; } levels[] = {{1, 240}, {2, 239}, {3, 238}, {4, 237}};
    for (const auto& l : levels) {
        shop->refreshBase(1, 1, l.level, "x");
        EXPECT_EQ(shop->getLevelLabel()->getString(), text(l.caption)) << l.level;
    }

    // Goes back to the base panel with a real name, because refreshStart() takes no name and has
    // to keep the one set here.
    shop->refreshBase(120, 3, 4, "바다 식당");
    // The gauge is the first number over the second: 30 of 40 is 75 percent. The points caption
    // shows the 30 alone.
    shop->refreshStart(30, 40);
    EXPECT_EQ(shop->getShopLabel()->getString(), "바다 식당");
    EXPECT_EQ(shop->getPointLabel()->getString(), fmtChecked(text(235), 30));
    EXPECT_FLOAT_EQ(shop->getGauge()->getPercentage(), 75);
    EXPECT_FALSE(shop->getLicenseLabel()->isVisible());
    EXPECT_FALSE(shop->getLevelLabel()->isVisible());
    // With the licence label hidden, the points label rests on the gauge background instead of on
    // that label.
    EXPECT_FLOAT_EQ(shop->getPointLabel()->getPositionY(),
                    shop->getGaugeBackground()->getBoundingBox().size.height);
}

TEST_F(FranChiseMapShopTest, TapsAndTheInertNode) {
    FranChiseMapShop* shop = make();
    ASSERT_NE(shop, nullptr);
    // Taps are given in world space, so the middle of the node is converted from its own
    // coordinates; this holds wherever make() puts the shop.
    const Vec2 centre =
        shop->convertToWorldSpace(Vec2(shop->getContentSize().width / 2, shop->getContentSize().height / 2));
    TestDriver::tap(centre);
    TestDriver::step();
    EXPECT_EQ(taps, std::vector<std::string>{"shop-3"});
    EXPECT_TRUE(TestDriver::journalContains("log", "CLICK MAP SHOP"));

    // A zoom during the touch is no tap.
    TestDriver::touchDown(0, centre);
    TestDriver::step();
    // The zoom is set between touch down and touch up, so the touch starts like the tap above and
    // is turned down when it ends.
    GCZoomDataManager::getInstance()->setZooming();
    TestDriver::touchUp(0, centre);
    TestDriver::step();
    EXPECT_EQ(taps.size(), 1u);

    shop->dontClickShop();
    TestDriver::tap(centre);
    TestDriver::step();
    // The one entry is still that of the first tap.
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_FALSE(shop->isClickable());
    for (engine::Node* n : {static_cast<engine::Node*>(shop->getLicenseLabel()),
                            static_cast<engine::Node*>(shop->getPointLabel()),
                            static_cast<engine::Node*>(shop->getLevelLabel()),
                            static_cast<engine::Node*>(shop->getShopLabel())})
        EXPECT_FALSE(n->isVisible());
    // Starting the shop again after dontClickShop() brings back the gauge background but not the
    // labels, so the inert state outlasts a refresh.
    shop->refreshStart(1, 2);
    EXPECT_TRUE(shop->getGaugeBackground()->isVisible());
    EXPECT_FALSE(shop->getPointLabel()->isVisible()) << "stays hidden";
    EXPECT_FALSE(shop->getShopLabel()->isVisible());
}

TEST_F(FranChiseMapShopTest, TheArmatureFileLivesWithTheNode) {
    FranChiseMapShop* shop = make();
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(engine::ArmatureDataManager::getInstance()->getArmatureData("hero"), nullptr);
    // The node goes first, then the zoom data is cleared and a frame runs, and after that the
    // armature data must be gone. The shop pointer must not be used from here on.
    shop->removeFromParent();
    GCZoomDataManager::getInstance()->clearData();
    TestDriver::step();
    EXPECT_EQ(engine::ArmatureDataManager::getInstance()->getArmatureData("hero"), nullptr);
    // An armature that is not in the file gives no node.
    EXPECT_EQ(FranChiseMapShop::create("k", kFile, "nobody", "idle", nullptr), nullptr);
}

}  // namespace
