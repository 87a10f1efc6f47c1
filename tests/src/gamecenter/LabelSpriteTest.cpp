// Styled labels: the label rides on its image and shrinks to its box, never below 9 points; the
// shared presets by edition.
#include <gtest/gtest.h>

#include <string>

#include "base/util/Edition.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "src/support/Pictures.h"
#include "support/TestPaths.h"

namespace {

using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

const char* const kFont = "fonts/GodoB.ttf";
// Two runs of fourteen syllables joined by one space. The tests rely on its width: it must
// overflow the 300-unit image at 48 points, and a 100-unit box even at 8 points, so a shorter text
// here would leave the shrinking and scaling checks with nothing to fit.
const std::string kLong = "가나다라마바사아자차카타파하 가나다라마바사아자차카타파하";

class LabelSpriteTest : public ::testing::Test {
protected:
    // The frame goes into the cache by hand under the name test_button.png, so a label can find it
    // by name without loading a sheet. Its 300 by 80 size is what later gives the label's centre
    // of (150, 40).
    void SetUp() override {
        engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(
                testsupport::makeTexture(300, 80, engine::Color4B(200, 40, 40, 255)),
                engine::Rect(0, 0, 300, 80)),
            "test_button.png");
    }
    // Tests here switch the edition and fill the caches, so each one hands back Korea, fresh
    // singletons and the default search paths; otherwise the result of a test would depend on
    // which ran before it.
    void TearDown() override {
        engine::destroyAllSingletons();
        edition::set(edition::Korea);
        engine::FileUtils::getInstance()->reset();
    }
    // Builds a label with no picture: the frame name is empty and the fifth argument is true,
    // which lets creation go on without a frame. The template lets the plain and the nine-slice
    // class be built from identical arguments, so a difference between them comes from the class.
    template <class L>
    L* noImage(const std::string& text, float size, Size box) {
        return L::createWithSpriteFrameName("", text.c_str(), kFont, size, true, box, TextHAlignment::CENTER,
                                            TextVAlignment::CENTER);
    }
};

// Fitting starts at the base size of 48 and lowers the shown size while the base stays as given.
// That is why the two-syllable text set afterwards returns to 48 instead of starting from the
// reduced size.
TEST_F(LabelSpriteTest, ALongTextShrinksIntoItsBoxAndANewTextStartsFromTheBase) {
    LabelSprite* s =
        LabelSprite::createWithSpriteFrameName("test_button.png", kLong.c_str(), kFont, 48, false, Size::ZERO,
                                               TextHAlignment::CENTER, TextVAlignment::CENTER);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize().width, 300);
    // The box is the image: the text no longer overflows it (or the floor was reached).
    EXPECT_LT(s->getFontSize(), 48);
    EXPECT_GE(s->getFontSize(), 9);
    // Either condition ends the fitting: the text is no wider than the image, or the size has come
    // down to the floor of 9, where an overflow is accepted.
    EXPECT_TRUE(s->getLabel()->getContentSize().width <= 300 || s->getFontSize() == 9);
    EXPECT_EQ(s->getLabel()->getPosition(), engine::Vec2(150, 40));
    EXPECT_EQ(s->getBaseFontSize(), 48);
    s->setString("확인");
    EXPECT_EQ(s->getFontSize(), 48);
    EXPECT_STREQ(s->getString(), "확인");
}

TEST_F(LabelSpriteTest, WithoutImage) {
    LabelSprite* boxed = noImage<LabelSprite>("확인", 30, Size(200, 50));
    ASSERT_NE(boxed, nullptr);
    // Without a picture the box takes its place: the content size is the box, and the label sits
    // at its middle, (100, 25) for 200 by 50.
    EXPECT_EQ(boxed->getContentSize(), Size(200, 50));
    EXPECT_EQ(boxed->getLabel()->getPosition(), engine::Vec2(100, 25));
    // No box: never fitted, content size zero, label at the origin.
    LabelSprite* bare = noImage<LabelSprite>(kLong, 48, Size::ZERO);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getContentSize(), Size(0, 0));
    EXPECT_EQ(bare->getLabel()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(bare->getFontSize(), 48);
    // A box with a zero side is not stored, but the content size is set from the stored box.
    boxed->setLabelDimensions(Size(0, 50));
    EXPECT_EQ(boxed->getLabelDimensions(), Size(200, 50));
    // The size is first spoiled to 1 by 1 so that the effect of the next call can be seen: the
    // rejected box (0, 50) changes no dimensions, yet the call still puts the content size back to
    // the stored 200 by 50.
    boxed->setContentSize(Size(1, 1));
    boxed->setLabelDimensions(Size(0, 50));
    EXPECT_EQ(boxed->getContentSize(), Size(200, 50));
    // (0, 0) is ignored as a label position.
    boxed->setLabelPosition(engine::Vec2(0, 0));
    EXPECT_EQ(boxed->getLabel()->getPosition(), engine::Vec2(100, 25));
    // The position is ignored when both coordinates are zero; with one of them set, as in (0, 5),
    // it is taken as given.
    boxed->setLabelPosition(engine::Vec2(0, 5));
    EXPECT_EQ(boxed->getLabel()->getPosition(), engine::Vec2(0, 5));
}

// The box is 1000 wide, ample for two syllables, so the height of 30 is what forces the size down
// from 60.
TEST_F(LabelSpriteTest, AHeightBoxShrinksTheFont) {
    LabelSprite* s = noImage<LabelSprite>("확인", 60, Size(1000, 30));
    ASSERT_NE(s, nullptr);
    EXPECT_LT(s->getFontSize(), 60);
    EXPECT_TRUE(s->getLabel()->getContentSize().height <= 30 || s->getFontSize() == 9);
}

// With the fifth argument false a missing frame, a null frame and a missing file all give a null
// label. With it true the same unknown name gives a label without a picture, and no assertion is
// written.
TEST_F(LabelSpriteTest, AMissingFrameName) {
    engine::Journal::instance().clear();
    EXPECT_EQ(LabelSprite::createWithSpriteFrameName("nope.png", "x", kFont, 30, false, Size::ZERO,
                                                     TextHAlignment::CENTER, TextVAlignment::CENTER),
              nullptr);
    EXPECT_TRUE(
        engine::Journal::instance().contains("assert", "Assert failed: Invalid spriteFrameName: nope.png"));
    EXPECT_EQ(LabelScale9Sprite::createWithSpriteFrame(nullptr, "x", kFont, 30, false, Size::ZERO,
                                                       TextHAlignment::CENTER, TextVAlignment::CENTER),
              nullptr);
    EXPECT_EQ(LabelSprite::create("missing.png", "x", kFont, 30, false, Size::ZERO, TextHAlignment::CENTER,
                                  TextVAlignment::CENTER),
              nullptr);
    // The assertion logged for the first call would still be in the journal, so it is emptied
    // before the check that the tolerant creation logs none.
    engine::Journal::instance().clear();
    EXPECT_NE(LabelSprite::createWithSpriteFrameName("nope.png", "x", kFont, 30, true, Size(10, 10),
                                                     TextHAlignment::CENTER, TextVAlignment::CENTER),
              nullptr);
    EXPECT_TRUE(engine::Journal::instance().lines("assert").empty());
}

// A base size of 8 already lies under the floor of 9, so the font cannot be lowered further. The
// plain label keeps scale 1 and overflows; the nine-slice label scales its text down to the box
// instead.
TEST_F(LabelSpriteTest, BelowTheFloorOnlyTheNineSliceScales) {
    LabelSprite* plain = noImage<LabelSprite>(kLong, 8, Size(100, 200));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getFontSize(), 8);
    EXPECT_EQ(plain->getLabel()->getScale(), 1);
    LabelScale9Sprite* nine = noImage<LabelScale9Sprite>(kLong, 8, Size(100, 200));
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getFontSize(), 8);
    const float width = nine->getLabel()->getContentSize().width;
    // Guards the ratio below, which means something just when the text overflows: a width of 250,
    // for example, would give a scale of 100 / 250 = 0.4.
    ASSERT_GT(width, 100);
    EXPECT_FLOAT_EQ(nine->getLabel()->getScale(), 100 / width);
    // A later short text is fitted from scale 1 again.
    nine->setString("OK");
    EXPECT_EQ(nine->getLabel()->getScale(), 1);
}

TEST_F(LabelSpriteTest, DefinitionsAndOutlines) {
    GCFontDefinition* d = GCFontDefinition::create();
    d->fontName = kFont;
    d->fontSize = 40;
    d->fontColor = engine::Color3B(1, 2, 3);
    d->outlineColor = engine::Color4B(9, 8, 7, 255);
    d->outlineWidth = 5;
    d->additionalKerning = -4;
    // The long text forces a fit from 40 points, so the checks that follow also show that outline,
    // colours and kerning outlast the change of size.
    LabelScale9Sprite* s =
        LabelScale9Sprite::createWithSpriteFrameName("test_button.png", kLong.c_str(), d, false, Size::ZERO);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getLabel()->getOutlineSize(), 5);
    EXPECT_EQ(s->getLabel()->getEffectColor(), engine::Color4B(9, 8, 7, 255));
    EXPECT_EQ(s->getLabel()->getTextColor(), engine::Color4B(1, 2, 3, 255));
    EXPECT_EQ(s->getLabel()->getAdditionalKerning(), -4);
    EXPECT_EQ(s->getBaseFontSize(), 40);
    // A definition without outline keeps the last outline, re-applied after each fit.
    s->enableOutline(engine::Color4B(1, 1, 1, 255), 3);
    // The same definition is changed and applied again. An outline width of 0 does not mean
    // removing the outline: the 3-unit one set by hand just before stays.
    d->outlineWidth = 0;
    s->setDefinition(d);
    EXPECT_EQ(s->getLabel()->getOutlineSize(), 3);

    s->setFontSize(37.9f, true);
    // The shown size is cut to a whole number, not rounded, so 37.9 becomes 37, while the base
    // keeps its fraction for the next fit.
    EXPECT_EQ(s->getFontSize(), 37);
    EXPECT_FLOAT_EQ(s->getBaseFontSize(), 37.9f);
}

TEST_F(LabelSpriteTest, PresetsByEdition) {
    // The table: 136 rows, fonts among the four faces, sizes and outlines in range.
    for (int n = 1; n <= LabelTypeManager::kPresetCount; ++n) {
        const LabelTypeManager::Row& r = LabelTypeManager::row(n);
        const std::string font = r.font;
        EXPECT_TRUE(font == "fonts/GodoB.ttf" || font == "fonts/GodoM.ttf" ||
                    font == "fonts/NanumBarunGothic.ttf" || font == "fonts/NanumBarunGothicBold.ttf")
            << n;
        // Each row holds two sets of values, one for the global edition and one for the rest; both
        // must stay within the same ranges.
        for (const LabelTypeManager::Values* v : {&r.global, &r.others}) {
            EXPECT_GE(v->size, 24) << n;
            EXPECT_LE(v->size, 75) << n;
            EXPECT_TRUE(v->outlineWidth == 0 || (v->outlineWidth >= 3 && v->outlineWidth <= 7)) << n;
            EXPECT_LE(v->kerning, 0) << n;
        }
        // Kerning for locale type 3 everywhere but presets 2, 40 and 41.
        EXPECT_EQ(r.global.kerning == 0, n == 2 || n == 40 || n == 41) << n;
        EXPECT_EQ(r.shadow, n == 58 || n == 59) << n;
        // The sets differ in size only for preset 50, in outline only for 2, 40, 41 and 50.
        EXPECT_EQ(r.global.size != r.others.size, n == 50) << n;
        const bool outlineDiffers =
            r.global.outlineWidth != r.others.outlineWidth || r.global.outlineRgb != r.others.outlineRgb;
        EXPECT_EQ(outlineDiffers, n == 2 || n == 40 || n == 41 || n == 50) << n;
    }
    // Presets are numbered from 1 to 136, so the numbers just outside at both ends give null
    // rather than a neighbouring row.
    EXPECT_EQ(LabelTypeManager::getInstance()->preset(0), nullptr);
    EXPECT_EQ(LabelTypeManager::getInstance()->preset(137), nullptr);

    // Expected results per edition and preset. Preset 50 shows the split best: the global edition
    // gets size 28 with outline 3, Korea 32 with outline 4. The last case takes its numbers from
    // the table itself, so it checks the copying, not the values.
    struct Case {
        int edition, preset;
        int size, outlineWidth;
        engine::Color4B outline;
        float kerning;
    } cases[] = {
        {edition::Global, 1, 48, 5, engine::Color4B(0xFF, 0xF1, 0xC5, 255), -9},
        {edition::Korea, 1, 48, 5, engine::Color4B(0xFF, 0xF1, 0xC5, 255), -5},
        {edition::Japan, 1, 48, 5, engine::Color4B(0xFF, 0xF1, 0xC5, 255), -5},
        {edition::Global, 2, 52, 0, engine::Color4B(0, 0, 0, 255), 0},
        {edition::KoreaFree, 2, 52, 5, engine::Color4B(0xFF, 0xF3, 0xC3, 255), -10},
        {edition::Global, 50, 28, 3, engine::Color4B(0xA1, 0x4B, 0x1F, 255), -5},
        {edition::Korea, 50, 32, 4, engine::Color4B(0xA1, 0x4B, 0x1F, 255), -10},
        {edition::Korea, 58, 25, 3, engine::Color4B(0x93, 0x02, 0x4C, 255), -3},
        {edition::Global, 58, 25, 3, engine::Color4B(0x93, 0x02, 0x4C, 255), -5},
        {edition::Korea, 136, LabelTypeManager::row(136).others.size,
         LabelTypeManager::row(136).others.outlineWidth, engine::Color4B(0, 0, 0, 255),
         static_cast<float>(LabelTypeManager::row(136).others.kerning)},
    };
    for (const Case& c : cases) {
        // The manager is dropped before the edition changes, so the preset read next comes from a
        // manager created under this case's edition, not from one built for the case before.
        LabelTypeManager::destroyInstance();
        edition::set(c.edition);
        GCFontDefinition* d = LabelTypeManager::getInstance()->preset(c.preset);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->fontSize, c.size) << c.edition << "/" << c.preset;
        EXPECT_EQ(d->outlineWidth, c.outlineWidth) << c.edition << "/" << c.preset;
        // With width 0 no outline is drawn, so its colour is left unchecked; global preset 2 is
        // such a case.
        if (c.outlineWidth > 0) {
            EXPECT_EQ(d->outlineColor, c.outline) << c.edition << "/" << c.preset;
        }
        EXPECT_EQ(d->additionalKerning, c.kerning) << c.edition << "/" << c.preset;
        EXPECT_EQ(d->shadowEnabled, c.preset == 58) << c.preset;
        if (c.preset == 58) {
            EXPECT_EQ(d->shadowColor, engine::Color4B(0, 0, 0, 64));
            EXPECT_EQ(d->shadowOffset, Size(4, -4));
            EXPECT_EQ(d->shadowBlur, 0);
        }
        EXPECT_EQ(d->horizontalAlignment, TextHAlignment::CENTER);
        EXPECT_EQ(d->verticalAlignment, TextVAlignment::TOP);
        // The manager is the definition's parent, which ties the preset's lifetime to the manager:
        // a pointer to it must not be kept across destroyInstance.
        EXPECT_EQ(d->getParent(), LabelTypeManager::getInstance());
    }
    LabelTypeManager::destroyInstance();
    edition::set(edition::Korea);
    LabelTypeManager* m = LabelTypeManager::getInstance();
    EXPECT_EQ(LabelTypeManager::getInstance(), m);
    EXPECT_EQ(m->preset(1)->fontName, "fonts/GodoB.ttf");
    EXPECT_EQ(m->preset(1)->fontColor.r, 0x4F);
    // Equal rows are separate definitions.
    EXPECT_NE(m->preset(108), m->preset(110));
}

}  // namespace
