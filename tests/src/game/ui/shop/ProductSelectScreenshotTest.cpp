// Screenshots of the product selection window at 1920 x 1080 on the packaged sheets, fonts and text
// styles: a cook station with its panel, part-timer toggle and drop strip, and a two-design object in
// the list. Probes look at the regions the window places.
#include <gtest/gtest.h>

#include <string>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/FileUtils.h"
#include "game/user/PlayerUser.h"
#include "src/game/ui/shop/ProductSelectTestSupport.h"
#include "support/TestPaths.h"

using namespace engine;
using popuptest::centreOf;
using popuptest::expectOnTop;

namespace {

// A short text in a wide wrapping box: some pixel of its middle rows draws a glyph nothing covers.
void expectTextShows(Node* label, const char* what) {
    // A fatal failure here leaves only this helper, so the calling test goes on to its next probe.
    ASSERT_NE(label, nullptr) << what;
    const Size size = label->getContentSize();
    // Three rows at 40, 50 and 60 percent of the height are scanned pixel by pixel, because a
    // single point could fall between two glyphs.
    for (float y : {size.height * 0.4f, size.height * 0.5f, size.height * 0.6f}) {
        for (float x = 0; x < size.width; x += 1) {
            const Vec2 at = label->convertToWorldSpace(Vec2(x, y));
            const Color4B own = TestDriver::nodePixelAt(label, at);
            // The label's own pixel must be fully opaque, which passes over blended glyph edges,
            // and the screen must show the same colour there. A node drawn over the text would
            // change the screen pixel but not the label's own.
            if (own.a == 255 && TestDriver::pixelAt(at) == own) return;
        }
    }
    ADD_FAILURE() << what << " shows nowhere along its middle";
}

// Runs the selection window on the packaged pictures instead of the solid frames SelectFixture
// registers, so probes of frame pictures ask what is on top, while icon probes compare exact
// colours of PNG files the tests write.
class ProductSelectScreenshotTest : public selecttest::SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        // The base SetUp has just registered solid frames under the window's names. They must go
        // before the packaged tree is used, or the check for missing frames below would find them.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        popuptest::usePackagedTree();
        // The window's own pictures stand in while the sheets lack them.
        SpriteFrameCache* cache = SpriteFrameCache::getInstance();
        // Names, colours and sizes repeat those of selecttest::addWindowFrames(), so a change to
        // one list belongs in the other too.
        const struct {
            const char* frame;
            Color4B color;
            int w, h;
        } frames[] = {{ProductSelectItem::kTableFrame, selecttest::kCellColor, 296, 358},
                      {ProductSelectItem::kPreviewFrame, selecttest::kPreviewColor, 96, 96},
                      {"shopinfo_table.png", selecttest::kPanelColor, 600, 340},
                      {"shopinfo_btn_alba_p.png", selecttest::kAlbaColor, 220, 240},
                      {"popup_listtable9.png", selecttest::kListColor, 30, 30},
                      {"shop_icon_collection.png", selecttest::kCollectionColor, 60, 60}};
        // Only names the cache cannot resolve get a solid frame; a packaged picture is kept.
        for (const auto& f : frames)
            if (!cache->getSpriteFrameByName(f.frame)) popuptest::addFrame(f.frame, f.color, f.w, f.h);
        // The icons of the recipe's ingredients and of the drops.
        const std::string root = gametest::writableDir() + "files/gm/";
        // The files follow the grill's t_object_food row: ingredients 1, 3 and 4 in its filled
        // cost slots, and items 1201 and 1203 in its filled drop slots.
        const struct {
            const char* file;
            Color4B color;
        } icons[] = {{"i1.png", Color4B(120, 200, 60, 255)},
                     {"i3.png", Color4B(230, 70, 50, 255)},
                     {"i4.png", Color4B(240, 220, 200, 255)},
                     {"item_1201.png", Color4B(250, 250, 255, 255)},
                     {"item_1203.png", Color4B(240, 170, 190, 255)}};
        for (const auto& icon : icons) testsupport::writePng(root + icon.file, 64, 64, icon.color);
    }
    void screenshot(const std::string& name) {
        const std::string dir = std::string(GAME_RES_DIR) + "/../screenshots";
        FileUtils::getInstance()->createDirectory(dir);
        TestDriver::step();
        ASSERT_TRUE(TestDriver::screenshot(dir + "/" + name + ".png")) << name;
    }
};

TEST_F(ProductSelectScreenshotTest, ACookStationWithItsPanelAndDropStrip) {
    ProductSelectLayer* w = open(70002);
    ASSERT_NE(w, nullptr);
    screenshot("product_select_cook_station");
    // The point is given as 0.5, 0.1 because the icon is probed separately at its own centre.
    expectOnTop(w->getSingleItem(), "the single cell", 0.5f, 0.1f);
    expectTextShows(static_cast<ProductSelectItem*>(w->getSingleItem())->getNameLabel(), "its name");
    // Two t_object rows, 510010100 and 510010200, share the grill's property. The grey icon
    // belongs to the first, so this also fixes which design the single cell shows.
    EXPECT_EQ(TestDriver::pixelAt(centreOf(w->getSingleItem()->getChildByName("icon"))),
              selecttest::kGrillIconColor)
        << "the first design's icon on the cell";
    expectOnTop(w->getInfoPanel(), "the information panel", 0.5f, 0.1f);
    expectOnTop(w->getDropStrip(), "the drop strip", 0.9f, 0.5f);
    ASSERT_NE(w->getAlbaToggle(), nullptr);
    expectOnTop(w->getAlbaToggle()->getSelectedItem(), "the part-timer toggle");
    // Nodes that are not labels are skipped, and a column without labels passes.
    for (int column = 1; column <= 4; ++column)
        for (Node* n : w->getBottomColumn(column))
            if (auto* label = dynamic_cast<Label*>(n)) expectTextShows(label, label->getString().c_str());
    // The boxes are compared without conversion, so cell, panel and strip have to lie in the same
    // coordinate space.
    const Rect panel = w->getInfoPanel()->getBoundingBox();
    const Rect cell = w->getSingleItem()->getBoundingBox();
    EXPECT_LT(cell.getMaxX(), panel.getMinX()) << "the cell stands left of its panel";
    const Rect strip = w->getDropStrip()->getBoundingBox();
    // With y growing upward, the strip's top edge must stay under the panel's bottom edge.
    EXPECT_LT(strip.getMaxY(), panel.getMinY()) << "the strip lies in the bottom band";
    EXPECT_GT(strip.getMidX(), w->getTableRect().getMidX()) << "at the band's right end";
}

TEST_F(ProductSelectScreenshotTest, ATwoDesignObjectInTheList) {
    ProductSelectLayer* w = open(70003);
    ASSERT_NE(w, nullptr);
    screenshot("product_select_two_designs");
    const std::vector<ProductSelectItem*> cells = w->getCells();
    // Fatal, since the lines below index both cells.
    ASSERT_EQ(cells.size(), 2u);
    // The data file inserts design 720010200 before 720010100, so cells in insertion order would
    // swap these two colours and fail.
    EXPECT_EQ(TestDriver::pixelAt(centreOf(cells[0]->getIcon())), selecttest::kTableIconColor);
    EXPECT_EQ(TestDriver::pixelAt(centreOf(cells[1]->getIcon())), selecttest::kRedTableIconColor);
    for (ProductSelectItem* cell : cells) {
        expectOnTop(cell, "a cell", 0.5f, 0.1f);
        expectOnTop(cell->getPreviewButton(), "its preview button");
        expectTextShows(cell->getNameLabel(), "its name");
    }
    expectOnTop(w->getChildByName("list_frame"), "the list frame", 0.01f, 0.5f);
    // The table's property row has 30 limit days, whereas the grill's has 0.
    ASSERT_NE(w->getLimitDayLabel(), nullptr);
    expectTextShows(w->getLimitDayLabel(), "the limit-day line");
    // Cells are compared in world space, so the check holds whatever container of the list they
    // sit in.
    EXPECT_LT(cells[0]->convertToWorldSpace(Vec2::ZERO).x, cells[1]->convertToWorldSpace(Vec2::ZERO).x)
        << "the designs left to right in number order";
}

}  // namespace
