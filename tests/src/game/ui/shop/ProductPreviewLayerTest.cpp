// The product previews: their buttons with and without a buy callback, buy, close and back, the
// armature previews stepping through their movements, the armature file held while they live, and
// the background preview's copy of the area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ui/ArmatureEx.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/text/Label.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/ui/shop/ProductPreviewLayer.h"
#include "src/game/ui/shop/ShopBuyWindowsTestSupport.h"

using namespace engine;
using popuptest::centreOf;

namespace {

// Shared ground for the preview tests. A preview goes through keep(), which holds and shows it,
// and is then driven by real taps and keys; TearDown lets go of everything held. The bought list
// records the sender of each buy callback, so a test can tell both that the callback ran and which
// button it was given.
class ProductPreviewLayerTest : public buytest::BuyFixture {
protected:
    // Holds, shows and steps a preview, returning the same type it was given so that callers keep
    // access to the subclass getters. The reference in held lets a test still read a preview after
    // it has removed itself from the scene.
    template <typename P>
    P* keep(P* preview) {
        EXPECT_NE(preview, nullptr);
        if (!preview) return nullptr;
        preview->retain();
        held.push_back(preview);
        scene->addChild(preview);
        TestDriver::step();
        return preview;
    }
    void TearDown() override {
        for (Node* n : held) n->release();
        held.clear();
        BuyFixture::TearDown();
    }
    // Taps the middle of the screen (no button there) and gives the movement now playing.
    static std::string tapAndPlaying(ProductPreviewLayerArmature* p) {
        const Size win = Director::getInstance()->getWinSize();
        // The tap point is the horizontal middle at 0.8 of the height, away from the buttons,
        // which sit near the bottom edge. The tap therefore reaches the preview itself and moves
        // it to its next view.
        TestDriver::tap(Vec2(win.width / 2, win.height * 0.8f));
        TestDriver::step();
        return p->getArmature()->getAnimation()->getCurrentMovementID();
    }
    // The red texts the armature shows for movements it may not play.
    static std::vector<std::string> markers(ArmatureEx* armature) {
        // Looks at the direct children only and picks out the labels by dynamic_cast. An empty
        // result means that no movement has been refused so far.
        std::vector<std::string> texts;
        for (Node* child : armature->getChildren())
            if (auto* label = dynamic_cast<Label*>(child)) texts.push_back(label->getString());
        return texts;
    }

    std::vector<Node*> held;
    std::vector<Ref*> bought;
};

TEST_F(ProductPreviewLayerTest, ButtonsWithAndWithoutTheBuyCallback) {
    const Size win = Director::getInstance()->getWinSize();
    for (bool withBuy : {true, false}) {
        SCOPED_TRACE(withBuy);
        // A default-constructed callback is empty, and that is the case without a buy button. It
        // is declared inside the loop so that the second pass starts empty again.
        ProductPreviewLayer::Callback buy;
        if (withBuy) buy = [this](Ref* s) { bought.push_back(s); };
        ProductPreviewLayerObject* p = keep(ProductPreviewLayerObject::create(70003, 720010100, buy));
        ASSERT_NE(p, nullptr);
        MenuItem* close = p->getCloseItem();
        ASSERT_NE(close, nullptr);
        EXPECT_TRUE(shown(close));
        if (withBuy) {
            ASSERT_NE(p->getBuyItem(), nullptr);
            // pointOf takes the corner as fractions of the button: (1, 0) is bottom right, (0, 0)
            // bottom left. The two buttons stand 40 on either side of the middle. On a window 1000
            // wide, buy would end at x 460 and close would start at 540, leaving a gap of 80.
            EXPECT_EQ(pointOf(p->getBuyItem(), 1, 0), Vec2(win.width / 2 - 40, 60)) << "buy: bottom-right";
            EXPECT_EQ(pointOf(close, 0, 0), Vec2(win.width / 2 + 40, 60)) << "close: bottom-left";
        } else {
            EXPECT_EQ(p->getBuyItem(), nullptr);
            EXPECT_EQ(pointOf(close, 0.5f, 0), Vec2(win.width / 2, 60)) << "close alone, centred";
        }
        ASSERT_NE(p->getTitleLabel(), nullptr);
        EXPECT_EQ(p->getTitleLabel()->getString(), "Preview");
        EXPECT_EQ(pointOf(p->getTitleLabel(), 0.5f, 1), Vec2(win.width / 2, win.height - 60));
        p->removeFromParent();
    }
}

TEST_F(ProductPreviewLayerTest, BuyCallsBackWithTheButtonThenCloseAndBackOnlyRemove) {
    ProductPreviewLayerObject* p =
        keep(ProductPreviewLayerObject::create(70003, 720010100, [this](Ref* s) { bought.push_back(s); }));
    TestDriver::tap(centreOf(p->getBuyItem()));
    TestDriver::step();
    // The comparison is by pointer, so the sender must be the buy button itself and the callback
    // must have run exactly once. Reading p after its removal works because keep() still holds a
    // reference.
    EXPECT_EQ(bought, std::vector<Ref*>{p->getBuyItem()});
    EXPECT_EQ(p->getParent(), nullptr);

    bought.clear();
    struct Case {
        const char* how;
    };
    for (const Case c : {Case{"close"}, Case{"back"}}) {
        SCOPED_TRACE(c.how);
        ProductPreviewLayerEmployee* e =
            keep(ProductPreviewLayerEmployee::create(120001, [this](Ref* s) { bought.push_back(s); }));
        if (std::string(c.how) == "close")
            TestDriver::tap(centreOf(e->getCloseItem()));
        else
            TestDriver::keyRelease(EventKeyboard::KeyCode::KEY_BACK);
        TestDriver::step();
        EXPECT_EQ(e->getParent(), nullptr) << "removed at once";
        EXPECT_TRUE(bought.empty());
    }
}

TEST_F(ProductPreviewLayerTest, TapsStepThroughTheArmaturesOwnMovements) {
    struct Case {
        const char* what;
        int product, object;
        std::vector<std::string> plays;  // at opening, then after each tap
    };
    const Case cases[] = {
        {"five movements", 70003, 720010100, {"ready", "build", "touch", "grow", "cook", "ready", "build"}},
        {"one movement", 70002, 510010100, {"ready", "ready", "ready"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProductPreviewLayerArmature* preview =
            keep(ProductPreviewLayerObject::create(c.product, c.object, nullptr));
        ASSERT_NE(preview, nullptr);
        ASSERT_NE(preview->getArmature(), nullptr);
        // The view count is derived from the length of the expected list. Seven entries mean the
        // armature with five movements, three entries the one with a single movement. The longer
        // list runs past the end on purpose: the fifth tap wraps from "cook" to "ready" and the
        // sixth gives "build".
        EXPECT_EQ(preview->getViewCount(), static_cast<int>(c.plays.size() > 3 ? 5 : 1));
        std::vector<std::string> played = {preview->getArmature()->getAnimation()->getCurrentMovementID()};
        for (size_t i = 1; i < c.plays.size(); ++i) played.push_back(tapAndPlaying(preview));
        EXPECT_EQ(played, c.plays);
        EXPECT_TRUE(markers(preview->getArmature()).empty());
        preview->removeFromParent();
    }
}

TEST_F(ProductPreviewLayerTest, TheArmaturesSitScaledAtTheCentreUnderTheButtons) {
    const Size win = Director::getInstance()->getWinSize();
    ProductPreviewLayerObject* p = keep(ProductPreviewLayerObject::create(70003, 720010100, nullptr));
    ASSERT_NE(p->getArmature(), nullptr);
    EXPECT_EQ(p->getArmature()->getPosition(), Vec2(win.width / 2, win.height / 2));
    EXPECT_FLOAT_EQ(p->getArmature()->getScale(), 2);
    EXPECT_LT(p->getArmature()->getLocalZOrder(), p->getTitleLabel()->getLocalZOrder());
    // Compares only what follows the last slash, so the directory the file was resolved to does
    // not matter to the test.
    EXPECT_EQ(p->getArmatureFilePath().substr(p->getArmatureFilePath().rfind('/') + 1),
              "prev_five.ExportJson");
}

TEST_F(ProductPreviewLayerTest, ACostumeMovementOutsideTheNamesShowsItsRedLabel) {
    ProductPreviewLayerEmployee* p = keep(ProductPreviewLayerEmployee::create(120001, nullptr));
    ASSERT_NE(p->getArmature(), nullptr);
    EXPECT_EQ(p->getMovementNames().size(), 24u);
    EXPECT_EQ(p->getViewCount(), 4);
    // The opening view is index 0, so the three taps visit views 1, 2 and 3. View 2 is the
    // armature's own movement "dance", which the preview's names do not contain: the movement from
    // view 1 goes on playing and a label names the refused one. The index still advances, which is
    // how the last tap reaches view 3.
    EXPECT_EQ(tapAndPlaying(p), "cook_hand_r");
    EXPECT_TRUE(markers(p->getArmature()).empty());
    EXPECT_EQ(tapAndPlaying(p), "cook_hand_r") << "dance is not played";
    EXPECT_EQ(markers(p->getArmature()), std::vector<std::string>{"dance"});
    EXPECT_EQ(tapAndPlaying(p), "sell_rb");
    EXPECT_EQ(p->getViewIndex(), 3);
}

TEST_F(ProductPreviewLayerTest, ThePreviewGivesItsFileBackToThePool) {
    ArmatureDataManager* data = ArmatureDataManager::getInstance();
    std::string path;
    {
        // This test does not use keep(). A reference held until TearDown would keep the preview
        // alive, and with it the preview's hold on the armature file, so the count checked below
        // would be wrong.
        ProductPreviewLayerObject* p = ProductPreviewLayerObject::create(70003, 720010100, nullptr);
        ASSERT_NE(p, nullptr);
        // The path is copied while the preview is alive, because after the removal p must not be
        // used any more.
        path = p->getArmatureFilePath();
        EXPECT_NE(data->getArmatureData("prev_five"), nullptr);
        scene->addChild(p);
        TestDriver::step();
        p->removeFromParent();
        TestDriver::step();
    }
    // The pool's own hold is the last one left: one more release unloads the file.
    EXPECT_NE(data->getArmatureData("prev_five"), nullptr);
    ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(path);
    EXPECT_EQ(data->getArmatureData("prev_five"), nullptr);
}

TEST_F(ProductPreviewLayerTest, AFileWithoutItsArmatureShowsNoneAndKeepsOneView) {
    // Replaces the armature file with one that parses but defines no armature. It has to be
    // written before create(), which is where the preview loads it.
    objecttest::writeDownload("obj_anim/prev_five.ExportJson",
                              "{\"armature_data\": [], \"animation_data\": []}");
    ProductPreviewLayerObject* p = keep(ProductPreviewLayerObject::create(70003, 720010100, nullptr));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getArmature(), nullptr);
    EXPECT_EQ(p->getViewCount(), 1);
    p->nextView();
    EXPECT_EQ(p->getViewIndex(), 0);
}

}  // namespace
