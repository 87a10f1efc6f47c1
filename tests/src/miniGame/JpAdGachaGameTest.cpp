// The ad gacha's reveal: the movement runs to its end before the box of row 6002 shows, once; the
// back key is ignored meanwhile and takes the reveal away afterwards; OK removes it; nothing is paid.
#include <gtest/gtest.h>

#include "base/ui/ArmatureEx.h"
#include "engine/2d/Image.h"
#include "engine/TestDriver.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/user/PlayerUser.h"
#include "miniGame/JpAdGachaGame.h"
#include "src/game/ui/control/ShopWindowFixture.h"

namespace {

using Key = engine::EventKeyboard::KeyCode;

class JpAdGachaGameTest : public ShopWindowFixture {
protected:
    JpAdGachaGame* reveal() {
        JpAdGachaGame* game = JpAdGachaGame::create(RewardInfo(2, 0, 500));
        EXPECT_NE(game, nullptr);
        if (game) scene->addChild(game);
        return game;
    }
    int boxes() const {
        int n = 0;
        for (engine::Node* child : scene->getChildren()) n += dynamic_cast<BasePopupLayer*>(child) != nullptr;
        return n;
    }
    BasePopupLayer* box() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* b = dynamic_cast<BasePopupLayer*>(child)) return b;
        return nullptr;
    }
};

TEST_F(JpAdGachaGameTest, TheMovementRunsToTheBoxAndOkTakesTheRevealAway) {
    const int gold = PlayerUser::getInstance()->getGold();
    JpAdGachaGame* game = reveal();
    ASSERT_NE(game->getArmature(), nullptr);
    EXPECT_EQ(game->getState(), 1);
    EXPECT_EQ(game->getArmature()->getAnimation()->getCurrentMovementID(), "open");
    // The back key is ignored while the box opens.
    engine::TestDriver::keyRelease(Key(6));
    engine::TestDriver::advance(0.9f);
    EXPECT_TRUE(onScene(game));
    EXPECT_EQ(box(), nullptr);
    // The gold box on black, with its red band down the middle.
    screenshot("jpadgacha_reveal");
    engine::Image* shot = new engine::Image();
    ASSERT_TRUE(shot->initWithImageFile(screenshotPath("jpadgacha_reveal")));
    const auto at = [shot](int x, int y) { return shot->getPixel(x, shot->getHeight() - 1 - y); };
    const engine::Color4B lid = at(1060, 540), band = at(960, 540), black = at(100, 100);
    shot->release();
    EXPECT_GT(lid.r, 200);
    EXPECT_GT(lid.g, 150);
    EXPECT_LT(lid.b, 80);
    EXPECT_GT(band.r, 150);
    EXPECT_LT(band.g, 80);
    EXPECT_LT(black.r + black.g + black.b, 20);
    engine::TestDriver::advance(0.2f);
    EXPECT_EQ(game->getState(), 2);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(boxes(), 1);
    // A second completion shows no second box.
    game->onOpenAnimationEvent(nullptr, engine::MovementEventType::COMPLETE, "open");
    EXPECT_EQ(boxes(), 1);

    box()->getButton1()->activate();
    engine::TestDriver::advance(0.5f);
    EXPECT_FALSE(onScene(game));
    EXPECT_EQ(PlayerUser::getInstance()->getGold(), gold) << "nothing paid";
}

TEST_F(JpAdGachaGameTest, TheBackKeyAfterTheBoxRemovesTheReveal) {
    JpAdGachaGame* game = reveal();
    game->retain();
    engine::TestDriver::advance(1.1f);
    ASSERT_EQ(game->getState(), 2);
    game->onKeyReleased(Key(6), nullptr);
    EXPECT_EQ(game->getParent(), nullptr);
    game->release();
    // The box's OK then reaches nothing.
    ASSERT_NE(box(), nullptr);
    box()->getButton1()->activate();
    engine::TestDriver::advance(0.5f);
    EXPECT_EQ(box(), nullptr);
}

}  // namespace
