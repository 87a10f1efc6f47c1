// The store's post-its: colour, check mark and food by the player's stock, the error post-it of a
// missing order kind, the countdown and its time-out, the three stamps and the exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Texture2D.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "src/franchise/FranChiseStoreTestSupport.h"

namespace {

using engine::TestDriver;
using EventType = engine::extension::Control::EventType;

// The events a post-it hands to its target.
class TapTarget : public engine::Ref {
public:
    // Keeps the events as plain ints in order of arrival, so a whole gesture can be compared with
    // one expected vector.
    void tapped(engine::Ref*, EventType event) { events.push_back(static_cast<int>(event)); }
    std::vector<int> events;
};

// The expected caption comes from the game's own formatter, so the tests check which number of
// seconds is shown and not how it is worded.
std::string remain(int seconds) {
    std::string caption;
    GCCommonUtil::splitRemainTimeData(seconds, caption);
    return caption;
}

// A post-it without a stamp, or a stamp without a texture, gives an empty string, so a file check
// fails instead of reading through null.
std::string stampFile(FranChiseStoreOrderButton* b) {
    engine::Sprite* s = b->getStamp();
    return s && s->getTexture() ? s->getTexture()->getPath() : std::string();
}

// The food icon: a sprite at the post-it's centre other than the stamp.
engine::Node* icon(FranChiseStoreOrderButton* b) {
    const engine::Size size = b->getContentSize();
    // Positions are compared exactly, so this relies on the icon sitting at precisely half the
    // content size. The stamp has to be skipped by pointer; any other centred sprite would be
    // taken for the icon.
    for (engine::Node* c : b->getChildren())
        if (dynamic_cast<engine::Sprite*>(c) && c != b->getStamp() &&
            c->getPosition() == engine::Vec2(size.width / 2, size.height / 2))
            return c;
    return nullptr;
}

class FranChiseStoreOrderButtonTest : public FranChiseStoreTest {
protected:
    // Builds a post-it wired to the target, puts it in the scene and runs one frame. The scene
    // holds the only reference taken here, so a test that reads a post-it after it has left must
    // retain it first.
    FranChiseStoreOrderButton* make(int subNo, long endTime, int index = 1) {
        FranChiseStoreOrderButton* b = FranChiseStoreOrderButton::create(
            index, subNo, endTime, &target, cccontrol_selector(TapTarget::tapped));
        // An ASSERT cannot be used in a function that returns a value, so a failure returns null
        // and the callers assert on it.
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        b->setAnchorPoint(engine::Vec2(0.5f, 1));
        // Each child already in the scene moves the next post-it 300 units to the right, which
        // keeps several of them apart.
        b->setPosition(engine::Vec2(400 + 300.0f * static_cast<float>(scene->getChildrenCount()), 800));
        scene->addChild(b);
        TestDriver::step();
        return b;
    }
    // The colour of the post-it's paper, away from its icon, pin and marks.
    static engine::Color4B paper(FranChiseStoreOrderButton* b) {
        return TestDriver::nodePixelAt(b, b->convertToWorldSpace(engine::Vec2(20, 80)));
    }
    TapTarget target;
};

TEST_F(FranChiseStoreOrderButtonTest, TheStockDecidesColourAndCheckMark) {
    const struct {
        int count;
        bool enable;
        bool yellow;
    } cases[] = {{1, true, true}, {0, false, false}, {5, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The pantry can only gain stands, so each case needs a new one; otherwise the single food
        // of the first case would still count in the second, which expects none. The new area goes
        // into the fixture's pointer, because TearDown removes and releases whatever that points
        // to.
        AreaManager::getInstance()->removeArea(pantry);
        pantry->release();
        pantry = new storetest::PantryArea();
        AreaManager::getInstance()->addArea(pantry);
        if (c.count) stock(101, c.count);
        // Order kind 1 asks for food 101, as the balloon check below shows. One piece is enough to
        // enable it.
        FranChiseStoreOrderButton* b = make(1, storetest::kNow + 600);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->isOrderEnable(), c.enable);
        EXPECT_EQ(b->getCheckMark()->isVisible(), c.enable);
        EXPECT_FALSE(b->isComplete());
        EXPECT_EQ(b->getIndex(), 1);
        EXPECT_EQ(b->getNo(), 1);
        EXPECT_EQ(b->getEndTime(), storetest::kNow + 600);
        ASSERT_NE(icon(b), nullptr);
        EXPECT_TRUE(gctest::hasLabel(b->getFoodNameBalloon(), GameAdaptor::GetFoodName(101)));
        EXPECT_FALSE(b->getFoodNameBalloon()->isVisible());
        const engine::Color4B p = paper(b);
        // Yellow is high in red and low in blue, the blue paper the reverse; the wide gap between
        // the limits tolerates small differences in shade.
        if (c.yellow) {
            EXPECT_GT(p.r, 220);
            EXPECT_LT(p.b, 100);
        } else {
            EXPECT_LT(p.r, 120);
            EXPECT_GT(p.b, 200);
        }
        // Also brings the child count back down, so the next case's post-it lands in the same
        // place.
        b->removeFromParent();
    }
    // Stock taken later does not turn a blue post-it yellow.
    AreaManager::getInstance()->removeArea(pantry);
    // Made while no pantry is registered, though the pantry still holds five of food 101 from the
    // last case. Once the area is back, a live count would enable the order, so false shows that
    // the choice was made at creation.
    FranChiseStoreOrderButton* blue = make(1, storetest::kNow + 600);
    AreaManager::getInstance()->addArea(pantry);
    EXPECT_FALSE(blue->isOrderEnable());
}

TEST_F(FranChiseStoreOrderButtonTest, AMissingOrderKindGivesTheBlueErrorPostIt) {
    // With food in stock, the blue colour can only come from the missing kind 77.
    stock(101, 3);
    FranChiseStoreOrderButton* b = make(77, storetest::kNow + 5);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(gctest::hasLabel(b, "Error\r\nSubQuest\r\n77"));
    EXPECT_FALSE(b->isOrderEnable());
    EXPECT_FALSE(b->getCheckMark()->isVisible());
    EXPECT_FALSE(b->getRemainTimeLabel()->isVisible());
    EXPECT_EQ(icon(b), nullptr);
    EXPECT_GT(paper(b).b, 200);
    // No countdown: past its end time nothing happens.
    TestDriver::advance(10.0f);
    EXPECT_EQ(b->getStamp(), nullptr);
    EXPECT_EQ(sounds("fx_ui_frn_postit_timeover.ogg"), 0u);
    EXPECT_NE(b->getParent(), nullptr);
}

TEST_F(FranChiseStoreOrderButtonTest, AFoodWithoutARecordHasNoIconAndNoName) {
    // Kind 11 asks for food 199. The row must go in before the post-it is made, since the helper
    // drops the loaded franchise data to have it read again.
    addFranchiseRows("INSERT INTO t_subquest VALUES (11, 199, 0, 0);");
    stock(199, 2);
    FranChiseStoreOrderButton* b = make(11, storetest::kNow + 60);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isOrderEnable());
    EXPECT_EQ(icon(b), nullptr);
    // Asserted, because the next line takes child 0 without a check. The name label exists but is
    // empty.
    ASSERT_EQ(b->getFoodNameBalloon()->getChildrenCount(), 1u);
    auto* name = dynamic_cast<engine::Label*>(b->getFoodNameBalloon()->getChildren().at(0));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "");
    EXPECT_TRUE(b->getRemainTimeLabel()->isVisible());
}

TEST_F(FranChiseStoreOrderButtonTest, APastEndShowsItsTimeOnceAndTimesOutAtTheFirstStep) {
    FranChiseStoreOrderButton* b = make(1, storetest::kNow - 50);
    ASSERT_NE(b, nullptr);
    // The first caption is not floored: 50 seconds past the end shows as -50. Only a countdown
    // step brings it to zero.
    EXPECT_EQ(b->getRemainTimeLabel()->getString(), remain(-50));
    EXPECT_EQ(b->getStamp(), nullptr);
    TestDriver::advance(0.9f);
    EXPECT_EQ(b->getStamp(), nullptr);
    // Now 1.1 seconds in, just past the first one-second step. The stamp is about 0.1 seconds old
    // and the post-it leaves 0.7 seconds after it, so it can still be read here.
    TestDriver::advance(0.2f);
    EXPECT_EQ(sounds("fx_ui_frn_postit_timeover.ogg"), 1u);
    EXPECT_NE(stampFile(b).find("mark_x.png"), std::string::npos) << stampFile(b);
    EXPECT_FALSE(b->isComplete());
    EXPECT_FALSE(b->getRemainTimeLabel()->isVisible());
    EXPECT_FALSE(b->getPin()->isVisible());
}

TEST_F(FranChiseStoreOrderButtonTest, TheCountdownStepsEachSecondAndFloorsAtZero) {
    FranChiseStoreOrderButton* b = make(1, storetest::kNow + 3);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getRemainTimeLabel()->getString(), remain(3));
    TestDriver::advance(1.01f);
    EXPECT_EQ(b->getRemainTimeLabel()->getString(), remain(2));
    // Called by hand with more than is left: 2 - 10 would be -8, but the time stops at 0 and the
    // time-out stamp follows at once.
    b->remainTimeStep(10);
    EXPECT_FLOAT_EQ(b->getRemainTime(), 0);
    EXPECT_EQ(b->getRemainTimeLabel()->getString(), remain(0));
    EXPECT_NE(stampFile(b).find("mark_x.png"), std::string::npos);
    // Restarting a countdown replaces the running one.
    FranChiseStoreOrderButton* other = make(1, storetest::kNow + 100, 2);
    other->startRemainTime(5);
    // Two steps take 5 down to 3; a first countdown still running would take off more. The post-it
    // stamped above leaves during this advance, so it must not be read afterwards.
    TestDriver::advance(2.01f);
    EXPECT_EQ(other->getRemainTimeLabel()->getString(), remain(3));
}

TEST_F(FranChiseStoreOrderButtonTest, EachEndStampsAndLeavesAfterSevenTenthsOfASecond) {
    const struct {
        const char* name;
        void (FranChiseStoreOrderButton::*end)();
        const char* stamp;
        bool complete;
    } cases[] = {{"okOrder", &FranChiseStoreOrderButton::okOrder, "mark_o.png", true},
                 {"okOrderAnother", &FranChiseStoreOrderButton::okOrderAnother, "mark_o_other.png", true},
                 {"cancelOrder", &FranChiseStoreOrderButton::cancelOrder, "mark_x.png", false}};
    // With stock the check mark starts out visible, so finding it hidden later is the work of the
    // end call.
    stock(101, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FranChiseStoreOrderButton* b = make(1, storetest::kNow + 600);
        ASSERT_NE(b, nullptr);
        // The post-it removes itself from the scene, and its parent and position are read after
        // that.
        b->retain();
        (b->*c.end)();
        EXPECT_EQ(b->isComplete(), c.complete);
        const std::string file = stampFile(b);
        // Compares the bare file name. Without a slash, rfind gives npos and adding 1 wraps to 0,
        // so the whole string is compared.
        EXPECT_EQ(file.substr(file.rfind('/') + 1), c.stamp);
        EXPECT_FALSE(b->getCheckMark()->isVisible());
        EXPECT_FALSE(b->getFoodNameBalloon()->isVisible());
        const float y = b->getPositionY();
        // At 0.6 seconds it is still falling; at 0.75 it has gone, 500 units lower.
        TestDriver::advance(0.6f);
        EXPECT_NE(b->getParent(), nullptr);
        EXPECT_LT(b->getPositionY(), y);
        TestDriver::advance(0.15f);
        EXPECT_EQ(b->getParent(), nullptr);
        EXPECT_NEAR(b->getPositionY(), y - 500, 1);
        b->release();
    }
}

TEST_F(FranChiseStoreOrderButtonTest, MarkingTwiceKeepsTheFirstStamp) {
    stock(101, 1);
    FranChiseStoreOrderButton* b = make(1, storetest::kNow + 600);
    ASSERT_NE(b, nullptr);
    b->okOrder();
    engine::Sprite* first = b->getStamp();
    // A second stamp would show either as another pointer or as an extra child.
    const size_t children = b->getChildrenCount();
    b->cancelOrder();
    b->okOrderAnother();
    EXPECT_EQ(b->getStamp(), first);
    EXPECT_EQ(b->getChildrenCount(), children);
    EXPECT_TRUE(b->isComplete());
    EXPECT_TRUE(b->isMarked());
}

TEST_F(FranChiseStoreOrderButtonTest, TouchesGoToTheTarget) {
    FranChiseStoreOrderButton* b = make(1, storetest::kNow + 600);
    ASSERT_NE(b, nullptr);
    const engine::Vec2 inside = b->convertToWorldSpace(engine::Vec2(60, 60));
    TestDriver::touchDown(0, inside);
    TestDriver::touchMove(0, engine::Vec2(5, 5));
    // A second move outside adds no further DRAG_OUTSIDE, and the release outside reports nothing,
    // so the first gesture yields two events and the tap the other two.
    TestDriver::touchMove(0, engine::Vec2(6, 6));
    TestDriver::touchUp(0, engine::Vec2(6, 6));
    TestDriver::tap(inside);
    const std::vector<int> expected = {
        static_cast<int>(EventType::TOUCH_DOWN), static_cast<int>(EventType::DRAG_OUTSIDE),
        static_cast<int>(EventType::TOUCH_DOWN), static_cast<int>(EventType::TOUCH_UP_INSIDE)};
    EXPECT_EQ(target.events, expected);
    b->showOrderName();
    EXPECT_TRUE(b->getFoodNameBalloon()->isVisible());
    b->hideOrderName();
    EXPECT_FALSE(b->getFoodNameBalloon()->isVisible());
}

}  // namespace
