// The main screen's resource value and gauge bars on the generated sheets: thousands separators and
// the minus sign, the plus effect only on a rise, the heart count from the item inventory, bound
// bars following one change together, the gauge fill against the maximum, taps, and a screenshot
// checked by pixel probes.
#include <string>

#include "db/DataDB.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/text/Label.h"
#include "game/manager/InvenItemManager.h"
#include "game/ui/main/PlayerStatusBars.h"
#include "game/user/PlayerUser.h"
#include "src/base/ui/UiFixture.h"
#include "src/support/Pictures.h"

using namespace engine;

namespace {

// Changes gold, rubies, level, experience, popularity and item counts in the shared player and
// inventory singletons and checks that the bars follow. Values set before a bar is made test what
// it reads at creation, while later ones test the updates it is told of. Gauge bars are also fed
// directly, without a model, to check the fill for odd maximums. The bars compare each new value
// with the last one to decide on the plus effect, so tests that count effects depend on the order
// of their steps. The screenshot test at the end looks at the colours that were really drawn.
class ResourceBarsTest : public UiFixture {
protected:
    // Particles the bar has played (the plus effect is one particle child).
    static int plusEffects(Node* bar) {
        int n = 0;
        for (Node* child : bar->getChildren()) n += dynamic_cast<ParticleSystem*>(child) != nullptr;
        return n;
    }
    // Returns the bar in its own type, so a test can go on using the getters of that class. The
    // scene holds on to the added bar, which keeps it alive when frames pass.
    template <typename T>
    T* onScene(T* bar, float x, float y) {
        // A function that returns a value can't use ASSERT, so the failure is recorded here and
        // the caller stops on the null.
        EXPECT_NE(bar, nullptr);
        if (!bar) return nullptr;
        bar->setPosition(Vec2(x, y));
        scene->addChild(bar);
        return bar;
    }
};

TEST_F(ResourceBarsTest, NumbersShowThousandsSeparatorsAndTheMinusSign) {
    struct Case {
        int value;
        const char* text;
    };
    // The table includes both signs and the largest 32-bit int. The minus sign takes no part in
    // the grouping, so -1,234,567 is grouped like its positive twin.
    const Case cases[] = {{0, "0"},
                          {999, "999"},
                          {1000, "1,000"},
                          {1234567, "1,234,567"},
                          {-5, "-5"},
                          {-1234567, "-1,234,567"},
                          {2147483647, "2,147,483,647"}};
    // The bars are made before any value is set, so all texts in the loop come from updates.
    PlayerGoldBar* gold = PlayerGoldBar::create();
    PlayerRubyBar* ruby = PlayerRubyBar::create();
    PlayerLevelBar* level = PlayerLevelBar::create();
    PlayerPurifyBar* purify = PlayerPurifyBar::create();
    ASSERT_TRUE(gold && ruby && level && purify);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerUser::getInstance()->setGold(c.value);
        PlayerUser::getInstance()->setRuby(c.value);
        PlayerUser::getInstance()->setLevel(c.value);
        PlayerUser::getInstance()->setPurify(c.value);
        // The list needs one element type, and the four classes would not agree on one without the
        // casts to their base.
        for (ValueBar* bar : {static_cast<ValueBar*>(gold), static_cast<ValueBar*>(ruby),
                              static_cast<ValueBar*>(level), static_cast<ValueBar*>(purify)}) {
            ASSERT_NE(bar->getLabel(), nullptr);
            EXPECT_EQ(bar->getLabel()->getString(), c.text);
            EXPECT_EQ(bar->getValue(), c.value);
        }
    }
}

TEST_F(ResourceBarsTest, BarsStartFromThePlayersValues) {
    PlayerUser* player = PlayerUser::getInstance();
    player->setGold(4200);
    player->setRuby(17);
    player->setLevel(12);
    player->setPurify(-3);
    // Item 5003 is what the heart bar counts and 5004 what the ribbon bar counts. With the 40
    // timed units left out, the ribbons show 2 and not 42.
    InvenItemManager::getInstance()->setNum(5003, 0, 9);
    InvenItemManager::getInstance()->setNum(5004, 0, 2);
    InvenItemManager::getInstance()->setNum(5004, 1800000000, 40);  // timed units are not counted
    struct Case {
        ValueBar* bar;
        const char* text;
    };
    // The bars are made here, after the values are in place, and nothing changes later, so each
    // text was read at creation.
    const Case cases[] = {{PlayerGoldBar::create(), "4,200"}, {PlayerRubyBar::create(), "17"},
                          {PlayerLevelBar::create(), "12"},   {PlayerPurifyBar::create(), "-3"},
                          {PlayerHeartBar::create(), "9"},    {PlayerRibbonBar::create(), "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_NE(c.bar, nullptr);
        EXPECT_EQ(c.bar->getLabel()->getString(), c.text);
        EXPECT_NE(c.bar->getIcon(), nullptr) << "the icon frame is on the generated sheet";
    }
}

TEST_F(ResourceBarsTest, GoldAndRubyPlayThePlusEffectOnlyWhenTheValueRises) {
    // The starting values come before the bars, so the first step, again 100, is no change and
    // must play nothing.
    PlayerUser::getInstance()->setGold(100);
    PlayerUser::getInstance()->setRuby(100);
    PlayerUser::getInstance()->setLevel(3);
    PlayerGoldBar* gold = PlayerGoldBar::create();
    PlayerRubyBar* ruby = PlayerRubyBar::create();
    PlayerLevelBar* level = PlayerLevelBar::create();
    struct Step {
        int value;
        int effectsAfter;  // total effects on each of gold and ruby
    };
    // Each value is compared with the one just before it, not with the highest so far: 41 after 40
    // plays the effect although the bar once showed 100. Equal and falling values leave the total
    // alone, so it ends at 2.
    const Step steps[] = {{100, 0}, {40, 0}, {41, 1}, {41, 1}, {5000, 2}, {-1, 2}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        PlayerUser::getInstance()->setGold(s.value);
        PlayerUser::getInstance()->setRuby(s.value);
        EXPECT_EQ(plusEffects(gold), s.effectsAfter);
        EXPECT_EQ(plusEffects(ruby), s.effectsAfter);
        EXPECT_EQ(gold->getValue(), s.value);
    }
    // From 3 to 4 is a rise, which would play the effect on the gold or ruby bar.
    PlayerUser::getInstance()->setLevel(4);
    EXPECT_EQ(plusEffects(level), 0) << "the level bar never plays the effect";
    EXPECT_EQ(level->getLabel()->getString(), "4");
}

TEST_F(ResourceBarsTest, HeartBarFollowsItsItemOnly) {
    InvenItemManager* items = InvenItemManager::getInstance();
    items->setNum(5003, 0, 2);
    PlayerHeartBar* hearts = PlayerHeartBar::create();
    PlayerRibbonBar* ribbons = PlayerRibbonBar::create();
    ASSERT_TRUE(hearts && ribbons);
    EXPECT_EQ(hearts->getLabel()->getString(), "2");

    // Changes to other items must not reach the hearts. The first of them does belong to the
    // ribbon bar, which rises from 0 to 30 without an effect.
    items->setNum(5004, 0, 30);  // another item
    items->setNum(5002, 0, 7);
    EXPECT_EQ(hearts->getLabel()->getString(), "2");
    EXPECT_EQ(plusEffects(hearts), 0);
    EXPECT_EQ(ribbons->getLabel()->getString(), "30");
    EXPECT_EQ(plusEffects(ribbons), 0) << "the ribbon bar never plays the effect";

    items->setNum(5003, 0, 1500);  // a larger count: effect and the new count
    EXPECT_EQ(hearts->getLabel()->getString(), "1,500");
    EXPECT_EQ(plusEffects(hearts), 1);
    items->setNum(5003, 0, 1499);  // smaller: no effect
    EXPECT_EQ(hearts->getLabel()->getString(), "1,499");
    EXPECT_EQ(plusEffects(hearts), 1);

    items->setNum(5003, 0, 0);  // the last unit goes
    // At 0 the inventory drops the entry instead of keeping it, so the bar has to take a missing
    // item as a count of 0.
    EXPECT_EQ(items->get(5003, 0), nullptr);
    EXPECT_EQ(hearts->getLabel()->getString(), "0");
    EXPECT_EQ(hearts->getValue(), 0);

    // The rise is measured from the 0 shown last, not from the earlier 1,499, so going to 4 plays
    // the second effect.
    items->setNum(5003, 0, 4);  // added again with a larger count
    EXPECT_EQ(hearts->getLabel()->getString(), "4");
    EXPECT_EQ(plusEffects(hearts), 2);
}

TEST_F(ResourceBarsTest, ItemBarShowsTheCountOfItsItem) {
    // The item's picture, as a download would leave it.
    const std::string icon = TestDriver::writablePath() + "item_5002.png";
    // The icon is loaded from a path on disk, so a real picture has to be there before the bar is
    // made.
    ASSERT_TRUE(testsupport::writePng(icon, 120, 120, Color4B(20, 160, 90, 255)));
    ItemData* row = DataDB::getInstance()->getItemData(5002);
    ASSERT_NE(row, nullptr);
    // The row belongs to the database and is shared, and its path has to be set before the bar is
    // created.
    row->setIconFullPath(icon);
    InvenItemManager::getInstance()->setNum(5002, 0, 12);
    PlayerItemBar* bar = PlayerItemBar::create(5002);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getItemNo(), 5002);
    EXPECT_EQ(bar->getLabel()->getString(), "12");
    ASSERT_NE(bar->getIcon(), nullptr) << "the item's own picture";
    // The picture is 120 high and drawn 88 high, so it is scaled to about 0.73.
    EXPECT_FLOAT_EQ(bar->getIcon()->getBoundingBox().size.height, 88);
    InvenItemManager::getInstance()->setNum(5003, 0, 50);
    EXPECT_EQ(bar->getLabel()->getString(), "12");
    // Going from 12 to 13 is a rise, yet this kind of bar plays no effect, as the count of 0 below
    // confirms.
    InvenItemManager::getInstance()->setNum(5002, 0, 13);
    EXPECT_EQ(bar->getLabel()->getString(), "13");
    EXPECT_EQ(plusEffects(bar), 0);

    PlayerItemBar* unknown = PlayerItemBar::create(987654);
    ASSERT_NE(unknown, nullptr) << "an item without a row still counts";
    EXPECT_EQ(unknown->getIcon(), nullptr);
    EXPECT_EQ(unknown->getLabel()->getString(), "0");
}

TEST_F(ResourceBarsTest, OneChangeUpdatesEveryBarOfTheKind) {
    PlayerGoldBar* hud = onScene(PlayerGoldBar::create(), 300, 300);
    PlayerGoldBar* shop = onScene(PlayerGoldBar::create(), 300, 500);
    ASSERT_TRUE(hud && shop);
    PlayerUser::getInstance()->setGold(777);
    EXPECT_EQ(hud->getLabel()->getString(), "777");
    EXPECT_EQ(shop->getLabel()->getString(), "777");
    // This ends the scene's hold on the bar. After the step nothing keeps it alive, so the next
    // change must reach only the other bar, and the pointer must not be used again.
    shop->removeFromParent();  // a closed window stops listening
    TestDriver::step();
    PlayerUser::getInstance()->setGold(778);
    EXPECT_EQ(hud->getLabel()->getString(), "778");
}

TEST_F(ResourceBarsTest, OnlyABarMadeWithACallbackTakesTaps) {
    int taps = 0;
    PlayerRubyBar* tappable = onScene(PlayerRubyBar::createWithCallback([&](Ref*) { ++taps; }), 400, 400);
    PlayerRubyBar* plain = onScene(PlayerRubyBar::create(), 400, 700);
    ASSERT_TRUE(tappable && plain);
    TestDriver::step();
    // The plain bar is tapped first, while the count is still 0, so a tap that wrongly reached the
    // other bar's callback would be seen.
    TestDriver::tap(centreOf(plain));
    EXPECT_EQ(taps, 0);
    TestDriver::tap(centreOf(tappable));
    EXPECT_EQ(taps, 1);
    // A point 4 from the right edge and 6 above the bottom is far from the icon and the number, so
    // the whole frame has to take the tap.
    TestDriver::tap(tappable->convertToWorldSpace(Vec2(tappable->getContentSize().width - 4, 6)));
    EXPECT_EQ(taps, 2) << "anywhere on the frame";
}

TEST_F(ResourceBarsTest, GaugeFillsByValueAgainstTheMaximum) {
    struct Case {
        int64_t value, max;
        float percent;
    };
    // The percentage is cut to a whole number: 199 of 200 is 99.5 and shows as 99, so the gauge
    // looks full only when it is. A maximum of zero or below gives 0 instead of a division.
    const Case cases[] = {{50, 200, 25}, {0, 200, 0}, {200, 200, 100},
                          {50, 0, 0},    {50, -4, 0}, {199, 200, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.max));
        // Each case gets a new bar, so no value or maximum is left over from the one before.
        XpBar* bar = createWithInit<XpBar>(ccMenuCallback());
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->getGauge(), nullptr);
        bar->setMaxValue(c.max);
        bar->setValue(c.value);
        EXPECT_FLOAT_EQ(bar->getGauge()->getPercentage(), c.percent);
        EXPECT_EQ(bar->getLabel(), nullptr) << "the experience bar shows no number";
    }
}

TEST_F(ResourceBarsTest, ExperienceBarTakesItsMaximumFromTheLevelRow) {
    LevelData* row = DataDB::getInstance()->getLevelData(2);
    ASSERT_NE(row, nullptr);
    const int64_t required = row->getRequiredXp();
    PlayerUser::getInstance()->setLevel(2);
    // The whole division may lose a remainder, so the fill is compared below with the gauge's own
    // formula and not with a fixed 25.
    PlayerUser::getInstance()->setXp(required / 4);
    PlayerXpBar* bar = PlayerXpBar::create();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getMaxValue(), required);
    EXPECT_EQ(bar->getValue(), required / 4);
    EXPECT_FLOAT_EQ(bar->getGauge()->getPercentage(), GaugeBar::gaugePercentage(required / 4, required));

    // A level change alone moves the maximum; the experience stays.
    LevelData* next = DataDB::getInstance()->getLevelData(3);
    ASSERT_NE(next, nullptr);
    // Only the level is set here, so the fill is now the old experience measured against the
    // requirement of level 3.
    PlayerUser::getInstance()->setLevel(3);
    EXPECT_EQ(bar->getMaxValue(), next->getRequiredXp());
    EXPECT_EQ(bar->getValue(), required / 4);

    // Falling plays nothing, rising plays once.
    PlayerUser::getInstance()->setXp(1);
    EXPECT_EQ(plusEffects(bar), 0);
    // Five billion doesn't fit in 32 bits, so the value has to stay 64 bits wide all the way from
    // the player to the bar. The gauge stops at 100, but the value itself is kept whole.
    PlayerUser::getInstance()->setXp(5000000000LL);
    EXPECT_EQ(plusEffects(bar), 1);
    EXPECT_EQ(bar->getValue(), 5000000000LL);
    EXPECT_FLOAT_EQ(bar->getGauge()->getPercentage(), 100) << "a gauge never shows more than full";

    // A level without a row leaves an empty gauge whatever the experience.
    PlayerUser::getInstance()->setLevel(100000);
    EXPECT_EQ(bar->getMaxValue(), 0);
    EXPECT_FLOAT_EQ(bar->getGauge()->getPercentage(), 0);
}

TEST_F(ResourceBarsTest, PopularityShowsTheValueAloneAndTheGaugeAgainstItsMaximum) {
    PlayerUser::getInstance()->setMaxPopular(0);
    PlayerUser::getInstance()->setPopular(50);
    PlayerPopularBar* bar = PlayerPopularBar::create();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getLabel()->getString(), "50");
    EXPECT_FLOAT_EQ(bar->getGauge()->getPercentage(), 0) << "maximum 0 is an empty gauge";

    // The listener method is called directly, so the bar shows 3000 of 12000 while the player
    // model still holds 50 of 0.
    bar->onPlayerPopularUpdate(3000, 12000);
    EXPECT_EQ(bar->getMaxValue(), 12000);
    EXPECT_EQ(bar->getLabel()->getString(), "3,000");
    EXPECT_FLOAT_EQ(bar->getGauge()->getPercentage(), 25);
    // Only the maximum is halved, so the text stays and the fill doubles from 25 to 50.
    bar->setMaxValue(6000);
    EXPECT_EQ(bar->getLabel()->getString(), "3,000") << "the maximum is not shown";
    EXPECT_FLOAT_EQ(bar->getGauge()->getPercentage(), 50);

    // Setting the maximum reports both numbers from the model, so the 3000 handed in above gives
    // way to the model's 50, and 50 of 200 fills 25.
    PlayerUser::getInstance()->setMaxPopular(200);  // told with the popularity
    EXPECT_EQ(bar->getMaxValue(), 200);
    EXPECT_EQ(bar->getValue(), 50);
    EXPECT_FLOAT_EQ(bar->getGauge()->getPercentage(), 25);
    // The value went from 50 up to 3000 on the way, so this bar plays no effect even on a rise.
    EXPECT_EQ(plusEffects(bar), 0);
}

TEST_F(ResourceBarsTest, ScreenshotOfTheBars) {
    PlayerUser* player = PlayerUser::getInstance();
    player->setGold(1234567);
    player->setRuby(-250);
    player->setLevel(2);
    player->setXp(0);
    InvenItemManager::getInstance()->setNum(5003, 0, 30);
    // The plain experience bar takes its numbers from its setters, so the fill can be chosen here.
    // The player's own version would take them from the model and the level row.
    XpBar* xp = onScene(createWithInit<XpBar>(ccMenuCallback()), 400, 900);
    ASSERT_NE(xp, nullptr);
    xp->setMaxValue(200);
    xp->setValue(50);
    XpBar* emptyXp = onScene(createWithInit<XpBar>(ccMenuCallback()), 400, 800);
    ASSERT_NE(emptyXp, nullptr);
    // No maximum is set on this bar, so its 50 must leave the gauge empty.
    emptyXp->setValue(50);
    PlayerGoldBar* gold = onScene(PlayerGoldBar::create(), 1000, 900);
    onScene(PlayerRubyBar::create(), 1350, 900);
    onScene(PlayerHeartBar::create(), 1700, 900);
    onScene(PlayerLevelBar::create(), 1000, 700);
    // Both numbers are in place before the popularity bar is made, so it starts at 3000 of 4000, a
    // gauge three quarters full.
    player->setPopular(3000);
    player->setMaxPopular(4000);
    onScene(PlayerPopularBar::create(), 1350, 700);
    screenshot("resource_bars");

    const Rect b = xp->getBoundingBox();
    const float y = b.getMidY();
    // The quarter gauge: green fill at a tenth of the width, the frame's dark track at two thirds.
    const Color4B filled = TestDriver::pixelAt(Vec2(b.getMinX() + b.size.width * 0.15f, y));
    const Color4B track = TestDriver::pixelAt(Vec2(b.getMinX() + b.size.width * 0.66f, y));
    EXPECT_GT(filled.g, 180);
    EXPECT_LT(filled.r, 140);
    EXPECT_LT(track.g, 120) << "beyond a quarter the gauge is empty";
    // The probe sits near the left end, where a fill would begin, so even a small one would show
    // up green.
    const Color4B empty = TestDriver::pixelAt(
        Vec2(emptyXp->getBoundingBox().getMinX() + 40, emptyXp->getBoundingBox().getMidY()));
    EXPECT_LT(empty.g, 120) << "no maximum, no fill";
    // The gold frame's rim is gold-brown, unlike the plain frame's grey.
    const Rect g = gold->getBoundingBox();
    const Color4B rim = TestDriver::pixelAt(Vec2(g.getMidX(), g.getMinY() + 3));
    // In a grey frame red and blue are nearly equal, so a clear lead of red over blue tells the
    // two frames apart without fixing an exact colour.
    EXPECT_GT(rim.r, rim.b + 40);
}

}  // namespace
