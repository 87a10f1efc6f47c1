// The state widgets of the object state bar: their texts, gauges, the hidden and replaced parts.
#include <gtest/gtest.h>

#include "base/ui/Bar.h"
#include "base/util/StringUtil.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "src/game/ui/main/StateBarTestSupport.h"
#include "src/platform/PlatformTestUtil.h"

using namespace engine;
using namespace statebartest;

namespace {

// Makes the state widgets one at a time from chosen numbers, then reads back their labels, gauges
// and child sprites, first as created and then after their setters have run. Text widgets are
// compared by string, while sprites are compared with the frames of the loaded sheets, so the
// sheets must be in the frame cache before a test starts. The object widget gets the longest
// check, because its user panel and food badge are replaced again and again during its life. Only
// the last test puts a widget in the scene, since it needs a real tap.
class ObjectStateInfoTest : public StateBarFixture {};

// Whether the sprite shows the sheet frame of that name.
bool showsFrame(const Sprite* sprite, const std::string& name) {
    // Frames packed on one sheet share a texture, so the rectangle must match as well to tell them
    // apart. A null sprite or a name missing from the cache gives false, which lets callers pass a
    // failed cast straight in.
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return sprite && frame && sprite->getTexture() == frame->getTexture() &&
           sprite->getTextureRect() == frame->getRect();
}

TEST_F(ObjectStateInfoTest, RemainTimeTextAndGauge) {
    // The finished text is looked up under this key, so the entry has to exist before a widget
    // reaches zero.
    writeDictionary({{"complete", "Done!"}});
    ObjectStateInfoRemainTime* w = ObjectStateInfoRemainTime::create(300, 1200);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getTimeLabel()->getString(), timeStr(300));
    // The gauge holds the time already passed, not the time left: 1200 - 300 = 900, and later 1200
    // - 100 = 1100.
    EXPECT_EQ(w->getGauge()->getValue(), 900);
    EXPECT_EQ(w->getGauge()->getMaxValue(), 1200);
    w->setRemainTime(100);
    EXPECT_EQ(w->getTimeLabel()->getString(), timeStr(100));
    EXPECT_EQ(w->getGauge()->getValue(), 1100);
    // Zero and an overdue time both count as finished. The gauge only has to be at least full, so
    // the check holds whether -5 gives 1205 or is held at 1200.
    for (long remain : {0L, -5L}) {
        w->setRemainTime(remain);
        EXPECT_EQ(w->getTimeLabel()->getString(), "Done!") << remain;
        EXPECT_GE(w->getGauge()->getValue(), w->getGauge()->getMaxValue()) << remain;
    }
    // Made at 0 of 0: the time text of 0 seconds until the first update.
    ObjectStateInfoRemainTime* zero = ObjectStateInfoRemainTime::create(0, 0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->getTimeLabel()->getString(), timeStr(0));
    // The number is the same 0 the widget was made with, so the update has to switch the text even
    // though nothing changed.
    zero->setRemainTime(0);
    EXPECT_EQ(zero->getTimeLabel()->getString(), "Done!");
}

TEST_F(ObjectStateInfoTest, MaterialBonusShownOnlyAboveZero) {
    ObjectStateInfoMaterialProduce* w = ObjectStateInfoMaterialProduce::create(1200, 3400, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getCountLabel()->getString(), "1,200/3,400");
    EXPECT_FALSE(w->getBonusLabel()->isVisible());
    w->set(5, 10, 2);
    EXPECT_EQ(w->getCountLabel()->getString(), "5/10");
    EXPECT_TRUE(w->getBonusLabel()->isVisible());
    EXPECT_EQ(w->getBonusLabel()->getString(), "+2");
    // The bonus was just visible with +2, so this shows that a value below zero hides the label
    // again and not merely that it starts hidden.
    w->set(6, 10, -1);
    EXPECT_FALSE(w->getBonusLabel()->isVisible());
}

TEST_F(ObjectStateInfoTest, ValueWidgetsWriteSeparatedNumbers) {
    struct Case {
        const char* name;
        ObjectStateInfoIcon* widget;
        const char* text;
    };
    // The four widgets have different classes but share the icon base, so one table can hold them
    // and one loop can check them through the base's value label.
    const Case cases[] = {
        {"gold", ObjectStateInfoGold::create(12345), "12,345"},
        {"purify", ObjectStateInfoPurify::create(-5), "-5"},
        {"popular", ObjectStateInfoPopular::create(1000), "1,000"},
        {"food", ObjectStateInfoFoodProduce::create(20), "20"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.widget, nullptr) << c.name;
        EXPECT_EQ(c.widget->getValueLabel()->getString(), c.text) << c.name;
        const Size s = c.widget->getContentSize();
        // The label is placed from the widget's own size, 50 below its centre, so the expected
        // point is worked out again for each widget.
        EXPECT_EQ(c.widget->getValueLabel()->getPosition(), Vec2(s.width / 2, s.height / 2 - 50)) << c.name;
    }
    ObjectStateInfoFoodProduce* food = ObjectStateInfoFoodProduce::create(1);
    food->set(4321);
    EXPECT_EQ(food->getCountLabel()->getString(), "4,321");
}

TEST_F(ObjectStateInfoTest, DescAndTimeOver) {
    ObjectStateInfoDesc* d = ObjectStateInfoDesc::create("Grows wheat.");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getTextLabel()->getString(), "Grows wheat.");
    // An anchor on the left edge keeps the start of the text in place however long the description
    // is.
    EXPECT_EQ(d->getTextLabel()->getAnchorPoint(), Vec2(0, 0.5f));
    ObjectStateInfoTimeOver* t = ObjectStateInfoTimeOver::create("Tomorrow");
    ASSERT_NE(t, nullptr);
    // The text given at creation does not drive the gauge, which stands empty at 0 of 100.
    EXPECT_EQ(t->getGauge()->getValue(), 0);
    EXPECT_EQ(t->getGauge()->getMaxValue(), 100);
}

TEST_F(ObjectStateInfoTest, FoodWidgetsFitTheirSquare) {
    struct Case {
        ObjectStateInfoFood* widget;
        float side;
    };
    const Case cases[] = {{ObjectStateInfoFood::create(kBurger), 80},
                          {ObjectStateInfoFoodSmall::create(kBurger), 46}};
    for (const Case& c : cases) {
        ASSERT_NE(c.widget, nullptr);
        EXPECT_EQ(c.widget->getContentSize(), Size(c.side, c.side));
        ASSERT_NE(c.widget->getPicture(), nullptr);
        // The bounding box includes the sprite's scale, so this measures the drawn height and not
        // the size of the picture file.
        EXPECT_FLOAT_EQ(c.widget->getPicture()->getBoundingBox().size.height, c.side);
        EXPECT_EQ(c.widget->getNameLabel()->getString(),
                  DataDB::getInstance()->getFoodData(kBurger)->getName());
    }
    // An unknown food number still gives a widget, only without picture and name. Code that reads
    // those two has to allow for null.
    ObjectStateInfoFood* missing = ObjectStateInfoFood::create(99999);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getPicture(), nullptr);
    EXPECT_EQ(missing->getNameLabel(), nullptr);
}

TEST_F(ObjectStateInfoTest, MissingIconFailsTheWidget) {
    // Unlike an unknown food, an icon that can't be loaded makes the whole creation fail, so
    // callers must check for null before adding the widget.
    EXPECT_EQ(ObjectStateInfoObject::create("no/such/icon.png", "x", 0), nullptr);
}

TEST_F(ObjectStateInfoTest, ObjectEnchantMarkPanelsAndBadge) {
    const std::string icon = DataDB::getInstance()->getObjectData(kGrill)->getIconFullPath();
    ObjectStateInfoObject* plain = ObjectStateInfoObject::create(icon, "Grill", 0);
    ASSERT_NE(plain, nullptr);
    // At enchant level 0 the mark is not made at all, while the time limit label does exist and is
    // only hidden.
    EXPECT_EQ(plain->getEnchantMark(), nullptr);
    EXPECT_EQ(plain->getNameLabel()->getString(), "Grill");
    EXPECT_FALSE(plain->getTimeLimitLabel()->isVisible());

    ObjectStateInfoObject* w = ObjectStateInfoObject::create(icon, "Grill", 3);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getEnchantMark(), nullptr);
    EXPECT_TRUE(showsFrame(w->getEnchantMark(), "enchant_icon_3.png"));
    // The check against another level's frame makes sure the match above tells frames of the sheet
    // apart.
    EXPECT_FALSE(showsFrame(w->getEnchantMark(), "enchant_icon_2.png"));
    const Size s = w->getContentSize();
    EXPECT_EQ(w->getEnchantMark()->getPosition(), Vec2(s.width / 2 + 93, s.height / 2));

    w->setRemainTimeVisible(true);
    // 90000 seconds is 25 hours. This label uses the simple time format, not the one of the
    // remaining time widget.
    w->setRemainTime(90000);
    EXPECT_EQ(w->getTimeLimitLabel()->getString(), timeStr_simple(90000));

    auto panels = [&] {
        int n = 0;
        for (Node* c : w->getChildren()) n += c == w->getUserPanel();
        return n;
    };
    // A user and an alba type fill the same place: both setters build the panel that getUserPanel
    // returns, so calling one replaces what the other made.
    w->setUser("user1", ccMenuCallback());
    Sprite* first = w->getUserPanel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPosition(), Vec2(s.width / 2 - 159, s.height / 2 - 39));
    struct Case {
        int type;
        const char* frame;
    };
    // Types 0 to 3 each have a frame. The two types outside that range come last, after a panel
    // exists, so the null they expect means that the panel was taken away and not that none was
    // ever made.
    const Case cases[] = {{0, "objectstatebar_alba_all.png"},
                          {1, "objectstatebar_alba_each.png"},
                          {2, "objectstatebar_alba_reserved.png"},
                          {3, "objectstatebar_alba_none.png"},
                          {4, nullptr},
                          {-1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        w->setAlbaType(c.type, "user2", ccMenuCallback());
        if (!c.frame) {
            EXPECT_EQ(w->getUserPanel(), nullptr);
            continue;
        }
        ASSERT_NE(w->getUserPanel(), nullptr);
        EXPECT_TRUE(showsFrame(w->getUserPanel(), c.frame));
        EXPECT_EQ(panels(), 1) << "the old panel is gone";
    }
    w->setUser("user3", ccMenuCallback());
    w->setUser("user4", ccMenuCallback());
    EXPECT_EQ(panels(), 1);

    w->setFoodType(1);
    w->setFoodType(3);
    // Children are searched for both badge frames, so a badge of type 1 left behind would make the
    // count 2.
    int badges = 0;
    for (Node* c : w->getChildren()) {
        // Children that are not sprites become null here, and showsFrame answers false for them.
        auto* sprite = dynamic_cast<Sprite*>(c);
        badges += showsFrame(sprite, "objectstatebar_foodtype_1.png") ||
                  showsFrame(sprite, "objectstatebar_foodtype_3.png");
    }
    EXPECT_EQ(badges, 1);
    EXPECT_TRUE(showsFrame(w->getFoodTypeBadge(), "objectstatebar_foodtype_3.png"));
}

TEST_F(ObjectStateInfoTest, AlbaPanelItemCallsBack) {
    const std::string icon = DataDB::getInstance()->getObjectData(kGrill)->getIconFullPath();
    ObjectStateInfoObject* w = ObjectStateInfoObject::create(icon, "Grill", 0);
    scene->addChild(w);
    w->setPosition(Vec2(600, 400));
    int taps = 0;
    w->setAlbaType(0, "", [&](Ref*) { ++taps; });
    // The widget is in the scene by now, and a step passes before the tap so that its menu can
    // take touches.
    TestDriver::step();
    Sprite* panel = w->getUserPanel();
    ASSERT_NE(panel, nullptr);
    const Size ps = panel->getContentSize();
    // Taps are given in world coordinates, so the panel's own centre is converted first.
    TestDriver::tap(panel->convertToWorldSpace(Vec2(ps.width / 2, ps.height / 2)));
    EXPECT_EQ(taps, 1);
}

}  // namespace
