// The award row and its stars: the three looks, the count text, the next step in each edition, the
// star positions and the two logged invariants.
#include <gtest/gtest.h>

#include "base/ui/Bar.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "src/game/ui/award/AwardTestSupport.h"

using namespace engine;
using namespace awardtest;

namespace {

class AwardItemTest : public AwardFixture {
protected:
    // Gives null when the row cannot be made, after noting a failure, so callers check before use.
    // A row that was made is owned by the scene, and its pointer is good until it is removed.
    AwardItem* make(int award, int step, int count, bool completed = false) {
        AwardItem* row = AwardItem::create(award, step, count, completed, nullptr, nullptr);
        EXPECT_NE(row, nullptr) << award << " step " << step;
        if (row) scene->addChild(row);
        return row;
    }
    static std::string text(Label* l) { return l ? l->getString() : "<none>"; }
};

TEST_F(AwardItemTest, LooksByCountAndCompletion) {
    // Step records are keyed by award number times 100 plus step; step 1 of the cook award is 101,
    // the number the row reports below.
    AwardStepData* step1 = DataDB::getInstance()->getAwardStepData(kCook * 100 + 1);
    ASSERT_NE(step1, nullptr);
    struct Case {
        int count;
        bool completed;
        const char* look;
        const char* countText;
        bool hint;  // the hint, else the description
    };
    // The target is 10. Reaching it is enough, 12 is shown as it is and not cut to 10, and
    // completion outranks the count: a completed row with count 0 does not go back to counting.
    const Case cases[] = {
        {0, false, "counting", "0 / 10", true},
        {10, false, "reached", "10 / 10", false},
        {12, false, "reached", "12 / 10", false},
        {0, true, "completed", "0 / 10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        AwardItem* row = make(kCook, 1, c.count, c.completed);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(look(row), c.look);
        EXPECT_EQ(text(row->getCountGaugeLabel()), c.countText);
        EXPECT_EQ(text(row->getHintLabel()), c.hint ? step1->getHint() : step1->getDesc());
        // Stars stand for steps already claimed, so a reached step 1 still has none, while
        // completion fills all three.
        EXPECT_EQ(fullStars(row), c.completed ? 3 : 0);
        EXPECT_EQ(row->getNo(), 101);
        // The tag is how a menu callback learns which award and step was pressed, so both buttons
        // must carry the row's number.
        EXPECT_EQ(row->getRewardButton()->getTag(), 101);
        EXPECT_EQ(row->getRewardInfoItem()->getTag(), 101);
        EXPECT_EQ(text(row->getNameLabel()), step1->getName());
        row->removeFromParent();
    }
}

// The separators are for the label alone; the gauge beside it keeps the plain numbers it needs for
// its proportion.
TEST_F(AwardItemTest, CountAndTargetWithThousandsSeparators) {
    AwardItem* row = make(kRegulars, 4, 1234);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row->getCountGaugeLabel()), "1,234 / 10,000");
    EXPECT_EQ(row->getCountGauge()->getMaxValue(), 10000);
    EXPECT_EQ(row->getCountGauge()->getValue(), 1234);
}

// Claiming step 2 with 100 of 100 moves the row to step 3. Only Global keeps the 100; in the other
// editions listed the count returns to 0. Both stay below 1000, so the look is the same.
TEST_F(AwardItemTest, NextStepByEdition) {
    struct Case {
        edition::Type edition;
        int carried;
        const char* look;
    };
    // Step 3 of the cook award wants 1000; the next step starts at 0 outside locale type 3.
    const Case cases[] = {{edition::Korea, 0, "counting"},
                          {edition::Japan, 0, "counting"},
                          {edition::KoreaFree, 0, "counting"},
                          {edition::Global, 100, "counting"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        useEdition(c.edition);
        AwardItem* row = make(kCook, 2, 100);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(look(row), "reached");
        row->nextStep();
        EXPECT_EQ(row->getStep(), 3);
        EXPECT_EQ(row->getNo(), 103);
        EXPECT_EQ(row->getCount(), c.carried);
        EXPECT_EQ(row->getTargetCount(), 1000);
        // On step 3 the two steps behind it are full, and the third star waits for its own claim.
        EXPECT_EQ(fullStars(row), 2);
        EXPECT_EQ(look(row), c.look);
        // The button's tag has to move with the step, or the next claim would name step 2 again.
        EXPECT_EQ(row->getRewardButton()->getTag(), 103);
        EXPECT_EQ(text(row->getNameLabel()), DataDB::getInstance()->getAwardStepData(103)->getName());
        row->removeFromParent();
    }
}

TEST_F(AwardItemTest, LocaleType3CarriesTheCount) {
    useEdition(edition::Global);
    // 100 carried into step 3 (1000) keeps counting; 1000 carried from the reached step 2 of the
    // regulars (100) reaches step 3 (1000) at once.
    AwardItem* row = make(kCook, 2, 100);
    ASSERT_NE(row, nullptr);
    row->nextStep();
    EXPECT_EQ(row->getCount(), 100);
    EXPECT_EQ(look(row), "counting");
    AwardItem* carried = make(kRegulars, 2, 1000);
    ASSERT_NE(carried, nullptr);
    carried->nextStep();
    EXPECT_EQ(carried->getStep(), 3);
    EXPECT_EQ(carried->getCount(), 1000);
    EXPECT_EQ(look(carried), "reached");
}

// The cook award has three steps, so there is no step 4 to go to: the step stays 3, the row turns
// completed, and the description takes the place of the hint.
TEST_F(AwardItemTest, LastStepCompletes) {
    AwardItem* row = make(kCook, 3, 1000);
    ASSERT_NE(row, nullptr);
    row->nextStep();
    EXPECT_TRUE(row->isCompleted());
    EXPECT_EQ(row->getStep(), 3);
    EXPECT_EQ(look(row), "completed");
    EXPECT_EQ(fullStars(row), 3);
    EXPECT_EQ(text(row->getHintLabel()), DataDB::getInstance()->getAwardStepData(103)->getDesc());
}

// The row of stars is centred on 0: star i of n stands at (i - (n - 1) / 2) * 80. For five stars
// the first is at (0 - 2) * 80 = -160 and the last at 160; a single star stands at 0.
TEST_F(AwardItemTest, StarsCentredEightyApartLeftOnesAbove) {
    struct Case {
        int award;
        std::vector<float> xs;
    };
    const Case cases[] = {{kClientManage, {0}}, {kRegulars, {-160, -80, 0, 80, 160}}};
    for (const Case& c : cases) {
        AwardItem* row = make(c.award, 1, 0);
        ASSERT_NE(row, nullptr);
        const std::vector<Sprite*>& stars = row->getStepGauge()->getStars();
        ASSERT_EQ(stars.size(), c.xs.size());
        for (size_t i = 0; i < stars.size(); ++i) {
            EXPECT_FLOAT_EQ(stars[i]->getPositionX(), c.xs[i]);
            // The order falls from left to right, 5, 4, 3, 2, 1 for five stars, so where
            // neighbours overlap the left one is drawn on top.
            EXPECT_EQ(stars[i]->getLocalZOrder(), static_cast<int>(stars.size() - i));
        }
        EXPECT_EQ(row->getStepGauge()->getPosition(), Vec2(236, 568));
        row->removeFromParent();
    }
}

TEST_F(AwardItemTest, CompletedTwiceAndTheLoggedInvariants) {
    AwardItem* row = make(kCook, 3, 1000, true);
    ASSERT_NE(row, nullptr);
    // Cleared after the row is made, so that the asserts read below come from the calls that
    // follow.
    TestDriver::clearJournal();
    row->setCompleted(true);
    EXPECT_EQ(look(row), "completed");
    EXPECT_TRUE(TestDriver::journal("assert").empty()) << "a second completion changes nothing";

    // Completion cannot be taken back: the call is logged as an assert and the row keeps its state
    // and look.
    row->setCompleted(false);
    EXPECT_TRUE(row->isCompleted());
    EXPECT_EQ(look(row), "completed");
    EXPECT_TRUE(
        TestDriver::journalContains("assert", "src/game/ui/award/AwardItem.cpp function:setCompleted"));

    // 4 is more than the three stars there are; the value is logged and the stars stay as they
    // were.
    row->getStepGauge()->setValue(4);
    EXPECT_TRUE(TestDriver::journalContains("assert", "src/game/ui/award/AwardItem.cpp function:setValue"));
    EXPECT_EQ(fullStars(row), 3);
}

// Step 9 leads to key 9 + 100 = 109, which has no record. create() logs that key and gives null,
// so code that builds rows has to expect it.
TEST_F(AwardItemTest, AStepWithoutItsRecordMakesNoRow) {
    EXPECT_EQ(AwardItem::create(kCook, 9, 0, false, nullptr, nullptr), nullptr);
    EXPECT_TRUE(TestDriver::journalContains("log", "no t_award row 109"));
}

}  // namespace
