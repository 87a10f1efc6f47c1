// The whole HUD over the own shop at 1920 x 1080: the shop brought up from the fixture game-login
// reply with the app login's configuration rows of the test server, written to the build tree's
// screenshot folder and probed at the points the bars are fixed to. Every sheet frame has a flat
// colour of its own, so a probe names the frame it expects; the points are worked out from the
// layout the bars are built to, not read back from the bars.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/util/DownFileUtils.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/UserDefault.h"
#include "game/manager/BuddyManager.h"
#include "game/ui/buddy/BuddyMenuBar.h"
#include "game/ui/main/AreaMenuBar.h"
#include "game/ui/main/BonusEventsBar.h"
#include "game/ui/main/BonusEventsBarItem.h"
#include "game/ui/main/JpEventsBar.h"
#include "game/ui/main/ShopEventsBar.h"
#include "game/ui/main/ShopEventsBarItem.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "src/scene/OwnShopShotFixture.h"
#include "src/support/SceneQuery.h"
#include "test/TestHttpResponseDataFactory.h"

using namespace engine;

namespace {

// The top row: the ruby bar 12 from the right edge, each next bar 58 left of the one before, all
// standing in the row whose middle is 41 below the top.
constexpr float kRowRight = 12, kRowGap = 58, kRowBelowTop = 41;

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
    // A sheet frame's own colour: the middle of its rectangle on its sheet picture, or `fromLeft`
    // points in from its left edge at mid height (a button's face beside its caption).
    Color3B frameColour(const std::string& name, float fromLeft = -1) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        EXPECT_NE(frame, nullptr) << name;
        if (!frame) return Color3B();
        const std::string& path = frame->getTexture()->getPath();
        auto it = _sheets.find(path);
        if (it == _sheets.end()) it = _sheets.emplace(path, read(path)).first;
        const Rect& r = frame->getRect();
        const float x = fromLeft < 0 ? r.getMidX() : r.getMinX() + fromLeft;
        const Color4B c = it->second->getPixel(static_cast<int>(x), static_cast<int>(r.getMidY()));
        return Color3B(c.r, c.g, c.b);
    }
    static Size frameSize(const std::string& name) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        EXPECT_NE(frame, nullptr) << name;
        return frame ? frame->getOriginalSize() : Size();
    }
    template <class T>
    T* onHud() const {
        return testsupport::findNode<T>(game->getMainMenuLayer());
    }

    struct Probe {
        const char* what;
        Vec2 at;
        std::string frame;
        float fromLeft = -1;  // where `at` lies on the frame: its middle, or this far in from its left
    };
    void expectFrames(Image* shot, const std::vector<Probe>& probes) {
        for (const Probe& p : probes) {
            SCOPED_TRACE(p.what);
            EXPECT_EQ(pixel(shot, p.at), frameColour(p.frame, p.fromLeft))
                << p.frame << " at " << p.at.x << "," << p.at.y;
        }
    }

    std::map<std::string, Image*> _sheets;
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
    struct EventProbe {
        const char* name;
        float belowTop;
        std::string icon;
    };
    const EventProbe probes[] = {{"shop offer", 456, "code_fix/ui/shopevent_icon/icon_shopevent_event.png"},
                                 {"Japan event", 611, "jpevent_image/event_1_new.png"},
                                 {"bonus event", 766, "code_fix/ui/bonusevent_icon/icon_bonusevent_91.png"}};
    for (const EventProbe& p : probes) {
        SCOPED_TRACE(p.name);
        const Vec2 middle(x, win.height - p.belowTop);
        EXPECT_EQ(pixel(shot, middle + Vec2(0, 38)), picturePixel(p.icon, 12));
        const Color3B frame = pixel(shot, middle + Vec2(-90, 0));
        EXPECT_EQ(pixel(shot, middle + Vec2(90, 0)), frame) << "the frame on both sides of the icon";
        EXPECT_NE(frame, pixel(shot, middle + Vec2(0, 38)));
    }
}

// A second store: the area bar shows the numbered toggle and, with the pin remembered, the pinned
// fan; every bar of the HUD is probed at its place.
TEST_F(HudScreenshotTest, TheWholeHudWithTheStoreFanPinned) {
    Json::Value store(Json::objectValue);
    store["no"] = "3";
    store["level"] = "1";
    store["obj_no"] = "0";
    store["obj_date"] = "0";
    replies["4_game_login.php"]["store_info"].append(store);
    // A storehouse on the farm and 10,000 of an ingredient: the material gauge half full.
    Json::Value storehouse(Json::objectValue);
    for (const char* key : {"obj_dir", "obj_state"}) storehouse[key] = "1";
    for (const char* key : {"obj_time", "touch_time"}) storehouse[key] = "0";
    storehouse["obj_no"] = "310010100";
    storehouse["x_no"] = "10";
    storehouse["y_no"] = "3";
    replies["4_game_login.php"]["farm_object"].append(storehouse);
    replies["4_game_login.php"]["ingredient"][0]["count"] = "10000";
    UserDefault::getInstance()->setBoolForKey("gm_areamenu_fix", true);
    ASSERT_NE(comeUp(), nullptr);
    const Size win = Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;
    ASSERT_EQ(win, Size(1920, 1080));
    AreaMenuBar* area = onHud<AreaMenuBar>();
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->getStoreNum(), 2);
    ASSERT_TRUE(area->isPinned());

    ASSERT_EQ(PlayerUser::getInstance()->getMaterialStorageVolume(), 20000);
    float right = W - kRowRight;
    for (const char* bar : {"basebar_table_ruby.png", "basebar_table_gold.png", "basebar_table_heart.png"})
        right -= frameSize(bar).width + kRowGap;
    const Size material = frameSize("materialbar2_table.png");
    const Size gauge = frameSize("materialbar2_gauge.png");
    const float materialLeft = right - material.width;
    const float materialBottom = H - kRowBelowTop - material.height / 2;
    // 6 rows above the bottom: under the icon and the numbers.
    const float gaugeY = materialBottom + 6;

    // The buttons' captions keep a margin in from the frame's edge; their face shows there.
    constexpr float kBesideCaption = 8;
    const Size menu = frameSize("gamemenu_btn.png");
    const Size buddy = frameSize("buddymenu_btn.png");
    const Size profile = frameSize("profilebar_table.png");
    // The profile card hangs from (-13, H + 47); beside its picture (189 wide, centred) at the right.
    const Vec2 profileLowerLeft(-13, H + 47 - profile.height);
    const Vec2 areaMain(W - 130, H - 233);

    Image* shot = shoot("hud_fan_pinned");
    expectFrames(
        shot,
        {{"the game menu's main button in the bottom-right corner, beside its caption",
          Vec2(W - menu.width + kBesideCaption, menu.height / 2), "gamemenu_btn.png", kBesideCaption},
         // The store buttons beside their shop mark, 12 in from their left edge.
         {"the area toggle, showing store 0 over the farm",
          areaMain + Vec2(12 - frameSize("areamenu_mainbtn2_store0.png").width / 2, 0),
          "areamenu_mainbtn2_store0.png", 12},
         {"the fan's first button: store 1",
          areaMain + Vec2(-179 + 12 - frameSize("areamenu_subbtn_store1.png").width / 2, 55),
          "areamenu_subbtn_store1.png", 12},
         {"the fan's switch, pinned at its open place", Vec2(W - 408, H - 254), "ctrlicon_fix.png"},
         {"the material gauge, filled to its half", Vec2(materialLeft + gauge.width / 4, gaugeY),
          "materialbar2_gauge.png"},
         {"the material bar beyond the filled half", Vec2(materialLeft + gauge.width * 3 / 4, gaugeY),
          "materialbar2_table.png"},
         {"the material panel's folded switch under the bar",
          Vec2(materialLeft + material.width / 2 - 16, materialBottom - 47), "ctrlicon_bottom.png"},
         {"the profile frame at the top left",
          profileLowerLeft + Vec2((profile.width + 189) / 2 + 6, profile.height / 2), "profilebar_table.png"},
         {"the buddy toggle in the bottom-left corner, beside its caption",
          Vec2(kBesideCaption, buddy.height / 2), "buddymenu_btn.png", kBesideCaption}});
}

// The buddy panel slid up over the shop: the test server's demo buddy is the first card of the grid.
TEST_F(HudScreenshotTest, TheBuddyPanelOpenWithItsFirstCard) {
    replies["7_buddy_list.php"] = TestHttpResponseDataFactory::create7BuddyList(nullptr);
    ASSERT_NE(comeUp(), nullptr);
    const Size win = Director::getInstance()->getWinSize();
    const float W = win.width;
    ASSERT_EQ(BuddyManager::getInstance()->getList().size(), 1u);
    BuddyMenuBar* bar = game->getBuddyMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getToggle(), nullptr);
    bar->getToggle()->activate();
    TestDriver::advance(0.3f);
    ASSERT_TRUE(bar->isExpanded());

    // The grid: 7 columns (and one more per 259 of additional width) of 259 x 332 cells, two rows
    // high, centred in the panel's inner table (45, 36, W - 90, 857 - 164), filled from the top: the
    // first cell's lower left corner is the middle's height at the grid's left edge.
    const int columns = 7 + static_cast<int>(GCInfo::getInstance()->getAdditionalWidth() / 259);
    const Vec2 innerMiddle(45 + (W - 90) / 2, 36 + (857 - 164) / 2.f);
    const Vec2 firstCell(innerMiddle.x - static_cast<float>(columns) * 259 / 2, innerMiddle.y);
    // The card's frame left of its picture (237 wide, centred), halfway up.
    const Size card = frameSize("userbar_table.png");
    const Vec2 besidePicture((card.width - 237) / 4, card.height / 2);

    Image* shot = shoot("hud_buddy_panel");
    expectFrames(shot, {{"the first card of the grid", firstCell + besidePicture, "userbar_table.png"}});
}

}  // namespace
