// The mission icons: picture, progress movement, count and new mark by kind and values, the focus
// arrow, the event countdown, the deferred rebuild and the shared progress armature file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MissionTestSupport.h"
#include "base/util/StringUtil.h"
#include "engine/Random.h"
#include "engine/armature/ArmatureData.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/mission/LevelMission.h"

using namespace engine;

namespace {

// Checks mission icons of four kinds, built from a number, a state, a progress rate and a count of
// rewards. A table of cases goes through one factory, is shown in the scene and is read back as
// picture, movement, count text and new mark. Setters merely note a change, and the overlays are
// rebuilt when a visible item is next drawn, so tests draw a frame before reading them. The later
// tests cover the arrow, the countdown, which follows the clock, and the armature file, which
// stays loaded while an item or the pool holds it.
class MissionItemTest : public MissionUiTest {};

// The first five fields are what an item is created from, the rest what it must show. An empty
// movement or count means that this part is absent.
struct Case {
    int type, no, state, rate, reward;
    const char* picture;
    const char* movement;
    const char* count;
    bool newMark;
};

MissionItem* make(const Case& c, const std::string& eventIcon) {
    switch (c.type) {
        case 1:
            return LevelMissionItem::create(c.no, c.state, c.rate, c.reward, nullptr);
        case 2:
            // The 0 is the end time; the countdown has its own test with real times.
            return EventMissionItem::create(c.no, c.state, c.rate, c.reward, 0, eventIcon, nullptr);
        case 3:
            return DailyMissionItem::create(c.no, c.state, c.rate, c.reward, nullptr);
        default:
            // Items of this kind take an event number, here 7, besides the quest number. getNo()
            // must return the quest number, while the mission menus tag such a row with the event
            // number.
            return JpEventMissionItem::create(7, c.no, c.state, c.rate, c.reward, nullptr);
    }
}

TEST_F(MissionItemTest, KindStateRateAndRewardsPickWhatShows) {
    const std::string eventIcon = writeQuestPicture("quest_icon/ev_900.png", Color4B(40, 200, 40, 255));
    // A rate below 100 names the movement directly, so 99 plays "99". From 100 on it packs total
    // and done: 503 is 3 of 5 and shows "3/5" without a movement, while 505 is 5 of 5 and plays
    // "11" without a count. The new mark needs a reward and a started state: state 0 with two
    // rewards shows none, and neither does the daily kind in state 4, whose movement also falls
    // back to "0".
    const Case cases[] = {
        {1, 110001, 0, 0, 2, "lmsicon_0.png", "0", "", false},
        {1, 110001, 1, 503, 0, "lmsicon_1.png", "", "3/5", false},
        {1, 110001, 1, 505, 1, "lmsicon_1.png", "11", "", true},
        {1, 110001, 2, 99, 2, "lmsicon_1.png", "99", "", true},
        {1, 424242, 1, 10, 0, "lmsicon_0.png", "10", "", false},  // a quest the data file lacks
        {2, 900, 0, 0, 0, "emsicon_0.png", "0", "", false},
        {2, 900, 1, 7, 1, "ev_900.png", "7", "", true},
        {3, 310001, 3, 40, 1, "dmsicon.png", "40", "", true},
        {3, 310001, 4, 40, 1, "dmsicon.png", "0", "", false},
        {4, 401, 0, 0, 0, "jemsicon_0.png", "0", "", false},
        {4, 401, 5, 40, 3, "jemsicon_0.png", "", "", false},  // no main-quest row outside Japan
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.no) + " state " +
                     std::to_string(c.state));
        MissionItem* item = make(c, eventIcon);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getType(), c.type);
        EXPECT_EQ(item->getNo(), c.no);
        show(item);
        EXPECT_EQ(picture(item), c.picture);
        EXPECT_EQ(movement(item), c.movement);
        EXPECT_EQ(count(item), c.count);
        EXPECT_EQ(newMark(item), c.newMark);
        // Takes the item out of the scene so that the next case is drawn without it.
        item->removeFromParent();
    }
}

TEST_F(MissionItemTest, ModifyMovesALevelItemToItsQuestPictureAndTakesLowerValues) {
    LevelMissionItem* item = LevelMissionItem::create(110001, 0, 50, 2, nullptr);
    show(item);
    EXPECT_EQ(picture(item), "lmsicon_0.png");
    // The record belongs to the test and is deleted at the end. It changes three values at once:
    // state 0 to 1, rate 50 to 20 and rewards 2 to 0.
    LevelMission* record = LevelMission::create(110001, 1, 20, 0);
    item->modify(record);
    show(item);
    EXPECT_EQ(picture(item), "lmsicon_1.png");
    EXPECT_EQ(movement(item), "20");
    EXPECT_EQ(item->getRateNo(), 20) << "the item takes lower values too";
    EXPECT_FALSE(newMark(item));
    delete record;
}

TEST_F(MissionItemTest, TheSameStateKeepsTheArrowButGetsAFreshPicture) {
    LevelMissionItem* item = LevelMissionItem::create(110001, 1, 10, 0, nullptr);
    show(item);
    const size_t before = item->getChildren().size();
    item->focus();
    item->focus();
    // The arrow is a child of the item, so the child count shows a second one if focus() adds it.
    EXPECT_EQ(item->getChildren().size(), before + 1) << "focus twice gives one arrow";
    Node* picture = item->getNormalImage();
    // Setting the state it already has still replaces a level item's picture, but keeps the arrow.
    // Code holding the old image pointer must fetch it again after setState.
    item->setState(1);
    EXPECT_TRUE(item->hasFocus());
    EXPECT_NE(item->getNormalImage(), picture);
    DailyMissionItem* daily = DailyMissionItem::create(310001, 1, 10, 0, nullptr);
    Node* dailyPicture = daily->getNormalImage();
    daily->setState(1);
    EXPECT_EQ(daily->getNormalImage(), dailyPicture) << "the daily kind keeps its picture";
    item->setState(2);
    EXPECT_FALSE(item->hasFocus()) << "a new state drops the arrow";
}

TEST_F(MissionItemTest, ActivateDropsTheArrowBeforeTheCallback) {
    // Starts as true so that the test fails if the callback is not run.
    bool focusedInCallback = true;
    Ref* sender = nullptr;
    LevelMissionItem* item = nullptr;
    // The lambda captures the variable item by reference and reads it when the item is activated,
    // by which time create has returned and filled it.
    item = LevelMissionItem::create(110001, 2, 10, 0, [&](Ref* s) {
        sender = s;
        focusedInCallback = item->hasFocus();
    });
    show(item);
    item->focus();
    item->activate();
    EXPECT_EQ(sender, item);
    EXPECT_FALSE(focusedInCallback);
}

TEST_F(MissionItemTest, AnEventItemCountsDownEachSecondAndStopsAtZero) {
    const long now = static_cast<long>(Clock::now());
    EventMissionItem* item = EventMissionItem::create(900, 1, 0, 0, static_cast<int>(now + 90), "", nullptr);
    show(item);
    ASSERT_NE(item->getTimeLabel(), nullptr);
    // The expected text subtracts the time passed since now was taken, so a second that ticks over
    // during setup does not break the comparison.
    EXPECT_EQ(item->getTimeLabel()->getString(), timeStr_simple(90 - static_cast<long>(Clock::now() - now)));
    EXPECT_TRUE(item->isScheduled("MissionItem::step"));
    TestDriver::advance(30.0f);
    EXPECT_EQ(item->getTimeLabel()->getString(), timeStr_simple(90 - static_cast<long>(Clock::now() - now)));
    // In total 91 s have passed for a 90 s countdown: the text stops at zero instead of going to
    // -1, and the timer is removed.
    TestDriver::advance(61.0f);
    EXPECT_EQ(item->getTimeLabel()->getString(), timeStr_simple(0));
    EXPECT_FALSE(item->isScheduled("MissionItem::step"));

    EventMissionItem* late =
        EventMissionItem::create(901, 1, 0, 0, static_cast<int>(Clock::now() - 5), "", nullptr);
    // An item created after its end is not held at zero: the label formats the negative rest, -5,
    // as it is.
    EXPECT_EQ(late->getTimeLabel()->getString(), timeStr_simple(-5));
    EXPECT_FALSE(late->isScheduled("MissionItem::step")) << "past its end nothing is scheduled";
}

// Counts the rebuilds of its overlays.
class CountingItem : public LevelMissionItem {
public:
    static CountingItem* create(int no) { return createWithInit<CountingItem>(no, 1, 10, 0, nullptr); }
    // Counts first and then calls the base, so the overlays are really built and movement() can be
    // read at the end.
    void refreshMissionItem() override {
        ++rebuilds;
        LevelMissionItem::refreshMissionItem();
    }
    int rebuilds = 0;
};

TEST_F(MissionItemTest, SettersWithinAFrameMakeOneRebuildAndAHiddenItemNone) {
    CountingItem* item = CountingItem::create(110001);
    show(item);
    EXPECT_EQ(item->rebuilds, 1);
    // Three setters before one frame cost one rebuild, taking the count from 1 to 2.
    item->setState(2);
    item->setRateNo(505);
    item->setRewardEnableNum(3);
    drawFrame();
    EXPECT_EQ(item->rebuilds, 2);
    drawFrame(3);
    EXPECT_EQ(item->rebuilds, 2) << "nothing changed, nothing rebuilt";
    item->setVisible(false);
    // The change made while hidden is kept, not lost: three frames pass without work, and the
    // first frame after showing the item again rebuilds it with "99".
    item->setRateNo(99);
    drawFrame(3);
    EXPECT_EQ(item->rebuilds, 2) << "hidden: no rebuild";
    item->setVisible(true);
    drawFrame();
    EXPECT_EQ(item->rebuilds, 3);
    EXPECT_EQ(movement(item), "99");
}

TEST_F(MissionItemTest, ThePoolUnloadsTheProgressFileWithTheLastItem) {
    ArmatureDataManager* data = ArmatureDataManager::getInstance();
    // The pool knows the file by its full path, so the release below must use the same path as the
    // items did.
    const std::string path = DownFileUtils::getInstance()->getQuestPath(MissionItem::kArmatureFile);
    {
        LevelMissionItem* a = LevelMissionItem::create(110001, 1, 10, 0, nullptr);
        DailyMissionItem* b = DailyMissionItem::create(310001, 1, 10, 0, nullptr);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        a->retain();
        b->retain();
        // The step drains the autorelease pool, leaving the test's retain as the last reference,
        // so each release below destroys its item.
        TestDriver::step();
        EXPECT_NE(data->getArmatureData("icon_quest_progress"), nullptr);
        a->release();
        EXPECT_NE(data->getArmatureData("icon_quest_progress"), nullptr) << "one item still uses it";
        b->release();
    }
    // Only the pool's own hold is left: one more release unloads the file.
    EXPECT_NE(data->getArmatureData("icon_quest_progress"), nullptr);
    // Three holds existed, one for each item and one of the pool; this drops the third and the
    // armature data goes with it.
    ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(path);
    EXPECT_EQ(data->getArmatureData("icon_quest_progress"), nullptr);
}

TEST_F(MissionItemTest, EffectNewScalesUpAndPlaysSoundForty) {
    LevelMissionItem* item = LevelMissionItem::create(110001, 1, 10, 0, nullptr);
    show(item);
    const int before = sounds(40);
    // The sound and the jump to half scale happen within the call; the growth back to full size is
    // over within 0.6 s.
    item->effectNew();
    EXPECT_EQ(sounds(40), before + 1);
    EXPECT_FLOAT_EQ(item->getScale(), 0.5f);
    TestDriver::advance(0.6f);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
}

}  // namespace
