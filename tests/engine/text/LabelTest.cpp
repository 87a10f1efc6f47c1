/*
 * Exercises labels in two ways: by the size, line count and string state they report, and by
 * reading pixels back from a rendered frame. Text comes either from a TrueType file or from a tiny
 * two-glyph bitmap font that the tests write into a temporary directory. The fixture resets the
 * driver and runs a new scene for every test, and a label has to be added to that scene before a
 * pixel check can see it. Pixel checks render anew after a change to the label, so the order of
 * setter, render and check matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../2d/DrawTestUtil.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// An absolute path, so the measured sizes below depend on this font being installed on the machine
// that runs the tests.
const char* kFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
// Three UTF-8 bytes per syllable: 12 bytes, but 4 characters.
const char* kHangul = "\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4\xeb\x9d\xbc";  // 가나다라

// A white page "digits.png" with the glyphs "1" and "2" and one kerning pair, as "digits.fnt".
void writeDigitsFont(const std::string& dir) {
    // File names are appended directly, so `dir` must end with a separator. The page is plain
    // white so that a tint shows as exactly the tint colour.
    drawtest::writeSolidPng(dir + "digits.png", 64, 32, 1, 1, 1);
    // With these advances "12" measures 22 - 4 + 24 = 42 wide and one line is 32 high. The pair is
    // ordered, so "21" gets no kerning.
    drawtest::writeText(dir + "digits.fnt",
                        "info face=\"d\" size=32\ncommon lineHeight=32 base=26 scaleW=64 scaleH=32 pages=1\n"
                        "page id=0 file=\"digits.png\"\nchars count=2\n"
                        "char id=49 x=0 y=0 width=20 height=30 xoffset=0 yoffset=2 xadvance=22 page=0\n"
                        "char id=50 x=20 y=0 width=20 height=30 xoffset=0 yoffset=2 xadvance=24 page=0\n"
                        "kernings count=1\nkerning first=49 second=50 amount=-4\n");
}

// Gives each test a running scene and a way to count pixels by colour. Nothing carries over from
// one test to the next through the director or the autorelease pool.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
    }
    void TearDown() override {
        TestDriver::reset();
        // The pool is emptied last, so anything the reset itself leaves in it is released as well.
        AutoreleasePool::instance().clear();
    }
    // Counts pixels of the rendered frame inside a world rectangle that satisfy `pred`.
    template <typename P>
    int countPixels(const Rect& world, P pred) {
        // Each call renders its own frame, so a setter called just before is already visible in
        // the count. The renderer is owned here and freed on return.
        std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
        int n = 0;
        // One sample per world unit, with the far edges left out: a rectangle 50 wide gives 50
        // samples a row.
        for (float y = world.getMinY(); y < world.getMaxY(); y += 1)
            for (float x = world.getMinX(); x < world.getMaxX(); x += 1)
                if (pred(r->pixelAtPoint(Vec2(x, y)))) ++n;
        return n;
    }
    // Set anew in SetUp and not deleted by the fixture.
    Scene* scene = nullptr;
};

}  // namespace

// Checks measured size against line count for explicit newlines, word wrap and Hangul without
// spaces. The last case has 8 syllables, each 25 to 32 wide as checked at the end of the test, so
// 3 fit in a width of 100 and the lines hold 3, 3 and 2.
TEST_F(LabelTest, SizeAndLinesForLatinAndHangul) {
    struct Case {
        const char* text;
        float width;  // 0: no box
        int lines;
    } cases[] = {
        {"Hello", 0, 1},
        {"one\ntwo", 0, 2},
        {"the quick brown fox jumps over", 200, 3},
        {kHangul, 0, 1},
        {"\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4\xeb\x9d\xbc\xeb\xa7\x88\xeb\xb0\x94\xec\x82\xac\xec\x95\x84",
         100, 3},
    };
    for (const auto& c : cases) {
        Label* a = Label::createWithTTF(c.text, kFont, 30, Size(c.width, 0));
        // A second label from the same input, to show that measuring is repeatable.
        Label* b = Label::createWithTTF(c.text, kFont, 30, Size(c.width, 0));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->getStringNumLines(), c.lines) << c.text;
        EXPECT_EQ(a->getContentSize(), b->getContentSize()) << c.text;
        if (c.width > 0) {
            // With a box the label reports the box width, not the width of its longest line.
            EXPECT_EQ(a->getContentSize().width, c.width);
        }
        // The tolerance grows with the lines: three lines may measure 103.5 give or take 18.
        EXPECT_NEAR(a->getContentSize().height, c.lines * 34.5, c.lines * 6.0) << c.text;
    }
    Label* han = Label::createWithTTF(kHangul, kFont, 30);
    EXPECT_GT(han->getContentSize().width, 4 * 25);
    EXPECT_LT(han->getContentSize().width, 4 * 32);
    // Length is in characters, not in the 12 bytes of the string.
    EXPECT_EQ(han->getStringLength(), 4);
}

TEST_F(LabelTest, SetStringAndFontSizeRemeasure) {
    Label* l = Label::createWithTTF("12", kFont, 30);
    float w2 = l->getContentSize().width;
    l->setString("1234");
    // Twice the digits should be about twice as wide; 1.8 leaves some slack.
    EXPECT_GT(l->getContentSize().width, 1.8f * w2);
    EXPECT_EQ(l->getString(), "1234");
    // This is a copy, so changing the size in it does nothing to the label until setTTFConfig
    // hands it back.
    TTFConfig cfg = l->getTTFConfig();
    EXPECT_EQ(cfg.fontFilePath, kFont);
    EXPECT_EQ(cfg.fontSize, 30);
    float h30 = l->getContentSize().height;
    cfg.fontSize = 15;
    l->setTTFConfig(cfg);
    EXPECT_NEAR(l->getContentSize().height, h30 / 2, 1.5);
    // Empty text has no lines at all, rather than one blank line with a height.
    l->setString("");
    EXPECT_EQ(l->getContentSize(), Size(0, 0));
    EXPECT_EQ(l->getStringNumLines(), 0);
}

TEST_F(LabelTest, BoxAlignmentKerningAndMissingFont) {
    Label* boxed =
        Label::createWithTTF("x", kFont, 30, Size(300, 100), TextHAlignment::CENTER, TextVAlignment::CENTER);
    EXPECT_EQ(boxed->getContentSize(), Size(300, 100));
    Label* plain = Label::createWithTTF("kerning", kFont, 30);
    Label* tight = Label::createWithTTF("kerning", kFont, 30);
    tight->setAdditionalKerning(-5);
    // Seven letters at -5 lose at least 30 over their six gaps, so 20 is a cautious bound.
    EXPECT_LT(tight->getContentSize().width, plain->getContentSize().width - 20);
    // A missing TrueType file still gives a label with measurable text, unlike a missing bitmap
    // font, for which creation returns null.
    Label* fallback = Label::createWithTTF("kerning", "fonts/not-there.ttf", 30);
    ASSERT_NE(fallback, nullptr);
    EXPECT_GT(fallback->getContentSize().width, 0);
    Label* outlined = Label::createWithTTF("kerning", kFont, 30);
    outlined->enableOutline(Color4B::BLACK, 3);
    // The outline adds its thickness on both sides of the text: 2 * 3 = 6.
    EXPECT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 6);
}

// Tight kerning on an outlined label gives back the outline's share: the letters advance as they
// would unkerned and unoutlined, only tightening beyond that share narrows them, and kerning on a
// label without an outline, or a wider kerning, stays as set.
TEST_F(LabelTest, OutlinedLabelsKeepTheOutlinesShareOfTheirKerning) {
    // Returns the width without the outline's border of 2 * outline, so that outlined and plain
    // labels can be compared directly.
    const auto width = [](int outline, float kerning) {
        Label* l = Label::createWithTTF("1998", kFont, 52);
        if (outline > 0) l->enableOutline(Color4B::BLACK, outline);
        l->setAdditionalKerning(kerning);
        return l->getContentSize().width - 2 * outline;
    };
    const float plain = width(0, 0);
    // An outline of 5 has a share of 10. Kerning of -10 is cancelled exactly, and -6 is cancelled
    // without widening the text to +4.
    EXPECT_FLOAT_EQ(width(5, -10), plain);
    EXPECT_FLOAT_EQ(width(5, -6), plain);
    // Beyond the share only the rest counts: -14 + 10 = -4.
    EXPECT_NEAR(width(5, -14), width(0, -4), 0.5f);
    EXPECT_LT(width(5, -14), plain - 10);
    EXPECT_LT(width(0, -10), plain - 25);
    // Positive kerning is not offset by the outline: 3 over at least three gaps adds 9 or more.
    EXPECT_GT(width(5, 3), plain + 6);
}

TEST_F(LabelTest, DrawsInTextColourSeparateFromTint) {
    Label* l = Label::createWithTTF("HHHH", kFont, 60);
    l->setTextColor(Color4B(255, 0, 0, 255));
    l->setPosition(400, 400);
    scene->addChild(l);
    Size s = l->getContentSize();
    // The label's position is taken as its centre, so the box extends half the size to each side
    // of (400, 400).
    Rect box(400 - s.width / 2, 400 - s.height / 2, s.width, s.height);
    auto red = [](const Color4B& c) { return c.r > 200 && c.g < 40 && c.b < 40; };
    int reds = countPixels(box, red);
    EXPECT_GT(reds, 200);
    // A strip just right of the box must stay free of text, with 2 units left for edge blending.
    EXPECT_EQ(countPixels(Rect(box.getMaxX() + 2, box.getMinY(), 50, s.height), red), 0);
    // The node tint multiplies the text colour: red × green = black.
    l->setColor(Color3B(0, 255, 0));
    EXPECT_EQ(countPixels(box, red), 0);
    // White restores the plain text colour first, so the next zero count can only come from the
    // opacity.
    l->setColor(Color3B::WHITE);
    l->setOpacity(0);
    EXPECT_EQ(countPixels(box, red), 0);
}

TEST_F(LabelTest, BitmapFontWithPagesAndKerning) {
    std::string dir = drawtest::makeTempDir();
    writeDigitsFont(dir);
    Label* l = Label::createWithBMFont(dir + "digits.fnt", "12");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getContentSize(), Size(22 - 4 + 24, 32));
    l->setString("1\n11");
    // The second line decides the width: 22 + 22 = 44, as 1 followed by 1 has no kerning pair. The
    // height is two lines of 32.
    EXPECT_EQ(l->getContentSize(), Size(44, 64));
    EXPECT_EQ(l->getStringNumLines(), 2);
    // A byte that is not UTF-8 is a character the font lacks, not the end of the text.
    l->setString(
        "1\xff"
        "2");
    // The unknown character takes no width, and the pair 1, 2 is still kerned across it, so the
    // size equals that of "12".
    EXPECT_EQ(l->getContentSize(), Size(22 - 4 + 24, 32));
    EXPECT_EQ(l->getStringLength(), 3);
    EXPECT_EQ(Label::createWithBMFont(dir + "none.fnt", "1"), nullptr);

    l->setString("1");
    // Anchoring at the lower left makes the position the corner of the box, so the line covers y
    // 100 to 132.
    l->setAnchorPoint(Vec2(0, 0));
    l->setPosition(100, 100);
    l->setColor(Color3B(0, 0, 255));
    scene->addChild(l);
    std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
    // The glyph covers x 100..120 and y 100..130 (2 below the line top).
    EXPECT_EQ(r->pixelAtPoint(Vec2(110, 110)), Color4B(0, 0, 255, 255));
    // This point is inside the line but above the glyph, in the gap left by yoffset=2, so the
    // background shows.
    EXPECT_EQ(r->pixelAtPoint(Vec2(110, 131)), Color4B(0, 0, 0, 255));
    std::filesystem::remove_all(dir);
}

TEST_F(LabelTest, ABitmapFontKeepsItsPageAcrossFramesWithoutDecodingItAgain) {
    std::string dir = drawtest::makeTempDir();
    writeDigitsFont(dir);
    Label* l = Label::createWithBMFont(dir + "digits.fnt", "1");
    ASSERT_NE(l, nullptr);
    l->setAnchorPoint(Vec2(0, 0));
    l->setPosition(100, 100);
    scene->addChild(l);
    TestDriver::pixelAt(Vec2(110, 110));  // draws the page once
    // From here a decode of the page file gives red; frames end and nothing but the font holds it.
    drawtest::writeSolidPng(dir + "digits.png", 64, 32, 1, 0, 0);
    TestDriver::step(3);
    // White means that the page decoded before the file was overwritten is still in use.
    EXPECT_EQ(TestDriver::pixelAt(Vec2(110, 110)), Color4B(255, 255, 255, 255));
    std::filesystem::remove_all(dir);
}

TEST_F(LabelTest, VerticalAlignmentInABoxAndClamp) {
    // Renders the scene and returns the lowest and highest rows with a red channel above 128. With
    // no such pixel the pair stays at 1e9 and -1e9, whose mean is 0, so the centring check would
    // fail.
    auto inkRows = [&](Label* l) {
        // Lowest and highest world y with dark text pixels in the label's box.
        Rect box = l->getBoundingBox();
        std::unique_ptr<Renderer> r(Director::getInstance()->renderScene());
        float lo = 1e9f, hi = -1e9f;
        // Searches 40 units above and below the box too, so text drawn outside it is noticed.
        for (float y = box.getMinY() - 40; y < box.getMaxY() + 40; y += 1)
            for (float x = box.getMinX(); x < box.getMaxX(); x += 2)
                if (r->pixelAtPoint(Vec2(x, y)).r > 128) {
                    lo = std::min(lo, y);
                    hi = std::max(hi, y);
                }
        return std::make_pair(lo, hi);
    };
    Label* l =
        Label::createWithTTF("Top", kFont, 30, Size(300, 200), TextHAlignment::LEFT, TextVAlignment::TOP);
    l->setAnchorPoint(Vec2(0, 0));
    l->setPosition(100, 100);  // box 100..300 in y
    scene->addChild(l);
    auto top = inkRows(l);
    // The single line must lie in the top quarter of the box; the BOTTOM check below mirrors this.
    EXPECT_GT(top.first, 250);
    EXPECT_LE(top.second, 300);
    l->setVerticalAlignment(TextVAlignment::BOTTOM);
    auto bottom = inkRows(l);
    EXPECT_GE(bottom.first, 100);
    EXPECT_LT(bottom.second, 150);
    l->setVerticalAlignment(TextVAlignment::CENTER);
    auto centre = inkRows(l);
    // The midpoint of the inked rows is compared, not the line box, hence the tolerance of 10.
    EXPECT_NEAR((centre.first + centre.second) / 2, 200, 10);

    // A box too small for the text: clamped, nothing drawn outside it.
    l->setString("one\ntwo\nthree\nfour\nfive\nsix\nseven");
    // The box now covers y 100 to 160, while seven lines at about 34.5 need some 240.
    l->setDimensions(300, 60);
    l->setVerticalAlignment(TextVAlignment::TOP);
    l->setOverflow(Label::Overflow::CLAMP);
    auto clamped = inkRows(l);
    EXPECT_GE(clamped.first, 100);
    EXPECT_LT(clamped.second, 161);
    l->setOverflow(Label::Overflow::RESIZE_HEIGHT);
    // In this mode the text sets the height, and the 60 given to setDimensions no longer limits
    // it.
    EXPECT_GT(l->getContentSize().height, 7 * 30);
}
