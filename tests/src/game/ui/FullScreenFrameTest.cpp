// The full-screen window frame: every row's pieces where the frame puts them, at two widths and in
// the editions that move the title; the resource-bar rows; the window's sheets held while it lives;
// the interstitial asked on closing in locale type 4 only.
#include <gtest/gtest.h>

#include <cstring>

#include "base/ui/TouchBlockLayer.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "game/manager/ServerManager.h"
#include "game/ui/FullScreenFrame.h"
#include "game/ui/main/PlayerStatusBars.h"
#include "src/base/ui/UiFixture.h"
#include "src/platform/PlatformTestUtil.h"

using namespace engine;
using namespace engine::extension;

namespace {

// Builds the frame for one table row inside a bare test window and measures the result. Creating
// the window runs a fixed order: hold the row's picture sheets, set up the black layer, build the
// frame pieces, then add the resource bars. The tests read the pieces, bars and close count back
// from the window and compare them with the row's numbers. Screen size, edition and dictionary
// values are global, so a test sets them before it creates the window that depends on them.
class FrameWindow : public TouchBlockLayer {
public:
    // The sheets are taken in the constructor, before create() calls build(), so their pictures
    // are already in the frame cache when the pieces look them up by name.
    explicit FrameWindow(const fullscreen::FrameRow& row) : sheets(row) {}
    static FrameWindow* create(const fullscreen::FrameRow& row) {
        auto* w = new FrameWindow(row);
        // A failed start deletes the window directly, because it has not been handed to the
        // autorelease pool yet. The delete also lets go of the sheets.
        if (!fullscreen::initBlack(w)) {
            delete w;
            return nullptr;
        }
        // From here the pool owns the first reference. A window that is not added to a parent goes
        // at the next pool drain, so callers read it before that or add it to the scene.
        w->autorelease();
        // The handler just counts, so pressing the close button leaves the window in place and its
        // other pieces can still be measured. It captures the plain pointer; retaining the window
        // from a callback kept by its own button would stop it from ever being freed.
        w->parts = fullscreen::build(w, row, [w](Ref*) { ++w->closes; });
        w->bars = fullscreen::addBars(w, row);
        return w;
    }
    // Held by value, so the sheets' lifetime is exactly the window's. The sheet test below depends
    // on this.
    fullscreen::Sheets sheets;
    // A piece is null when its row does not ask for it, and a picture piece may also be null when
    // its picture is not found, so the tests check before measuring.
    fullscreen::FrameParts parts;
    std::vector<Node*> bars;
    int closes = 0;
};

// Compares all four numbers with a strict half-point tolerance, which absorbs rounding in the
// layout: widths 1919.6 and 1920 match, 1919.5 and 1920 do not.
bool sameRect(const Rect& a, const Rect& b) {
    return std::abs(a.origin.x - b.origin.x) < 0.5f && std::abs(a.origin.y - b.origin.y) < 0.5f &&
           std::abs(a.size.width - b.size.width) < 0.5f && std::abs(a.size.height - b.size.height) < 0.5f;
}

}  // namespace

class FullScreenFrameTest : public UiFixture {
protected:
    // Frame and design width change together, which keeps the scale at 1 and the design height at
    // 1080. Changing just one would scale the view and shift the expected coordinates. Call it
    // before creating a window, since the pieces are placed at creation.
    void setWidth(float width) {
        TestDriver::setFrameSize(width, 1080);
        Director::getInstance()->getOpenGLView()->setDesignResolutionSize(width, 1080,
                                                                          ResolutionPolicy::FIXED_WIDTH);
    }
};

TEST_F(FullScreenFrameTest, EveryRowPutsItsPiecesInPlace) {
    // The second width separates pieces tied to the right edge or the middle from ones at a fixed
    // x: the close button's right edge must move from 1912 to 2152.
    for (float width : {1920.f, 2160.f}) {
        setWidth(width);
        for (const fullscreen::FrameRow& row : fullscreen::rows()) {
            SCOPED_TRACE(std::string(row.window) + " at " + std::to_string(static_cast<int>(width)));
            FrameWindow* w = FrameWindow::create(row);
            ASSERT_NE(w, nullptr);
            scene->addChild(w);
            EXPECT_EQ(w->getBackground()->getColor(), Color3B::BLACK);
            EXPECT_EQ(w->getBackground()->getOpacity(), 255);
            const float h = row.panelHeight;
            // Pictures of the other windows' sheets may not be drawn yet: their pieces are checked
            // where they exist; the inventory rows have all theirs (below).
            if (w->parts.header) {
                const Rect top = w->parts.header->getBoundingBox();
                EXPECT_NEAR(top.size.width, width, 0.5f);
                EXPECT_NEAR(top.getMidX(), width / 2, 0.5f);
                EXPECT_NEAR(top.getMaxY(), 1080, 0.5f);
            }
            // The button depends on the row naming a header, not on the header's picture being
            // found.
            EXPECT_EQ(w->parts.close != nullptr, row.header != nullptr);
            if (w->parts.close) {
                EXPECT_EQ(w->parts.close->getName(), "btn_close");
                const Rect b = w->parts.close->getBoundingBox();
                EXPECT_NEAR(b.getMaxX(), width - 8, 0.5f);
                EXPECT_NEAR(b.getMaxY(), 1072, 0.5f);
                // Each pass has a fresh window, so one press must bring its counter from 0 to
                // exactly 1.
                w->parts.close->activate();
                EXPECT_EQ(w->closes, 1);
            }
            EXPECT_EQ(w->parts.panel != nullptr, h > 0);
            if (w->parts.panel) {
                EXPECT_TRUE(sameRect(w->parts.panel->getBoundingBox(), Rect(0, 0, width, h)));
            }
            EXPECT_EQ(w->parts.inner != nullptr, row.inner.height > 0);
            if (w->parts.inner) {
                // The row stores how much narrower than the window the inner panel is, not its
                // width. A value of 100 would give 1820 at width 1920 and 2060 at 2160.
                const Rect inner(row.inner.x, row.inner.y, width - row.inner.widthLess, row.inner.height);
                EXPECT_TRUE(sameRect(w->parts.inner->getBoundingBox(), inner));
                EXPECT_TRUE(sameRect(w->parts.innerRect, inner));
            }
            // This figure comes from a shared sheet that stays loaded, so unlike the other
            // pictures it has no excuse to be absent. The names are C strings, hence the
            // comparison by content.
            if (row.npc && std::strcmp(row.npc, "share_title_npc.png") == 0) {
                ASSERT_NE(w->parts.npc, nullptr) << "the shared title figure";
            }
            if (w->parts.npc) {
                const Rect npc = w->parts.npc->getBoundingBox();
                EXPECT_NEAR(npc.getMinX(), 18, 0.5f);
                // The figure starts 103 points below the panel's top edge and so overlaps the
                // panel, which is why its z order is checked as well.
                EXPECT_NEAR(npc.getMinY(), h - 103, 0.5f);
            }
            if (w->parts.npc) {
                EXPECT_EQ(w->parts.npc->getLocalZOrder(), row.npcZ);
            }
            if (w->parts.title) {
                const Rect t = w->parts.title->getBoundingBox();
                EXPECT_NEAR(t.getMinX(), 202, 0.5f);
                // The middle is measured, so the check holds for a title picture of any height.
                EXPECT_NEAR(t.getMidY(), h + 116, 0.5f);
            }
            if (w->parts.backdrop) {
                EXPECT_NEAR(w->parts.backdrop->getPositionX(), w->parts.innerRect.getMidX(), 0.5f);
                EXPECT_NEAR(w->parts.backdrop->getPositionY(), w->parts.innerRect.getMidY(), 0.5f);
            }
            w->removeFromParent();
        }
    }
}

// The rows of the inventory windows have every picture they name.
TEST_F(FullScreenFrameTest, TheInventoryRowsFindTheirPictures) {
    using fullscreen::Kind;
    // Here a missing picture fails the test: each piece must exist exactly when its row names it,
    // where the test above skips pieces it cannot find.
    for (Kind kind : {Kind::ObjectEnchant, Kind::MaterialInven, Kind::GiftMailbox, Kind::ItemAndCollection,
                      Kind::Collection, Kind::Item}) {
        const fullscreen::FrameRow& row = fullscreen::row(kind);
        SCOPED_TRACE(row.window);
        // The collection's list layer stands in its window, which holds the sheet.
        fullscreen::Sheets held(fullscreen::row(Kind::ItemAndCollection));
        FrameWindow* w = FrameWindow::create(row);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parts.header != nullptr, row.header != nullptr);
        EXPECT_EQ(w->parts.npc != nullptr, row.npc != nullptr);
        EXPECT_EQ(w->parts.title != nullptr, row.title != nullptr);
        EXPECT_EQ(w->parts.backdrop != nullptr, row.backdrop != nullptr);
    }
}

// Lowering the title takes both the edition and the row: the same row stays high under Korea, and
// another row stays high under Global.
TEST_F(FullScreenFrameTest, TheTitleSitsLowInLocaleType3WhereTheRowSaysSo) {
    struct Case {
        fullscreen::Kind kind;
        edition::Type edition;
        bool low;
    } cases[] = {
        {fullscreen::Kind::GiftMailbox, edition::Korea, false},
        {fullscreen::Kind::GiftMailbox, edition::Global, true},
        {fullscreen::Kind::ObjectEnchant, edition::Global, false},
    };
    for (const Case& c : cases) {
        // The edition must be set before create(), because the title is placed while the frame is
        // built.
        edition::set(c.edition);
        FrameWindow* w = FrameWindow::create(fullscreen::row(c.kind));
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->parts.title, nullptr);
        const Rect t = w->parts.title->getBoundingBox();
        const float h = fullscreen::row(c.kind).panelHeight;
        EXPECT_NEAR(t.getMinX(), 202, 0.5f);
        if (c.low) {
            // A low title is placed by its bottom edge, a normal one by its middle. The two agree
            // for a picture 200 points tall, since 16 + 100 = 116, and differ for other heights.
            EXPECT_NEAR(t.getMinY(), h + 16, 0.5f);
        } else {
            EXPECT_NEAR(t.getMidY(), h + 116, 0.5f);
        }
    }
}

TEST_F(FullScreenFrameTest, TheBarRowsStartAt235With40PointGaps) {
    struct Case {
        fullscreen::Kind kind;
        std::vector<const char*> types;
    } cases[] = {
        {fullscreen::Kind::MaterialInven, {"level", "xp", "heart", "gold", "ruby"}},
        {fullscreen::Kind::GiftMailbox, {"heart", "gold", "ruby"}},
        {fullscreen::Kind::ObjectEnchant, {"heart", "gold", "ruby"}},
        {fullscreen::Kind::ItemAndCollection, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fullscreen::row(c.kind).window);
        FrameWindow* w = FrameWindow::create(fullscreen::row(c.kind));
        ASSERT_NE(w, nullptr);
        // Stops the test on a wrong count, since the loop indexes both lists together. For the row
        // with no bars this is the whole check.
        ASSERT_EQ(w->bars.size(), c.types.size());
        float x = 235;
        for (size_t i = 0; i < w->bars.size(); ++i) {
            Node* bar = w->bars[i];
            const std::string t = c.types[i];
            // The last branch takes whatever name is left, here "ruby", so a new bar type needs
            // its own branch before it.
            const bool kindMatches = t == "level"   ? dynamic_cast<PlayerLevelBar*>(bar) != nullptr
                                     : t == "xp"    ? dynamic_cast<PlayerXpBar*>(bar) != nullptr
                                     : t == "heart" ? dynamic_cast<PlayerHeartBar*>(bar) != nullptr
                                     : t == "gold"  ? dynamic_cast<PlayerGoldBar*>(bar) != nullptr
                                                    : dynamic_cast<PlayerRubyBar*>(bar) != nullptr;
            EXPECT_TRUE(kindMatches) << i << " " << t;
            EXPECT_EQ(bar->getParent(), w);
            const Rect b = bar->getBoundingBox();
            EXPECT_NEAR(b.getMinX(), x, 0.5f) << i;
            EXPECT_NEAR(b.getMaxY(), 1072, 0.5f) << i;
            // Each bar starts where the previous one ends plus the gap: after a first bar 200
            // wide, the second must start at 235 + 200 + 40 = 475.
            x += bar->getContentSize().width + 40;
        }
    }
}

TEST_F(FullScreenFrameTest, TheWindowHoldsItsSheetsWhileItLives) {
    auto* cache = SpriteFrameCache::getInstance();
    const fullscreen::FrameRow& row = fullscreen::row(fullscreen::Kind::MaterialInven);
    // The picture must be absent at the start, or finding it later would not show that the window
    // loaded it.
    ASSERT_FALSE(cache->hasSpriteFrame("materialinven_bg_top.png"));
    FrameWindow* w = FrameWindow::create(row);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->sheets.paths().size(), 2u);
    EXPECT_NE(w->sheets.paths()[1].find("ui_image/ui_material_lang.plist"), std::string::npos);
    EXPECT_TRUE(cache->hasSpriteFrame("materialinven_bg_top.png"));
    EXPECT_TRUE(cache->hasSpriteFrame("materialinven_bg_title.png")) << "the _lang companion";
    scene->addChild(w);
    // This step drains the pool's reference and leaves the scene as the owner, so the removal
    // below really destroys the window and its sheets.
    TestDriver::step();
    w->removeFromParent();
    TestDriver::step();
    EXPECT_FALSE(cache->hasSpriteFrame("materialinven_bg_top.png"));
    EXPECT_FALSE(cache->hasSpriteFrame("materialinven_bg_title.png"));
    EXPECT_TRUE(cache->hasSpriteFrame("share_title_npc.png")) << "shared sheets stay";
    {
        // With false no language companion is loaded, so there is one path and the title picture
        // stays absent. The end of the block releases the sheet.
        fullscreen::Sheets alone("ui_giftmailbox", false);
        EXPECT_EQ(alone.paths().size(), 1u);
        EXPECT_TRUE(cache->hasSpriteFrame("giftmailbox_bg_top.png"));
        EXPECT_FALSE(cache->hasSpriteFrame("giftmailbox_title.png"));
    }
    EXPECT_FALSE(cache->hasSpriteFrame("giftmailbox_bg_top.png"));
}

TEST_F(FullScreenFrameTest, ClosingAsksTheInterstitialInLocaleType4Only) {
    // These settings and the zero count stay the same for all cases, so the row and the edition
    // alone decide the outcome.
    writeDictionary({{"krfree_interstitialad_level", "0"}, {"krfree_interstitialad_pct", "100"}});
    ServerManager::getInstance()->setInappCount(0);
    struct Case {
        fullscreen::Kind kind;
        edition::Type edition;
        bool asked;
    } cases[] = {
        {fullscreen::Kind::GiftMailbox, edition::KoreaFree, true},
        {fullscreen::Kind::GiftMailbox, edition::Korea, false},
        {fullscreen::Kind::ObjectInven, edition::KoreaFree, true},
        {fullscreen::Kind::ItemAndCollection, edition::KoreaFree, true},
        {fullscreen::Kind::MaterialInven, edition::KoreaFree, false},
        {fullscreen::Kind::ObjectEnchant, edition::KoreaFree, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fullscreen::row(c.kind).window);
        edition::set(c.edition);
        // Without this, the request logged by the first case would still be found in the second,
        // which expects none.
        TestDriver::clearJournal();
        FrameWindow* w = FrameWindow::create(fullscreen::row(c.kind));
        ASSERT_NE(w, nullptr);
        scene->addChild(w);
        // Called directly because this window's own button just counts. The window is detached but
        // can still be read afterwards: the pool keeps its reference until the next drain.
        fullscreen::close(w, fullscreen::row(c.kind));
        EXPECT_EQ(w->getParent(), nullptr);
        EXPECT_EQ(TestDriver::journalContains("log", "[AdMobManager] showInterstitialAd"), c.asked);
        if (c.asked) {
            EXPECT_TRUE(TestDriver::journalContains(
                "log", "[AdManager] interstitial " + std::to_string(fullscreen::row(c.kind).interstitial)));
        }
    }
    // The log check above takes its number from the row itself and would follow a wrong one, so
    // the numbers are pinned here.
    EXPECT_EQ(fullscreen::row(fullscreen::Kind::ObjectInven).interstitial, 4);
    EXPECT_EQ(fullscreen::row(fullscreen::Kind::ItemAndCollection).interstitial, 6);
    EXPECT_EQ(fullscreen::row(fullscreen::Kind::Award).interstitial, 7);
    EXPECT_EQ(fullscreen::row(fullscreen::Kind::GiftMailbox).interstitial, 8);
}
