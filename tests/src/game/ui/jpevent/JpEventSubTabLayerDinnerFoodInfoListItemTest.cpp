// The dinner food cards: what each help state shows with and without stock, the same state twice,
// the food-number check, the name balloon, the buddy's picture and the wish file's registrations.
#include <gtest/gtest.h>

#include <algorithm>

#include "JpEventDinnerFixture.h"
#include "base/ui/ArmatureEx.h"
#include "base/ui/UserPhoto.h"
#include "db/DataDB.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/jpevent/JpEventDinnerParts.h"

using namespace engine;

namespace {

// Builds real dinner cards on the fixture's scene and records what they show and report. The three
// callbacks append a word and the sender's tag to pressed, so a test can compare presses and their
// order in one go, while look() turns visibility into one string. Each card made by card() is
// retained and listed in held as well as being a child of the scene, so removing it from the scene
// alone does not destroy it.
class JpEventDinnerFoodCardTest : public JpEventDinnerFixture {
protected:
    // Food set (1, 1): slot 0 is food 101 (in stock), slot 1 food 103 (none).
    Card* card(int slot) {
        JpEventDinnerFoodsData* foods = DataDB::getInstance()->getJpEventDinnerFoodsData(1, 1);
        EXPECT_NE(foods, nullptr);
        Card* c = Card::create(
            foods, slot, [this](Ref* s) { pressed.push_back("help " + tagOf(s)); },
            [this](Ref* s) { pressed.push_back("skip " + tagOf(s)); },
            [this](Ref* s) { pressed.push_back("serve " + tagOf(s)); });
        // A function that returns a value cannot use ASSERT, so the failure is recorded here and
        // null goes back for the caller's own ASSERT to stop on.
        EXPECT_NE(c, nullptr);
        if (!c) return nullptr;
        c->setPosition(Vec2(960, 540));
        c->retain();
        held.push_back(c);
        scene->addChild(c);
        return c;
    }
    static std::string tagOf(Ref* s) { return std::to_string(dynamic_cast<Node*>(s)->getTag()); }
    // The elements shown, by name, in a fixed order.
    static std::string look(Card* c) {
        std::string out;
        // An element the card never created counts as not shown. The separator is added only after
        // a first name, so state 1 with stock gives "enable serve" without a leading space.
        auto add = [&out](Node* n, const char* name) {
            if (n && n->isVisible()) out += std::string(out.empty() ? "" : " ") + name;
        };
        add(c->getEnableMark(), "enable");
        add(c->getServeButton(), "serve");
        add(c->getHelpRequestButton(), "help");
        add(c->getSkipButton(), "skip");
        add(c->getWish(), "wish");
        add(c->getBuddyPlate(), "buddy");
        add(c->getClearMark(), "clear");
        return out;
    }
    std::vector<std::string> pressed;
};

TEST_F(JpEventDinnerFoodCardTest, EachHelpStateShowsItsElements) {
    // Stock matters only in states 1 and 2; states 3 and 4 look the same either way. 0 and 7 stand
    // for values outside the known states, which hide all the listed elements.
    const struct {
        int state;
        bool stock;
        const char* look;
    } cases[] = {
        {1, true, "enable serve"},
        {1, false, "help skip"},
        {2, true, "enable serve"},
        {2, false, "skip wish"},
        {3, true, "serve buddy"},
        {3, false, "serve buddy"},
        {4, true, "clear"},
        {4, false, "clear"},
        {0, true, ""},
        {7, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << (c.stock ? " stocked" : " lacking"));
        // A new card per row keeps one row's elements from leaking into the next. Slot 0 is the
        // stocked food and slot 1 the lacking one.
        Card* k = card(c.stock ? 0 : 1);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->getHasFood(), c.stock);
        EXPECT_EQ(k->getHelpState(), 1) << "a new card is open";
        // The helper's id goes in before the state, so a switch to state 3 already finds its
        // buddy.
        k->setHelpUserId("buddy_7");
        k->setHelpState(c.state);
        EXPECT_EQ(k->getHelpState(), c.state);
        EXPECT_EQ(look(k), c.look);
        // The icon is left out of look() because it stays on in each state, even the unknown ones.
        EXPECT_TRUE(k->getFoodIcon()->isVisible());
    }
}

TEST_F(JpEventDinnerFoodCardTest, ButtonsCarryTheSlotAndSitWhereTheLayoutSays) {
    Card* k = card(1);
    ASSERT_NE(k, nullptr);
    const Size s = k->getContentSize();
    EXPECT_EQ(k->getSkipButton()->getPosition(), Vec2(s.width / 2, -46));
    EXPECT_EQ(k->getHelpRequestButton()->getPosition(), Vec2(s.width - 26, s.height - 26));
    // Serve and skip share one place, which works because no help state shows both.
    EXPECT_EQ(k->getServeButton()->getPosition(), k->getSkipButton()->getPosition());
    // The buttons are activated directly, so serve reports too although this unstocked card hides
    // it. The number in each entry is the button's tag, which has to equal the slot.
    k->getHelpRequestButton()->activate();
    k->getSkipButton()->activate();
    k->getServeButton()->activate();
    EXPECT_EQ(pressed, (std::vector<std::string>{"help 1", "skip 1", "serve 1"}));
    EXPECT_EQ(barText(k->getSkipButton()), "2") << "the slot's skip price";
}

TEST_F(JpEventDinnerFoodCardTest, TheSameStateTwiceRestartsNothing) {
    Card* k = card(1);
    ASSERT_NE(k, nullptr);
    k->setHelpState(2);
    ASSERT_NE(k->getWish(), nullptr);
    EXPECT_TRUE(k->getWish()->getAnimation()->isPlaying());
    // The animation must have moved on from its start, or a restart would leave the same frame
    // index and go unnoticed.
    TestDriver::advance(0.3f);
    const int progress = k->getWish()->getAnimation()->getCurrentFrameIndex();
    k->setHelpState(2);
    EXPECT_EQ(k->getWish()->getAnimation()->getCurrentFrameIndex(), progress) << "the wish was not restarted";

    k->setHelpUserId("buddy_7");
    k->setHelpState(3);
    ASSERT_EQ(k->getBuddyPlate()->getChildren().size(), 1u);
    // Keeping the pointer lets the later check tell the same photo from a new one that merely
    // leaves the child count at 1.
    Node* photo = k->getBuddyPlate()->getChildren().at(0);
    k->setHelpState(3);
    ASSERT_EQ(k->getBuddyPlate()->getChildren().size(), 1u);
    EXPECT_EQ(k->getBuddyPlate()->getChildren().at(0), photo) << "the photo was not rebuilt";
    EXPECT_FALSE(k->getWish()->getAnimation()->isPlaying()) << "state 3 stops the wish";
}

TEST_F(JpEventDinnerFoodCardTest, TheBuddysPhotoOpensTheProfileOnlyWithAnId) {
    Card* k = card(1);
    ASSERT_NE(k, nullptr);
    k->setHelpState(3);
    // Counted after the card has joined the scene, so any growth comes from the profile.
    const size_t before = scene->getChildren().size();
    k->profileCallback(nullptr);
    EXPECT_EQ(scene->getChildren().size(), before) << "an empty helper id opens nothing";
    EXPECT_EQ(sounds(32), 0);
    k->setHelpUserId("buddy_7");
    k->profileCallback(nullptr);
    EXPECT_GT(scene->getChildren().size(), before) << "the mini-profile";
    EXPECT_EQ(sounds(32), 1);
}

TEST_F(JpEventDinnerFoodCardTest, AFoodNumberMismatchAlertsAndFails) {
    Card* k = card(2);
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->checkFoodNo(105));
    // The journal is checked before the mismatch too, which ties the message found below to the
    // second call.
    EXPECT_FALSE(TestDriver::journalContains("msgbox", "Missmatch"));
    EXPECT_FALSE(k->checkFoodNo(104));
    // The client number is the card's own food (slot 2 is 105) and the server number is the
    // argument.
    EXPECT_TRUE(TestDriver::journalContains("msgbox", "Missmatch foodNo - client:105, server:104"));
    EXPECT_EQ(k->getHelpState(), 1) << "the card is untouched";
}

TEST_F(JpEventDinnerFoodCardTest, TheNameBalloonShowsWhilePressedInStatesOneAndTwo) {
    using T = ui::Widget::TouchEventType;
    for (int state : {1, 2, 3, 4}) {
        SCOPED_TRACE(state);
        // The card is in slot 1, so the expected name below is that of food 103.
        Card* k = card(1);
        ASSERT_NE(k, nullptr);
        k->setHelpState(state);
        k->touchEventFood(k->getFoodIcon(), T::BEGAN);
        EXPECT_EQ(k->getNameBalloon()->isVisible(), state <= 2);
        k->touchEventFood(k->getFoodIcon(), T::MOVED);
        EXPECT_EQ(k->getNameBalloon()->isVisible(), state <= 2);
        k->touchEventFood(k->getFoodIcon(), T::ENDED);
        EXPECT_FALSE(k->getNameBalloon()->isVisible());
        // The text is set in states 3 and 4 as well, where the balloon never appears.
        EXPECT_EQ(k->getNameBalloon()->getText(), "감자튀김");
    }
}

TEST_F(JpEventDinnerFoodCardTest, EveryCardHoldsOneRegistrationOfTheWishFile) {
    // The file counts as loaded while the manager can still find the wish armature by name.
    auto loaded = [] {
        return ArmatureDataManager::getInstance()->getArmatureData(jpevent::dinner::kWishArmature) != nullptr;
    };
    Card* a = card(0);
    Card* b = card(1);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(loaded());
    for (Card* c : {a, b}) {
        // The card has two owners to shed, the scene and the test's own retain. It leaves held
        // before the release, so the list never keeps a pointer to a destroyed card.
        c->removeFromParent();
        held.erase(std::find(held.begin(), held.end(), c));
        c->release();
        TestDriver::step();
        if (c == a) {
            EXPECT_TRUE(loaded()) << "the second card still holds the file";
        }
    }
    // The pool keeps its own hold until it evicts, so the file is still counted once.
    ArmatureDataPoolManager::getInstance()->removeArmatureFileInfosByPercent(100);
    EXPECT_FALSE(loaded()) << "no card holds the file any more";
}

TEST_F(JpEventDinnerFoodCardTest, AFoodWithoutItsRowShowsNoIconOrNameAndNoStock) {
    // Set (9, 9) has 9999 as its first food, a number without a row of its own, while its other
    // foods are 101.
    addDataRows(
        "INSERT OR REPLACE INTO t_jpevent_dinner_foods VALUES (9, 9, 9999, 1, 1, 101, 1, 1, 101, 1, 1, 101, "
        "1, 1);");
    JpEventDinnerFoodsData* foods = DataDB::getInstance()->getJpEventDinnerFoodsData(9, 9);
    ASSERT_NE(foods, nullptr);
    // Null callbacks will do here because no button is pressed.
    Card* k = Card::create(foods, 0, nullptr, nullptr, nullptr);
    ASSERT_NE(k, nullptr);
    k->retain();
    held.push_back(k);
    EXPECT_FALSE(k->getHasFood());
    EXPECT_FALSE(k->getFoodIcon()->isVisible());
    EXPECT_EQ(k->getNameBalloon()->getText(), "");
    // A food without its row looks like an unstocked one in state 1, so help and skip are still
    // offered.
    EXPECT_EQ(look(k), "help skip");
}

}  // namespace
