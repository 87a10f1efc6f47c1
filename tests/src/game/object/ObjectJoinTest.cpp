// The shop objects with the real balloons, employees and store: no hooks set, so
// every node is made by its own class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "../character/WalkerTestSupport.h"
#include "KindsTestSupport.h"
#include "base/ui/ArmatureEx.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"
#include "game/area/StoreArea.h"
#include "game/character/Character.h"
#include "game/character/Guest.h"
#include "game/object/FixedObjectBuilding.h"
#include "game/object/FixedObjectChair.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectSellStand.h"
#include "game/ui/balloon/KeepBalloons.h"
#include "game/ui/balloon/ObjectBalloons.h"

using engine::Node;
using engine::TestDriver;
using engine::Vec2;

namespace {

// Gives the cook case its production window, 100 seconds before this second to 200 after it.
constexpr int64_t kNow = 1700000000;

// The numbers matter to the cases below: 7 is the chef passed to setProduce, and 101 the character
// Guest::create is given. The reaction table has to exist but stays empty.
const char* const kCharacterSql = R"SQL(
CREATE TABLE t_character (no INTEGER PRIMARY KEY, name TEXT, type INTEGER, image_resource TEXT);
INSERT INTO t_character VALUES (0, 'seller', 1, 'character_anim/t_seller.ExportJson'),
  (7, 'chef', 1, 'character_anim/t_cook.ExportJson'), (101, 'guest', 3, 'character_anim/t_guest.ExportJson');
CREATE TABLE t_character_reaction (no INTEGER PRIMARY KEY, char_no INTEGER, state INTEGER, delay_time_sec INTEGER,
                                   word TEXT, sound_resource TEXT);
)SQL";

// Swaps the fixture's area for a fresh StoreArea once the character rows are in place, so guests,
// cooks and sellers are looked up from real rows.
class ObjectJoinTest : public kindstest::KindsTest {
protected:
    // The order matters: the base builds the scene and area first, and clearing the hooks after it
    // means none set there reaches a case. Characters, content and balloon frames come before the
    // new store is made.
    void SetUp() override {
        KindsTest::SetUp();
        objpeer::resetHooks();
        gametest::execDataSql(kCharacterSql);
        walkertest::writeContent();
        walkertest::addBalloonFrames();
        // Reloading the rows frees those the fixture's area holds: a new store on the same level.
        area->removeFromParent();
        // Gives up the fixture's own reference; removeFromParent dropped the scene's. The new area
        // is retained in turn, so `area` holds one reference of its own again, as it did before.
        area->release();
        area = StoreArea::create(&recorder, 2, 1, 0, 0);
        ASSERT_NE(area, nullptr);
        area->retain();
        scene->addChild(area);
        TestDriver::step();
        // Forgets what the set-up logged, so a case that expects exactly one assert counts from
        // zero.
        engine::Journal::instance().clear("assert");
    }
    // The frame cache is a singleton that outlives the fixture, so the balloon frames are emptied
    // here or the next test would find them.
    void TearDown() override {
        KindsTest::TearDown();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
};

// Follows one balloon through three counts: 3, then 1234 on the same node with its thousands
// grouped as "1,234", then 2 with a sale booked on it.
TEST_F(ObjectJoinTest, AKeepShowsARealFoodBalloonAndCountsTheStoresSales) {
    auto* keep = makeAs<FixedObjectKeep>(kindstest::kKeep61);
    ASSERT_NE(keep, nullptr);
    place(keep, Vec2(5, 5), 1);
    keep->setFood(101, 3);
    auto* balloon = dynamic_cast<KeepFoodBalloon*>(keep->getFoodBalloon());
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(keep->getCurrBalloon(), balloon);
    EXPECT_EQ(balloon->getTag(), 13);
    EXPECT_EQ(balloon->getNumLabel()->getString(), "3");
    keep->setFood(101, 1234);
    EXPECT_EQ(keep->getFoodBalloon(), balloon);  // updated in place
    EXPECT_EQ(balloon->getNumLabel()->getString(), "1,234");

    // The store books a sale on the keep as it finds it among the placed objects.
    keep->setFood(101, 2);
    // Going up to FixedObject and down again by dynamic_cast tests the runtime type, which is all
    // the store has to go by when it walks its placed objects.
    auto* booking = dynamic_cast<FixedObjectKeep*>(static_cast<FixedObject*>(keep));
    ASSERT_NE(booking, nullptr);
    // A sale is three separate calls: the stock goes from 2 to 1, while the sold and tip counts
    // each go from 0 to 1. The label has to follow the stock without another setFood.
    booking->addFood(-1);
    booking->addSellFoodCount(1);
    booking->addSellTipCount(1);
    EXPECT_EQ(keep->getFoodCount(), 1);
    EXPECT_EQ(keep->getSellFoodCount(), 1);
    EXPECT_EQ(keep->getSellTipCount(), 1);
    // Fetched from the keep again, so the check holds even if the balloon was replaced since the
    // last setFood.
    EXPECT_EQ(static_cast<KeepFoodBalloon*>(keep->getFoodBalloon())->getNumLabel()->getString(), "1");
}

TEST_F(ObjectJoinTest, ACookStationHangsARealCookOnItsBone) {
    auto* cook = makeAs<FixedObjectCook>(kindstest::kCook);
    ASSERT_NE(cook, nullptr);
    place(cook, Vec2(5, 5), 1);
    // The window lasts 300 seconds, from kNow - 100 to kNow + 200. The 7 near the end is the
    // character number the employee reports below.
    cook->setProduce(2, kNow - 100, kNow + 200, 3, "u7", "", 3, 0, 0, "", 7, 0);
    auto* employee = dynamic_cast<CookEmployee*>(cook->getEmployeeNode());
    ASSERT_NE(employee, nullptr);
    EXPECT_EQ(cook->getEmployee(), employee);
    EXPECT_EQ(employee->getNo(), 7);
    EXPECT_EQ(employee->getAnimType(), 2);
    EXPECT_EQ(employee->getState(), 1);
    EXPECT_EQ(employee->getArea(), area);
    // Hanging on a bone makes the armature itself the parent. The cast only gives both sides of
    // the comparison the same pointer type.
    EXPECT_EQ(employee->getParent(), static_cast<Node*>(cook->getArmature()));
    // Exactly the end second, not one past it: the end counts as finished, and the cook is gone
    // within this call.
    cook->process(static_cast<long>(kNow + 200));
    EXPECT_EQ(cook->getEmployeeNode(), nullptr);
}

// Takes a seller through one whole sale: state 0 at rest, 1 when the guest arrives, back to 0
// after about three seconds, 3 on the order, and 0 once the guest is cleared.
TEST_F(ObjectJoinTest, TheStoreServesAGuestAtARealStandWithARealSeller) {
    auto* stand = makeAs<FixedObjectSellStand>(kindstest::kStand);
    ASSERT_NE(stand, nullptr);
    place(stand, Vec2(8, 4), 1);
    auto* seller = dynamic_cast<SellEmployee*>(stand->getEmployeeNode());
    ASSERT_NE(seller, nullptr);
    EXPECT_EQ(stand->getEmployee(), seller);
    EXPECT_EQ(seller->getArea(), area);

    // The area sees the stand as its sell stand: a guest arriving orders and the seller takes it.
    kindstest::FakeGuest* buyer = guest(0);
    // The fake guest does not walk, so its stand and state are set by hand to look as if it had
    // just arrived.
    buyer->stand = stand;
    buyer->state = 1;
    auto* asStand = dynamic_cast<FixedObjectSellStand*>(static_cast<FixedObject*>(stand));
    ASSERT_NE(asStand, nullptr);
    // Attaching only makes the guest an observer of the stand. It becomes the stand's guest when
    // the area hears that its state has ended.
    asStand->attachGuest(buyer);
    EXPECT_TRUE(stand->isGuestObserver());
    area->guestStateEnded(buyer);
    EXPECT_EQ(stand->getGuest(), buyer);
    EXPECT_EQ(buyer->direction, stand->getGuestDirection());
    EXPECT_EQ(seller->getState(), 1);
    // Long enough for the seller's state 1 to run out by itself; nothing else is called in
    // between.
    TestDriver::advance(3.1f);
    EXPECT_EQ(seller->getState(), 0);
    stand->orderGood();
    EXPECT_EQ(seller->getState(), 3);
    // Drops both the guest and the observer mark and puts the seller back to 0 at once, with no
    // time advanced.
    stand->clearGuest();
    EXPECT_EQ(stand->getGuest(), nullptr);
    EXPECT_FALSE(stand->isGuestObserver());
    EXPECT_EQ(seller->getState(), 0);
}

// A real guest on a real chair: the chair stops its mirroring while it sits, whatever way the
// chair turns, and lets it mirror again when it stands up.
TEST_F(ObjectJoinTest, ARealChairKeepsItsSeatedGuestUnmirroredUntilItStandsUp) {
    // Placed in direction 3, the direction the guest walks in below, so sitting down leaves the
    // guest's direction alone and only the mirroring changes.
    auto* chair = makeAs<FixedObjectChair>(kindstest::kChair);
    ASSERT_NE(chair, nullptr);
    place(chair, Vec2(6, 6), 3);
    Guest* g = Guest::create(area, 101);
    ASSERT_NE(g, nullptr);
    // The guest has no parent before it sits and none after removeGuest, so the test keeps a
    // reference of its own until the release at the end.
    g->retain();
    g->setArea(area);
    g->setState(2);
    g->setDirection(3);
    // A precondition: if the guest were not mirrored before sitting, a scale of 1 on the chair
    // would prove nothing.
    ASSERT_FLOAT_EQ(g->getArmature()->getScaleX(), -1) << "walking down-right, mirrored";

    // Seated before state 9 is set, so the flip is already ignored when the eating animation is
    // chosen.
    chair->addGuest(g);
    g->setState(9);
    EXPECT_TRUE(g->getIsAnimFlipIgnored());
    EXPECT_EQ(g->getParent(), chair->getGuestHolder());
    EXPECT_EQ(g->getDirection(), 3);
    EXPECT_EQ(g->getAnimName(), "table_eat");
    EXPECT_FLOAT_EQ(g->getArmature()->getScaleX(), 1);
    chair->setDirection(2);  // the guest turns with its chair, still unmirrored
    EXPECT_EQ(g->getDirection(), 2);
    EXPECT_EQ(g->getAnimName(), "table_eat_rb");
    EXPECT_FLOAT_EQ(g->getArmature()->getScaleX(), 1);

    // Clears the flag and detaches the guest. The scale is checked only after the next setState,
    // which picks a walking animation and mirrors it again.
    chair->removeGuest();
    EXPECT_FALSE(g->getIsAnimFlipIgnored());
    EXPECT_EQ(g->getParent(), nullptr);
    g->setState(5);
    EXPECT_EQ(g->getAnimName(), "move_rb");
    EXPECT_FLOAT_EQ(g->getArmature()->getScaleX(), -1) << "mirrored again, facing up-left";
    g->release();
}

TEST_F(ObjectJoinTest, StateTagsMakeTheirOwnBalloonClasses) {
    // dynamic_cast needs its type at compile time, so each case carries its own check; lambdas
    // without captures convert to the plain function pointer.
    struct Case {
        objpeer::BalloonOrder order;
        bool (*is)(Node*);
    };
    // The first number of an order is the balloon's tag, and the rest depend on the kind: {13,
    // 101, 5} is the keep's food balloon for food 101 with a count of 5.
    const Case cases[] = {
        {{1, 1, 4, 2}, [](Node* n) { return dynamic_cast<MaterialBalloon*>(n) != nullptr; }},
        {{6}, [](Node* n) { return dynamic_cast<CookReadyBalloon*>(n) != nullptr; }},
        {{7, 101, 9}, [](Node* n) { return dynamic_cast<CookCompleteBalloon*>(n) != nullptr; }},
        {{9}, [](Node* n) { return dynamic_cast<AlbaEnableBalloonEach*>(n) != nullptr; }},
        {{13, 101, 5}, [](Node* n) { return dynamic_cast<KeepFoodBalloon*>(n) != nullptr; }},
        {{14}, [](Node* n) { return dynamic_cast<KeepIncomeBalloon*>(n) != nullptr; }},
        {{19}, [](Node* n) { return dynamic_cast<PromoTouchRewardBalloonAlba*>(n) != nullptr; }},
        {{22}, [](Node* n) { return dynamic_cast<TimeOverBalloon*>(n) != nullptr; }},
    };
    for (const Case& c : cases) {
        Node* balloon = objpeer::makeBalloon(c.order);
        // A missing balloon fails here with its tag in the message instead of ending the loop, so
        // the other tags are still tried.
        EXPECT_TRUE(balloon && c.is(balloon)) << "tag " << c.order.tag;
    }
    // Counts follow on the counted balloons.
    auto* material = dynamic_cast<MaterialBalloon*>(objpeer::makeBalloon({2, 1, 4, 0}));
    ASSERT_NE(material, nullptr);
    // Updates the node made with a count of 4 and a bonus of 0: 1500 is written as "1,500" and the
    // bonus of 3 as "+3".
    objpeer::updateBalloon(material, {2, 1, 1500, 3});
    EXPECT_EQ(material->getNumLabel()->getString(), "1,500");
    EXPECT_EQ(material->getBonusLabel()->getString(), "+3");
    // A tag whose balloon needs more than a order makes none, logged.
    EXPECT_EQ(objpeer::makeBalloon({16}), nullptr);
    // Exactly one entry: the orders made earlier in this test must not have logged the same
    // message.
    EXPECT_EQ(asserts("makeBalloon: no balloon for this tag"), 1);
}

}  // namespace
