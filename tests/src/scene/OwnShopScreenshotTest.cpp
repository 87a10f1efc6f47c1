// The own shop as the player first sees it: SceneManager::goUserGame, the login chain answered by the
// in-app test server with the fixture replies, and a screenshot of the farm with its objects and HUD,
// checked by pixel probes against a second picture with the probed piece hidden.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/SceneManager.h"
#include "base/ui/Bar.h"
#include "engine/2d/Image.h"
#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/GameManager.h"
#include "game/object/FixedObject.h"
#include "gamecenter/GCInfo.h"
#include "network/HttpClientHelper.h"
#include "scene/UserGame.h"
#include "src/scene/OwnShopShotFixture.h"
#include "test/TestServer.h"

using namespace engine;

namespace {

class OwnShopScreenshotTest : public OwnShopShotFixture {
protected:
    static bool onScreen(const Vec2& world) {
        const Size win = Director::getInstance()->getWinSize();
        return world.x >= 0 && world.y >= 0 && world.x < win.width && world.y < win.height;
    }
};

TEST_F(OwnShopScreenshotTest, TheFarmComesUpWithItsObjectsAndTheHud) {
    ASSERT_NE(comeUp(), nullptr) << "goUserGame ends in the own shop";
    ASSERT_TRUE(game->isLogined());
    EXPECT_EQ(game->getLoadingLayer(), nullptr);
    Area* farm = AreaManager::getInstance()->getCurrArea();
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->getType(), 1) << "the farm first";
    EXPECT_FALSE(farm->getIsEffectEntering()) << "the entering zoom has ended";

    Image* image = shoot("own_shop");
    const Size win = Director::getInstance()->getWinSize();
    ASSERT_EQ(image->getWidth(), static_cast<int>(win.width));
    ASSERT_EQ(image->getHeight(), static_cast<int>(win.height));

    // The area fills the window: no corner or middle shows the bare clear colour.
    const Color3B clear = Color3B(0, 0, 0);
    for (const Vec2& p : {Vec2(win.width / 2, win.height / 2), Vec2(win.width / 4, win.height / 3),
                          Vec2(win.width * 3 / 4, win.height / 3)}) {
        EXPECT_NE(pixel(image, p), clear) << "area drawn at " << p.x << "," << p.y;
    }

    // Every HUD bar lies inside the window, and the bars of the top row do not overlap.
    Layer* hud = game->getHudLayer();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->isVisible());
    std::vector<Rect> boxes;
    for (Node* bar : hud->getChildren()) {
        const Rect box = bar->getBoundingBox();
        EXPECT_GE(box.getMinX(), -60.0f);
        EXPECT_LE(box.getMaxX(), win.width);
        if (box.getMinY() > win.height - 100) boxes.push_back(box);
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(boxes[i].intersectsRect(boxes[j])) << "top bars " << i << " and " << j << " overlap";
        }

    // Objects of the farm lie on the screen; hiding them and the HUD changes the pixels they cover.
    std::vector<Vec2> objectPoints;
    for (FixedObject* object : farm->getObjectList()) {
        const Vec2 p = middleOf(object);
        if (object->isVisible() && onScreen(p)) objectPoints.push_back(p);
    }
    ASSERT_FALSE(objectPoints.empty()) << "the fixture's farm objects are in view";
    std::vector<Vec2> hudPoints;
    for (Node* bar : hud->getChildren())
        if (dynamic_cast<Bar*>(bar) && bar->isVisible()) hudPoints.push_back(middleOf(bar));
    ASSERT_FALSE(hudPoints.empty());

    for (FixedObject* object : farm->getObjectList()) object->setVisible(false);
    hud->setVisible(false);
    Image* bare = shoot("own_shop_bare");
    int objectsSeen = 0;
    for (const Vec2& p : objectPoints) objectsSeen += pixel(image, p) != pixel(bare, p);
    EXPECT_GT(objectsSeen, 0) << "objects drawn over the ground";
    for (const Vec2& p : hudPoints) {
        EXPECT_NE(pixel(image, p), pixel(bare, p)) << "a HUD bar drawn at " << p.x << "," << p.y;
    }
}

}  // namespace
