// The whole HUD over the own shop at 1920 x 1080: the shop brought up from the fixture game-login
// reply with the app login's configuration rows of the test server, written to the build tree's
// screenshot folder and probed at the points the bars are fixed to.
#include <gtest/gtest.h>

#include <string>

#include "base/util/DownFileUtils.h"
#include "engine/2d/SpriteFrameCache.h"
#include "game/ui/main/AreaMenuBar.h"
#include "game/ui/main/BonusEventsBar.h"
#include "game/ui/main/BonusEventsBarItem.h"
#include "game/ui/main/GameMenuBar.h"
#include "game/ui/main/JpEventsBar.h"
#include "game/ui/main/PlayerMaterialBar.h"
#include "game/ui/main/ShopEventsBar.h"
#include "game/ui/main/ShopEventsBarItem.h"
#include "gamecenter/GCInfo.h"
#include "src/scene/OwnShopShotFixture.h"
#include "src/support/SceneQuery.h"
#include "test/TestHttpResponseDataFactory.h"

using namespace engine;

namespace {

class HudScreenshotTest : public OwnShopShotFixture {
protected:
    void SetUp() override {
        OwnShopShotFixture::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath("ui_image/ui_jpevent.plist")));
        // What the stand-in login stores from the app login.
        const Json::Value appLogin = TestHttpResponseDataFactory::createAppLoginData();
        GCInfo::getInstance()->setCFGDateInfo(appLogin["cfg_date"]);
        GCInfo::getInstance()->setCFGServerDateInfo(appLogin["cfg_svr_date"]);
    }
    // A pixel of a picture file of the resource tree, `fromTop` rows below its top, in the middle.
    Color3B picturePixel(const std::string& path, int fromTop) {
        Image* picture = read(DownFileUtils::getInstance()->getFullPath(path));
        const Color4B c = picture->getPixel(picture->getWidth() / 2, fromTop);
        return Color3B(c.r, c.g, c.b);
    }
    template <class T>
    T* onHud() const {
        return testsupport::findNode<T>(game->getMainMenuLayer());
    }
};

TEST_F(HudScreenshotTest, TheEventBarsStandInTheirColumnWithTheConfiguredOffers) {
    ASSERT_NE(comeUp(), nullptr);
    const Size win = Director::getInstance()->getWinSize();
    ASSERT_EQ(win, Size(1920, 1080));
    auto* shop = onHud<ShopEventsBar>();
    auto* jp = onHud<JpEventsBar>();
    auto* bonus = onHud<BonusEventsBar>();
    ASSERT_TRUE(shop && jp && bonus);
    // The configuration's shop offer (type 25: the event shop) and bonus event (type 91).
    ASSERT_EQ(shop->getItemCount(), 1);
    EXPECT_EQ(static_cast<ShopEventsBarItem*>(shop->getCurrentItem())->getType(), 8);
    ASSERT_EQ(bonus->getItemCount(), 1);
    EXPECT_EQ(static_cast<BonusEventsBarItem*>(bonus->getCurrentItem())->getType(), 91);
    // The fixture's running Japan event 1.
    ASSERT_EQ(jp->getItemCount(), 1);
    EXPECT_EQ(jp->getCurrentItem()->getTag(), 1);

    Image* shot = shoot("hud_event_bars");
    ASSERT_EQ(shot->getWidth(), 1920);
    const float x = win.width - 131;
    // Each bar's icon, 38 points above the bar's middle (12 rows below the icon's top), and the item
    // frame beside the icon.
    struct Probe {
        const char* name;
        float belowTop;
        std::string icon;
    };
    const Probe probes[] = {{"shop offer", 456, "code_fix/ui/shopevent_icon/icon_shopevent_event.png"},
                            {"Japan event", 611, "jpevent_image/event_1_new.png"},
                            {"bonus event", 766, "code_fix/ui/bonusevent_icon/icon_bonusevent_91.png"}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.name);
        const Vec2 middle(x, win.height - p.belowTop);
        EXPECT_EQ(pixel(shot, middle + Vec2(0, 38)), picturePixel(p.icon, 12));
        const Color3B frame = pixel(shot, middle + Vec2(-90, 0));
        EXPECT_EQ(pixel(shot, middle + Vec2(90, 0)), frame) << "the frame on both sides of the icon";
        EXPECT_NE(frame, pixel(shot, middle + Vec2(0, 38)));
    }
}

// The menu bars: each drawn where it is fixed, seen by hiding it and shooting again.
TEST_F(HudScreenshotTest, TheMenuBarsAreDrawnAtTheirPlaces) {
    ASSERT_NE(comeUp(), nullptr);
    const Size win = Director::getInstance()->getWinSize();
    GameMenuBar* menu = game->getGameMenuBar();
    PlayerMaterialBar* material = game->getMaterialBar();
    AreaMenuBar* area = onHud<AreaMenuBar>();
    ASSERT_TRUE(menu && material && area);
    ASSERT_NE(menu->getMainButton(), nullptr);
    const Vec2 menuButton = middleOf(menu->getMainButton());
    EXPECT_GT(menuButton.x, win.width - 200) << "the game menu's main button in the bottom-right corner";
    EXPECT_LT(menuButton.y, 200);
    const Vec2 materialBar = middleOf(material);
    const Vec2 areaToggle(win.width - 130, win.height - 233);

    Image* whole = shoot("hud_menus");
    struct Probe {
        const char* name;
        Node* node;
        Vec2 point;
    };
    const Probe probes[] = {{"game menu", menu, menuButton},
                            {"material bar", material, materialBar},
                            {"area toggle", area, areaToggle}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.name);
        p.node->setVisible(false);
        Image* without = shoot(std::string("hud_menus_without_") + std::to_string(&p - probes));
        p.node->setVisible(true);
        EXPECT_NE(pixel(whole, p.point), pixel(without, p.point)) << p.point.x << "," << p.point.y;
    }
}

}  // namespace
