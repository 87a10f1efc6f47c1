// Value, gauge and price bars on the generated UI sheets: gauge percentages, price texts by init and
// setPrice, the kinds' icons, icon and label replacement, the plus effect, and a screenshot.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "base/ui/Bar.h"
#include "engine/2d/Image.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// The bars are built from sprite frames and game data that UiFixture makes available, and most are
// inspected without being put into the scene. Only the tap and screenshot tests add them to it, as
// those need touches or drawing. The 260 x 60 frame gives the positions used throughout: 30 is the
// middle of its height.
class BarTest : public UiFixture {};

// The share is cut to a whole number, not rounded: 79 of 80 is 98.75 and shows 98. It stays
// between 0 and 100, and a maximum of 0 or less shows an empty gauge instead of dividing by it.
TEST_F(BarTest, GaugeShowsTruncatedPercentageOfTheMaximum) {
    struct Case {
        int64_t value, max;
        float shown;
    };
    // The rows built from this value catch a lost digit as well as an overflow. top / 2 is rounded
    // down and so lies just under half, which gives 49. top / 100 + 1 is the smallest value whose
    // hundredfold no longer fits, and set against top / 50 it still has to give 50.
    const int64_t top = std::numeric_limits<int64_t>::max();
    const Case cases[] = {{1, 3, 33},
                          {150, 100, 100},
                          {5, 0, 0},
                          {5, -3, 0},
                          {40, 80, 50},
                          {0, 80, 0},
                          {79, 80, 98},
                          {-5, 80, 0},
                          // Past INT64_MAX / 100 the value times 100 does not fit in 64 bits.
                          {top, top, 100},
                          {top, 3, 100},
                          {top - 1, top, 99},
                          {top / 2, top, 49},
                          {top / 100 + 1, top / 50, 50},
                          {std::numeric_limits<int64_t>::min(), top, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + "/" + std::to_string(c.max));
        // The calculation is checked alone first and then through a real bar, so a failure shows
        // which of the two is wrong.
        EXPECT_FLOAT_EQ(GaugeBar::gaugePercentage(c.value, c.max), c.shown);
        GaugeBar* bar = GaugeBar::create("mainbar_gauge.png", "mainbar_value.png", c.value, c.max, nullptr);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->getGauge(), nullptr);
        EXPECT_FLOAT_EQ(bar->getGauge()->getPercentage(), c.shown);
        // Only the picture is limited: 150 of 100 fills the gauge, yet the bar still returns 150.
        EXPECT_EQ(bar->getValue(), c.value);
        EXPECT_EQ(bar->getMaxValue(), c.max);
    }
}

// Either setter has to redraw the gauge: 40 of 80 is 50, the same 40 of 160 is 25, and 160 of 160
// is 100.
TEST_F(BarTest, GaugeFollowsValueAndMaximum) {
    GaugeBar* bar = GaugeBar::create("mainbar_gauge.png", "mainbar_value.png", 40, 80, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getGauge()->getPercentage(), 50);
    bar->setMaxValue(160);
    EXPECT_FLOAT_EQ(bar->getGauge()->getPercentage(), 25);
    bar->setValue(160);
    EXPECT_FLOAT_EQ(bar->getGauge()->getPercentage(), 100);
    EXPECT_EQ(bar->getValue(), 160);
}

TEST_F(BarTest, GaugeWithoutGaugeNameIsAValueBarWithAMaximum) {
    GaugeBar* bar = GaugeBar::create("mainbar_gauge.png", "", 3, 9, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getGauge(), nullptr);
    // There is no gauge to update here, so setValue must store the number without touching one.
    bar->setValue(4);
    EXPECT_EQ(bar->getValue(), 4);
    EXPECT_EQ(bar->getMaxValue(), 9);
    EXPECT_EQ(bar->getContentSize(), Size(260, 60));
    // The drop position is the middle of the left edge, at half the height of 60.
    EXPECT_EQ(bar->getDropPosition(), Vec2(0, 30));
}

// With the decimal flag the price counts hundredths, so 99 reads 0.99 and 5 is padded to 0.05.
// Without it the number is shown whole. In both forms the thousands are separated by commas.
TEST_F(BarTest, PriceTextsByInitAndBySetPrice) {
    struct Case {
        int price;
        std::string prefix;
        bool decimal;
        std::string text;
    };
    const Case cases[] = {
        {1234567, "", false, "1,234,567"}, {99, "$", true, "$0.99"},
        {123456, "$", true, "$1,234.56"},  {0, "", false, "0"},
        {5, "$", true, "$0.05"},           {100000000, "", false, "100,000,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PriceBarCash* made = PriceBarCash::create(c.price, c.prefix, c.decimal);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getLabel()->getString(), c.text);
        // Starts from a price of 7, so the expected text can come only from setPrice, which has to
        // remember the prefix and the decimal flag given at creation.
        PriceBarCash* rewritten = PriceBarCash::create(7, c.prefix, c.decimal);
        ASSERT_NE(rewritten, nullptr);
        rewritten->setPrice(c.price);
        EXPECT_EQ(rewritten->getLabel()->getString(), c.text);
    }
}

// The first number of a CostInfo chooses the kind of bar. Types 2 and 4 show the third number as
// the price, while type 13 uses the second as a product id and takes the price from that product's
// row.
TEST_F(BarTest, CreateByCostTypePicksTheKind) {
    PriceBar* gold = PriceBar::create(CostInfo(2, -1, 1234567));
    ASSERT_NE(dynamic_cast<PriceBarGold*>(gold), nullptr);
    EXPECT_EQ(gold->getLabel()->getString(), "1,234,567");
    // Icon at the left end, number at the right end, 16 apart at least.
    const float labelWidth = gold->getLabel()->getContentSize().width;
    // The bar is as wide as its parts: 48 for the icon, a gap of 16 and the label.
    EXPECT_FLOAT_EQ(gold->getContentSize().width, 48 + 16 + labelWidth);
    EXPECT_FLOAT_EQ(gold->getLabel()->getPosition().x, gold->getContentSize().width);

    PriceBar* ruby = PriceBar::create(CostInfo(4, -1, 30));
    ASSERT_NE(dynamic_cast<PriceBarRuby*>(ruby), nullptr);
    EXPECT_EQ(ruby->getLabel()->getString(), "30");

    PriceBar* cash = PriceBar::create(CostInfo(13, 1, 1));  // sample product 1: 1200 won, whole units
    ASSERT_NE(dynamic_cast<PriceBarCash*>(cash), nullptr);
    EXPECT_EQ(cash->getLabel()->getString(), "₩1,200");

    // A type without a price bar gives null, so callers must check the result before they use it.
    for (int type : {0, 1, 3, 8, 12, 99}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(PriceBar::create(CostInfo(type, 1, 1)), nullptr);
    }
    // The two failing lookups would write to the log. The switch is global, so it is turned on
    // again straight after them.
    engine::setLogToStdout(false);
    EXPECT_EQ(PriceBar::create(CostInfo(13, 987654, 1)), nullptr);  // no such in-app row
    EXPECT_EQ(PriceBar::create(CostInfo(10, 987654, 1)), nullptr);  // no such item
    engine::setLogToStdout(true);
}

TEST_F(BarTest, GlobalCashBarHasNoIcon) {
    useEdition(edition::Global);
    PriceBarCash* bar = PriceBarCash::create(99, "$", true);
    ASSERT_NE(bar, nullptr);
    int sprites = 0;
    for (Node* child : bar->getChildren())
        if (dynamic_cast<Sprite*>(child)) ++sprites;
    // Only the bar's own empty base.
    EXPECT_EQ(sprites, 1);
    // Without an icon its 48 units are dropped, but the gap of 16 stays.
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 16 + bar->getLabel()->getContentSize().width);
    // The same price in the Korean edition is 48 wider, which shows that the edition alone decides
    // about the icon.
    useEdition(edition::Korea);
    PriceBarCash* withIcon = PriceBarCash::create(99, "$", true);
    EXPECT_FLOAT_EQ(withIcon->getContentSize().width, 48 + 16 + withIcon->getLabel()->getContentSize().width);
}

TEST_F(BarTest, ItemBarShowsTheItemImageAtHalfScale) {
    // The item's icon, 200 x 400, in a packaged tree searched first.
    const std::string pkg = FileUtils::getInstance()->getWritablePath() + "pkg/";
    FileUtils::getInstance()->addSearchPath(pkg, true);
    ItemData* item = DataDB::getInstance()->getItemData(1001);
    ASSERT_NE(item, nullptr);
    // The picture is saved under the path that the item itself reports, as the bar will look for
    // it there.
    const std::string iconPath = pkg + item->getIconFullPath();
    FileUtils::getInstance()->createDirectory(iconPath.substr(0, iconPath.rfind('/')));
    // Four bytes for each pixel, 320000 in all, with the same value throughout; only the size of
    // the picture matters here.
    std::vector<unsigned char> rgba(200 * 400 * 4, 200);
    Image* image = new Image();
    ASSERT_TRUE(image->initWithRawData(rgba.data(), 200, 400));
    ASSERT_TRUE(image->saveToFile(iconPath));
    // Image is made with new, so the test gives up its own reference once the file is written.
    image->release();
    PriceBar* bar = PriceBar::create(CostInfo(10, 1001, 3));
    ASSERT_NE(dynamic_cast<PriceBarItem*>(bar), nullptr);
    EXPECT_EQ(bar->getLabel()->getString(), "3");
    Sprite* icon = nullptr;
    for (Node* child : bar->getChildren()) {
        auto* s = dynamic_cast<Sprite*>(child);
        // The bar has other sprites among its children, and the half scale is what tells the
        // item's icon from them. A float holds 0.5 exactly, so the plain comparison is reliable.
        if (s && s->getScale() == 0.5f) icon = s;
    }
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getAnchorPoint(), Vec2(0, 0.5f));
    // The content size does not include the scale, so the icon's width is halved here to match the
    // room it takes in the bar.
    EXPECT_FLOAT_EQ(bar->getContentSize().width,
                    icon->getContentSize().width * 0.5f + 16 + bar->getLabel()->getContentSize().width);
}

TEST_F(BarTest, SetIconAndSetLabelKeepOnlyTheLastOne) {
    GaugeBar* bar = GaugeBar::create("mainbar_value.png", "", 0, 0, nullptr);
    ASSERT_NE(bar, nullptr);
    Sprite* first = Sprite::createWithSpriteFrameName("baricon_gold.png");
    Sprite* second = Sprite::createWithSpriteFrameName("baricon_ruby.png");
    bar->setIcon(first);
    bar->setIcon(second);
    // The replaced icon must leave the bar; otherwise both would be drawn at the same place.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), bar);
    EXPECT_EQ(second->getPosition(), Vec2(0, 30));
    Label* a = Label::createWithTTF("1", "fonts/NanumGothic.ttf", 20);
    Label* b = Label::createWithTTF("2", "fonts/NanumGothic.ttf", 20);
    bar->setLabel(a);
    bar->setLabel(b);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getParent(), bar);
    EXPECT_EQ(b->getAnchorPoint(), Vec2(1, 0.5f));
    // The label ends 24 short of the bar's right edge, at x = 236. Its anchor is on its right
    // side, so a longer text grows to the left.
    EXPECT_EQ(b->getPosition(), Vec2(260 - 24, 30));
}

TEST_F(BarTest, EffectPlusAddsTheBarPlusParticleAtTheLeftMiddle) {
    GaugeBar* bar = GaugeBar::create("mainbar_value.png", "", 0, 0, nullptr);
    ASSERT_NE(bar, nullptr);
    // The effect is not handed back, so it has to be found among the bar's children.
    bar->effectPlus();
    ParticleSystemQuad* effect = nullptr;
    for (Node* child : bar->getChildren())
        if (auto* p = dynamic_cast<ParticleSystemQuad*>(child)) effect = p;
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getPosition(), Vec2(0, 30));
}

TEST_F(BarTest, TappableBarCallsBack) {
    int taps = 0;
    GaugeBar* bar = GaugeBar::create("mainbar_value.png", "", 0, 0, [&](Ref*) { ++taps; });
    ASSERT_NE(bar, nullptr);
    bar->setPosition(Vec2(500, 500));
    scene->addChild(bar);
    TestDriver::step();
    TestDriver::tap(Vec2(500, 500));
    EXPECT_EQ(taps, 1);
    // The bar is centred on (500, 500) and reaches 130 to each side and 30 up and down. This tap
    // falls well outside it and must not be counted.
    TestDriver::tap(Vec2(900, 900));
    EXPECT_EQ(taps, 1);
}

TEST_F(BarTest, ScreenshotShowsTheGaugeFillFromTheLeft) {
    // 40 of 80 fills exactly half, so the edge of the fill lies at x = 960, with the two sample
    // points 65 to either side of it.
    GaugeBar* gauge = GaugeBar::create("mainbar_gauge.png", "mainbar_value.png", 40, 80, nullptr);
    ASSERT_NE(gauge, nullptr);
    gauge->setPosition(Vec2(960, 700));  // lower-left corner at (830, 670)
    scene->addChild(gauge);
    PriceBar* gold = PriceBar::create(CostInfo(2, -1, 1234567));
    gold->setPosition(Vec2(960, 500));
    scene->addChild(gold);
    PriceBar* cash = PriceBar::create(CostInfo(13, 1, 1));
    cash->setPosition(Vec2(960, 400));
    scene->addChild(cash);
    screenshot("bars");
    // Half the gauge is filled: its left quarter shows the fill, its right quarter the frame.
    const Vec2 filled(830 + 65, 700), empty(830 + 195, 700);
    // The fill colour is read from the gauge node and not written down as a number, so the test
    // does not depend on the artwork's colours.
    const Color4B fill = TestDriver::nodePixelAt(gauge->getGauge(), filled);
    EXPECT_EQ(TestDriver::pixelAt(filled), fill);
    EXPECT_NE(TestDriver::pixelAt(empty), fill);
    // The gold icon at the bar's left end.
    const Rect goldBox = gold->getBoundingBox();
    // 24 is half the icon's width of 48. The colour there only has to differ from a spot near the
    // screen's corner, away from all three bars.
    EXPECT_NE(TestDriver::pixelAt(Vec2(goldBox.getMinX() + 24, goldBox.getMidY())),
              TestDriver::pixelAt(Vec2(50, 50)));
}

}  // namespace
