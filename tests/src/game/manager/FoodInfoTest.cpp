/*
 * Tests the food value type and the icons built from it, using a database row, an icon image and a
 * bitmap font that the fixture writes into the writable folder. An icon is looked up by food
 * number, scaled to fit a requested size and, in the sprite variant, given a child label with the
 * count. A missing row or image must yield a null pointer instead of an empty icon.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "../GameTestSupport.h"
#include "engine/2d/Sprite.h"
#include "engine/FileUtils.h"
#include "engine/text/Label.h"
#include "game/manager/FoodInfo.h"

namespace {

// Writes an opaque red image of the given size. The drawing context is released before the file is
// written, the surface after it, since the write still reads from the surface.
void writePng(const std::string& path, int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 1, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

// A 100x50 icon for food 1, none for food 2, and a bitmap font with the glyphs of "*0123456789,".
class FoodInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetState();
        // Both foods have a row, but the image named by food 2 is not written anywhere, which
        // separates a missing image from a missing record.
        gametest::execDataSql(
            "CREATE TABLE t_food (no INTEGER, name TEXT, type INTEGER, keep_type INTEGER, sell INTEGER,"
            " icon_resource TEXT, icon_resource_keepstand TEXT, icon_resource_keepstand_empty TEXT, award_no "
            "INTEGER);"
            "INSERT INTO t_food VALUES (1, 'burger', 1, 1, 10, 'food/f1.png', '', '', 0),"
            " (2, 'fries', 1, 1, 10, 'food/missing.png', '', '', 0);");
        auto* fu = engine::FileUtils::getInstance();
        const std::string root = gametest::writableDir() + "files/gm/";
        fu->createDirectory(root + "food/");
        writePng(root + "food/f1.png", 100, 50);
        fu->createDirectory(root + "code_fix/font/");
        // Twelve glyphs of 10 pixels take up 120 of the 128 pixels of width.
        writePng(root + "code_fix/font/icons.png", 128, 16);
        std::string fnt =
            "info face=\"icons\" size=16\ncommon lineHeight=16 base=13 scaleW=128 scaleH=16 pages=1\n"
            "page id=0 file=\"icons.png\"\nchars count=12\n";
        const std::string glyphs = "*0123456789,";
        for (size_t i = 0; i < glyphs.size(); ++i) {
            // The id is the character code and x the glyph's place in the row: "0" is the second
            // glyph, so it gets id=48 and x=10.
            fnt += "char id=" + std::to_string(static_cast<int>(glyphs[i])) + " x=" + std::to_string(i * 10) +
                   " y=0 width=10 height=16 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=15\n";
        }
        fu->writeStringToFile(fnt, root + "code_fix/font/bmfonticon_b43.fnt");
    }
    void TearDown() override { gametest::resetState(); }
};

// Gives the first child that is a label, or null when the icon has none.
engine::Label* countLabel(engine::Sprite* icon) {
    for (auto* child : icon->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
    }
    return nullptr;
}

TEST(FoodInfoValueTest, ValuesAndZero) {
    FoodInfo a(3, 7);
    FoodInfo b;
    EXPECT_EQ(b.getNo(), 0);
    EXPECT_EQ(b.getCount(), 0);
    b = a;
    EXPECT_EQ(b.getNo(), 3);
    EXPECT_EQ(b.getCount(), 7);
    // b was assigned from a; changing it must leave a at 3, so the two share no state.
    b.setFoodInfo(4, 1);
    EXPECT_EQ(a.getNo(), 3);
    EXPECT_EQ(FoodInfo::ZERO.getNo(), 0);
    EXPECT_EQ(FoodInfo::ZERO.getCount(), 0);
}

// The image is 100x50. A side of 0 sets no limit, so {40, 0} gives 40/100 = 0.4 and {0, 40} gives
// 40/50 = 0.8. With both sides 0 the icon keeps its own size. X and Y share one factor, so the
// picture is not distorted.
TEST_F(FoodInfoTest, FitRuleScalesUniformly) {
    struct Case {
        float w, h, scale;
    } cases[] = {{80, 40, 0.8f}, {40, 0, 0.4f}, {0, 40, 0.8f}, {0, 0, 1.0f}};
    for (const Case& c : cases) {
        engine::Sprite* icon = FoodInfoIcon::createWithSize(FoodInfo(1, 1), engine::Size(c.w, c.h));
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getScaleX(), c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(icon->getScaleY(), c.scale) << c.w << "x" << c.h;
    }
}

TEST_F(FoodInfoTest, NoRecordOrNoImageGivesNothing) {
    // Food 9 has no row at all; food 2 fails later, at its image.
    EXPECT_EQ(FoodInfoIcon::create(FoodInfo(9, 1)), nullptr);
    EXPECT_EQ(FoodInfoIcon::create(FoodInfo(2, 1)), nullptr);
    EXPECT_EQ(FoodInfoSprite::create(FoodInfo(2, 1)), nullptr);
}

TEST_F(FoodInfoTest, CountLabelIsCommifiedUnderTheCentre) {
    struct Case {
        int count;
        const char* text;
    } cases[] = {{0, "*0"}, {1234567, "*1,234,567"}};
    for (const Case& c : cases) {
        engine::Sprite* icon = FoodInfoSprite::create(FoodInfo(1, c.count));
        ASSERT_NE(icon, nullptr);
        engine::Label* label = countLabel(icon);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
        // 50 and 25 are the centre of the 100x50 image. Going down by 32 puts the label's lower
        // edge at -7, just below the icon.
        EXPECT_EQ(label->getPosition(), engine::Vec2(50, 25 - 32));
    }
}

TEST_F(FoodInfoTest, SizedSpriteScalesIconAndLabelTogether) {
    engine::Sprite* icon = FoodInfoSprite::createWithSize(FoodInfo(1, 5), engine::Size(50, 0));
    ASSERT_NE(icon, nullptr);
    // A width of 50 for an image 100 wide gives 0.5; the height of 0 is left out of the fit.
    EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
    engine::Label* label = countLabel(icon);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), icon);
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f) << "the label scales with its parent";
}

}  // namespace
