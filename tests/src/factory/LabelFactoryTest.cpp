// The fixed styles of the older screens.
#include <gtest/gtest.h>

#include "factory/LabelFactory.h"
#include "support/TestPaths.h"

namespace {

TEST(LabelFactoryOldStyles, EveryNumberFrom100To113HasARowAndNoOther) {
    for (int s = 100; s <= 113; ++s) {
        // The lookup goes by style number and returns null for an unknown one. Comparing the row's
        // own number as well catches a row stored under the wrong style.
        const auto* row = LabelFactory::findOldStyle(s);
        ASSERT_NE(row, nullptr) << "style " << s;
        EXPECT_EQ(row->style, s);
    }
    // The numbers just outside both ends of the range must find nothing.
    EXPECT_EQ(LabelFactory::findOldStyle(99), nullptr);
    EXPECT_EQ(LabelFactory::findOldStyle(114), nullptr);
    EXPECT_STREQ(LabelFactory::kOldFontFile, "fonts/GodoB.ttf");
}

// One expected row. The outline colour counts only when outlined is true; plain styles leave it at
// its default and the test does not compare it.
struct OldRow {
    int style;
    bool outlined;
    float size;
    engine::Color3B color;
    engine::Color4B outline;
};

TEST(LabelFactoryOldStyles, RowsMatchTheTable) {
    const engine::Color3B brown(132, 68, 0), white(255, 255, 255), gold(255, 212, 103);
    const engine::Color4B black(0, 0, 0, 255), darkBrown(108, 57, 29, 255);
    const OldRow rows[] = {
        {100, false, 36, brown, {}},
        {101, true, 28, white, black},
        {102, true, 24, white, black},
        {103, false, 38, brown, {}},
        {104, false, 36, brown, {}},
        {105, false, 40, brown, {}},
        {106, true, 79, gold, darkBrown},
        {107, true, 41, gold, darkBrown},
        {108, true, 65, engine::Color3B(255, 197, 140), engine::Color4B(100, 49, 22, 255)},
        {109, false, 37, engine::Color3B(255, 232, 200), {}},
        {110, true, 65, white, black},
        {111, false, 35, brown, {}},
        {112, true, 65, white, black},
        {113, false, 35, brown, {}},
    };
    for (const auto& r : rows) {
        const auto* row = LabelFactory::findOldStyle(r.style);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->outlined, r.outlined) << r.style;
        EXPECT_EQ(row->size, r.size) << r.style;
        EXPECT_EQ(row->color, r.color) << r.style;
        if (r.outlined) {
            EXPECT_EQ(row->outline, r.outline) << r.style;
        }
    }
}

TEST(LabelFactoryOldStyles, OutlineWidthAndKerningFollowTheSize) {
    // The expected values fit an eighth of the size for the outline and minus a fifth for the
    // kerning, both cut towards zero. Size 79 gives 9.875 and so 9, and -15.8 and so -15; rounding
    // down would give -16 instead. Sizes 24 and 28 share the outline 3 but differ in kerning.
    const struct {
        float size;
        int outline;
        float kerning;
    } cases[] = {{24, 3, -4}, {28, 3, -5}, {41, 5, -8}, {65, 8, -13}, {79, 9, -15}};
    for (const auto& c : cases) {
        EXPECT_EQ(LabelFactory::outlineWidthFor(c.size), c.outline) << c.size;
        EXPECT_EQ(LabelFactory::kerningFor(c.size), c.kerning) << c.size;
    }
}

}  // namespace

// Labels built from the styles: the sample data's text-style rows and the fixed older styles.
#include <gtest/gtest.h>

#include "db/DataDB.h"
#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "src/support/DataFolder.h"

namespace {

using namespace engine;

// Builds real labels, so it needs the engine reset, the game's resources on the search path and a
// fresh registry. The registry is destroyed before each test, so that it loads again with this
// search path, and after each test, so that none is left for the next.
class LabelFactoryBuild : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        FileUtils::getInstance()->addSearchPath(GAME_RES_DIR);
        testsupport::keepFileManagerFolder();
        DataDB::destroyInstance();
    }
    void TearDown() override { DataDB::destroyInstance(); }
};

bool endsWith(const std::string& s, const std::string& tail) {
    // The length is compared first, because the unsigned subtraction would wrap around if the tail
    // were longer than the text.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(LabelFactoryBuild, OldStyle106IsALargeGoldLabelWithABrownOutline) {
    Label* label = LabelFactory::createOld(106, "Lv. 10");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Lv. 10");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 79);
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/GodoB.ttf");
    EXPECT_EQ(label->getColor(), Color3B(255, 212, 103)) << "the whole node is tinted";
    // Outline and kerning are not stored with the style but follow from its size of 79, as in the
    // table test above.
    EXPECT_EQ(label->getOutlineSize(), 9);
    EXPECT_EQ(label->getEffectColor(), Color4B(108, 57, 29, 255));
    EXPECT_FLOAT_EQ(label->getAdditionalKerning(), -15);
    // The older styles take no box or alignment from the caller, so the label has no fixed size
    // and starts at the top left.
    EXPECT_EQ(label->getDimensions(), Size::ZERO);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::LEFT);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::TOP);
}

TEST_F(LabelFactoryBuild, PlainOldStylesHaveNoOutlineAndNoKerning) {
    Label* label = LabelFactory::createOld(100, "text");
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 36);
    EXPECT_EQ(label->getColor(), Color3B(132, 68, 0));
    // Zero or a negative size both count as having no outline.
    EXPECT_LE(label->getOutlineSize(), 0);
    // Kerning derived from the size goes only with an outline. For size 36 it would otherwise be
    // -7.
    EXPECT_FLOAT_EQ(label->getAdditionalKerning(), 0);
}

TEST_F(LabelFactoryBuild, AnOldStyleOutsideTheTableIsNullAfterTheAssertionLog) {
    // An unknown older style gives no label at all, so callers of createOld have to expect null.
    EXPECT_EQ(LabelFactory::createOld(99, "x"), nullptr);
    EXPECT_TRUE(
        TestDriver::journalContains("assert", "src/factory/LabelFactory.cpp function:createOld line:"));
}

TEST_F(LabelFactoryBuild, StyleWithOutlineSetsTextColourOutlineAndKerning) {
    // Row 5: bold face, size 18 + 35 % 30 = 23, kerning 1, colour (255, 160, 0), outline 2 of (40, 20, 0).
    Label* label =
        LabelFactory::create(5, "gold", Size(200, 60), TextHAlignment::CENTER, TextVAlignment::CENTER);
    ASSERT_NE(label, nullptr);
    // Only the end of the path is compared, as the folder in front of it depends on where the
    // resources lie.
    EXPECT_TRUE(endsWith(label->getTTFConfig().fontFilePath, "code_fix/font/NanumGothicBold.ttf"));
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 23);
    EXPECT_EQ(label->getTextColor(), Color4B(255, 160, 0, 255));
    // The older styles tint the node through getColor, while these set the text colour and leave
    // the node white. Code that changes a label's colour later has to know which kind it holds.
    EXPECT_EQ(label->getColor(), Color3B::WHITE) << "the text colour, not a tint of the node";
    EXPECT_EQ(label->getOutlineSize(), 2);
    EXPECT_EQ(label->getEffectColor(), Color4B(40, 20, 0, 255));
    // The kerning comes from the row. The size rule of the older styles would give -4 for size 23.
    EXPECT_FLOAT_EQ(label->getAdditionalKerning(), 1);
    EXPECT_EQ(label->getDimensions(), Size(200, 60));
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::CENTER);
}

TEST_F(LabelFactoryBuild, StyleWithoutOutlineStillTakesItsKerning) {
    // Row 10: regular face, size 28, kerning 1, colour (74, 42, 18), no outline.
    Label* label = LabelFactory::create(10, "brown", Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 28);
    EXPECT_EQ(label->getTextColor(), Color4B(74, 42, 18, 255));
    EXPECT_LE(label->getOutlineSize(), 0);
    // Unlike the plain older styles, a label without an outline keeps its row's kerning here.
    EXPECT_FLOAT_EQ(label->getAdditionalKerning(), 1);
}

// A missing row is handled differently from createOld: the caller still gets a label with its text
// instead of null.
TEST_F(LabelFactoryBuild, AStyleWithoutARowStillShowsTheText) {
    Label* label =
        LabelFactory::create(9999, "still here", Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "still here");
}

}  // namespace
