// The fixed styles of the older screens.
#include <gtest/gtest.h>

#include "factory/LabelFactory.h"

namespace {

TEST(LabelFactoryOldStyles, EveryNumberFrom100To113HasARowAndNoOther) {
    for (int s = 100; s <= 113; ++s) {
        const auto* row = LabelFactory::findOldStyle(s);
        ASSERT_NE(row, nullptr) << "style " << s;
        EXPECT_EQ(row->style, s);
    }
    EXPECT_EQ(LabelFactory::findOldStyle(99), nullptr);
    EXPECT_EQ(LabelFactory::findOldStyle(114), nullptr);
    EXPECT_STREQ(LabelFactory::kOldFontFile, "fonts/GodoB.ttf");
}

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
