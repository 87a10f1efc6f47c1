// Cook stations, keeps and material fields on a store: outputs and prices, part-timer and help
// states, employees, sell warnings, completion toasts, food pictures and balloons.
#include <gtest/gtest.h>

#include "../GameTestSupport.h"
#include "KindsTestSupport.h"
#include "base/ui/ArmatureEx.h"
#include "base/util/Edition.h"
#include "engine/2d/MenuItem.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "game/area/StoreArea.h"
#include "game/manager/AlbaManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/HelpManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/SellWarningPopupLayer.h"
#include "game/user/BuddyUser.h"
#include "platform/ToastManager.h"

using namespace engine;
using kindstest::KindsTest;

namespace {

// Run times in these tests are written as offsets from this second, so the time left can be read
// off directly: kNow + 600 is a whole run still to go.
const int64_t kNow = 1700000000;

// A kind whose edit-menu choices, once let through, are recorded instead of handled.
template <class Base>
class Recording : public Base {
public:
    // Not owned, and used without a null check: it must be set before a menu choice gets through,
    // and the vector must outlive the object.
    std::vector<std::string>* log = nullptr;

protected:
    // Does not call the base version, so the sale or move itself does not happen; an entry in the
    // log proves only that the choice was let through.
    void passMenuOn(Node* sender) override { log->push_back("menu " + std::to_string(sender->getTag())); }
};

class CookTest : public KindsTest {
protected:
    // Game type 1 is the own shop, 2 a visit. The helper returns a value, so it cannot use ASSERT
    // and may return null; callers check the pointer again before using it.
    FixedObjectCook* cook(int gameType = 1, int no = kindstest::kCook) {
        auto* c = makeAs<FixedObjectCook>(no, gameType);
        EXPECT_NE(c, nullptr);
        return c;
    }
    // Cooking from `start` to `end` with a part-timer state and nobody named.
    static void cooking(FixedObjectCook* c, int64_t start, int64_t end, int albaState = 1,
                        int employeeNo = 0) {
        // The user "u7" goes in only from state 2 on, since an idle or open station has no
        // part-timer yet. An employee number other than 0 asks for a cook character.
        c->setProduce(2, start, end, albaState, albaState >= 2 ? "u7" : "", "", 3, 0, 0, "", employeeNo, 0);
    }
};

// Expected output and ruby price when `remain` seconds of a 600 s run are left.
struct CookPriceCase {
    int64_t remain;
    int output, ruby;
};

// Output is the finished share rounded down: with 90 s left, 510 of 600 s give 8.5, so 8; with 301
// s left, 4.98 gives 4. The prices fit one ruby per started 300 s: 90 s cost 1, 301 s already cost
// 2, and 600 s still cost 2.
TEST_F(CookTest, OutputsAndInstantPriceFollowTheClock) {
    FixedObjectCook* c = cook();
    ASSERT_NE(c, nullptr);
    const CookPriceCase cases[] = {{90, 8, 1}, {301, 4, 2}, {600, 0, 2}};
    for (const CookPriceCase& k : cases) {
        // A 600 s recipe of output 10, started so that `remain` seconds are left.
        cooking(c, kNow - (600 - k.remain), kNow + k.remain);
        EXPECT_EQ(c->getState(), 2);
        EXPECT_EQ(c->getOutputCount(), k.output) << k.remain << " s left";
        EXPECT_EQ(c->getInstantlyCompleteCostRuby(), k.ruby) << k.remain << " s left";
        // The percentage follows the whole outputs, not the clock: with 90 s left it is 80,
        // although 85 % of the time has passed.
        EXPECT_EQ(c->getCompletePercent(), k.output * 10);
    }
    // Nothing left: done at once, the whole output, nothing to pay.
    cooking(c, kNow - 600, kNow);
    // An end time equal to the present already counts as over; setProduce() itself moves the
    // station to state 3, without a process() call.
    EXPECT_EQ(c->getState(), 3);
    EXPECT_EQ(c->getOutputCount(), 10);
    EXPECT_EQ(c->getInstantlyCompleteCostRuby(), 0);
    EXPECT_EQ(c->getTotalOutputCount(), 10);
    EXPECT_EQ(c->getBonusOutputCount(), 0);
    EXPECT_EQ(c->getFoodNo(), 101);
}

// Both stations get the same state, so the game type alone decides whether the idle balloon (tag
// 6) appears. In the own shop it goes away while cooking, and tag 7 takes its place once the food
// is done.
TEST_F(CookTest, BalloonsByStateInTheOwnShopOnly) {
    FixedObjectCook* own = cook(1, kindstest::kCookNoAlba);
    FixedObjectCook* visit = cook(2, kindstest::kCookNoAlba);
    ASSERT_TRUE(own && visit);
    place(own, Vec2(5, 5), 1);
    place(visit, Vec2(8, 5), 1);
    own->setState(1);
    visit->setState(1);
    EXPECT_EQ(shownTag(own), 6);
    EXPECT_EQ(shownTag(visit), 0);
    own->startProduce(kNow, kNow + 600);
    EXPECT_EQ(own->getState(), 2);
    EXPECT_TRUE(tags(own).empty());
    // The frame the run ends the station is done with its food in the balloon.
    TestDriver::advance(1.0f);
    // process() is handed the time, so the run can end here although it was started for 600 s.
    own->process(static_cast<long>(kNow + 600));
    EXPECT_EQ(own->getState(), 3);
    EXPECT_EQ(shownTag(own), 7);
    ASSERT_FALSE(balloons.empty());
    EXPECT_EQ(balloons.back().order.no, 101);
    EXPECT_EQ(balloons.back().order.count, 10);
    // Clears the end time too, and brings the idle balloon back without a separate call.
    own->resetProduce();
    EXPECT_EQ(own->getState(), 1);
    EXPECT_EQ(own->getProduceEndTime(), 0);
    EXPECT_EQ(shownTag(own), 6);
}

// Part-timer state after each step, from a station made from server data.
struct AlbaStep {
    const char* what;
    void (*step)(FixedObjectCook*);
    int objectState, albaState;
};

// The same call can lead to different states: a rejection reopens the post (1) while food is still
// cooking, but leaves it closed (0) once the food is done. Switching hiring off turns an open post
// into 6 and back into 1 when switched on, while an idle station stays at 0.
TEST_F(CookTest, PartTimerStatesAsATransitionTable) {
    FixedObjectCook* c = cook();
    ASSERT_NE(c, nullptr);
    const AlbaStep steps[] = {
        {"idle from server", [](FixedObjectCook* s) { s->setProduce(1, 0, 0, 0, "", "", 0, 0, 0, "", 0, 0); },
         1, 0},
        {"starts cooking", [](FixedObjectCook* s) { s->startProduce(kNow, kNow + 600); }, 2, 1},
        {"hiring impossible", [](FixedObjectCook*) { AlbaManager::getInstance()->setRequestEnable(false); },
         2, 6},
        {"hiring possible", [](FixedObjectCook*) { AlbaManager::getInstance()->setRequestEnable(true); }, 2,
         1},
        {"buddy asks", [](FixedObjectCook* s) { s->albaRequest("u7", "Kim"); }, 2, 2},
        {"rejected while cooking", [](FixedObjectCook* s) { s->albaReject(); }, 2, 1},
        {"asks again", [](FixedObjectCook* s) { s->albaRequest("u7", "Kim"); }, 2, 2},
        {"starts working", [](FixedObjectCook* s) { s->albaStart(kNow, kNow + 300); }, 2, 3},
        {"done by force", [](FixedObjectCook* s) { s->produceCompleteForced(); }, 3, 4},
        {"rejected while done", [](FixedObjectCook* s) { s->albaReject(); }, 3, 0},
        {"harvested", [](FixedObjectCook* s) { s->resetProduce(); }, 1, 0},
        {"hiring impossible while idle",
         [](FixedObjectCook*) { AlbaManager::getInstance()->setRequestEnable(false); }, 1, 0},
    };
    // The steps build on one another on a single station, so their order matters; a step moved or
    // removed changes what the later ones start from.
    for (const AlbaStep& s : steps) {
        s.step(c);
        EXPECT_EQ(c->getState(), s.objectState) << s.what;
        EXPECT_EQ(c->getAlbaState(), s.albaState) << s.what;
    }
    // The harvest has dropped the part-timer, so no user is left over from the earlier requests.
    EXPECT_FALSE(c->isAlbaUser());
}

// On a station with part-timers, starting to cook sets the part-timer state to 1. Here the 2 set
// by hand must survive, which shows that the object state does not touch it.
TEST_F(CookTest, WithoutPartTimersTheObjectStateLeavesThePartTimerAlone) {
    FixedObjectCook* c = cook(1, kindstest::kCookNoAlba);
    ASSERT_NE(c, nullptr);
    c->setAlbaState(2);
    c->startProduce(kNow, kNow + 600);
    EXPECT_EQ(c->getAlbaState(), 2);
}

// State 3 with employee 7 puts a cook on the station's armature along with a work effect. When the
// run ends the state becomes 4, the cook is removed, and a different effect hangs on the station
// itself.
TEST_F(CookTest, FinishingWithAPartTimerAtWorkSendsTheCookAway) {
    FixedObjectCook* c = cook();
    ASSERT_NE(c, nullptr);
    place(c, Vec2(5, 5), 1);
    cooking(c, kNow - 100, kNow + 200, 3, 7);
    // Exactly one cook was asked for, so a second request during setup would also fail here.
    ASSERT_EQ(employees, std::vector<std::string>{"cook 7 2 0"});
    ASSERT_NE(c->getEmployeeNode(), nullptr);
    EXPECT_EQ(c->getEmployeeNode()->getParent(), static_cast<Node*>(c->getArmature()));
    EXPECT_FLOAT_EQ(c->getEmployeeNode()->getPositionX(), -30);
    EXPECT_EQ(employeeStates.back(), "1");
    Node* workEffect = c->getAlbaEffect();
    EXPECT_NE(workEffect, nullptr);

    c->process(static_cast<long>(kNow + 200));
    EXPECT_EQ(c->getState(), 3);
    EXPECT_EQ(c->getAlbaState(), 4);
    EXPECT_EQ(c->getEmployeeNode(), nullptr);
    ASSERT_NE(c->getAlbaEffect(), nullptr);
    EXPECT_NE(c->getAlbaEffect(), workEffect);
    EXPECT_EQ(c->getAlbaEffect()->getParent(), c);
}

// A cook that cannot be made costs only the picture: the part-timer state still becomes 3, the
// node stays null and a single assertion is logged.
TEST_F(CookTest, AFailedCookCharacterIsLoggedAndTheStationGoesOn) {
    FixedObjectCook* c = cook();
    ASSERT_NE(c, nullptr);
    failEmployees = true;
    cooking(c, kNow, kNow + 600, 3, 7);
    EXPECT_EQ(c->getAlbaState(), 3);
    EXPECT_EQ(c->getEmployeeNode(), nullptr);
    EXPECT_EQ(asserts("setAlbaState"), 1);
}

// An update with the same values must not rebuild anything, or balloon and cook would be remade
// each time the data arrives. A new user id alone is enough to replace both.
TEST_F(CookTest, UnchangedPartTimerUpdateKeepsBalloonAndCook) {
    FixedObjectCook* c = cook(2);
    ASSERT_NE(c, nullptr);
    cooking(c, kNow, kNow + 600, 3, 7);
    Node* employee = c->getEmployeeNode();
    ASSERT_NE(employee, nullptr);
    ASSERT_EQ(shownTag(c), 12);
    const size_t made = balloons.size();
    // Repeats the part-timer values that cooking() passed, down to the empty name; any difference
    // would make this a real change.
    c->updateAlba(3, "u7", "", 3, 0, 0, "", 7, 0);
    EXPECT_EQ(c->getEmployeeNode(), employee);
    EXPECT_EQ(balloons.size(), made);
    c->updateAlba(3, "u8", "Lee", 3, 0, 0, "", 7, 0);
    EXPECT_NE(c->getEmployeeNode(), employee);
    EXPECT_EQ(balloons.size(), made + 1);
    EXPECT_EQ(balloons.back().order.userId, "u8");
}

// Only the manager's switch is touched after setProduce(), so the station has to react to it by
// itself: 6 without a balloon when off, 1 with tag 10 when on.
TEST_F(CookTest, OpenStationInAVisitShowsItsHiringBalloon) {
    BuddyUser::getInstance()->setRelationType(1);
    AlbaManager::getInstance()->setRequestEnable(true);
    FixedObjectCook* c = cook(2);
    ASSERT_NE(c, nullptr);
    c->setProduce(2, kNow, kNow + 600, 1, "", "", 0, 0, 2, "buddy9", 0, 0);
    EXPECT_EQ(shownTag(c), 10);
    EXPECT_EQ(balloons.back().order.userId, "buddy9");
    AlbaManager::getInstance()->setRequestEnable(false);
    EXPECT_EQ(c->getAlbaState(), 6);
    EXPECT_EQ(shownTag(c), 0);
    AlbaManager::getInstance()->setRequestEnable(true);
    EXPECT_EQ(c->getAlbaState(), 1);
    EXPECT_EQ(shownTag(c), 10);
}

// Whether the cook is visible is worked out again on each turn. The keep blocks only the tile used
// when facing 3, so turning to 1 shows the cook again, while facing 0 hides it.
TEST_F(CookTest, CookCharacterShowsOnlyWhereItsTileIsFree) {
    FixedObjectCook* c = cook();
    ASSERT_NE(c, nullptr);
    place(c, Vec2(5, 5), 1);
    cooking(c, kNow, kNow + 600, 3, 7);
    ASSERT_NE(c->getEmployeeNode(), nullptr);
    EXPECT_TRUE(c->isEmployeePlaceEnabled());
    EXPECT_TRUE(c->getEmployeeNode()->isVisible());
    // Facing 3 the cook stands on (6, 5): a keep there hides it.
    FixedObject* keep = make(kindstest::kKeep63);
    place(keep, Vec2(6, 5), 1);
    c->setDirection(3);
    EXPECT_FALSE(c->isEmployeePlaceEnabled());
    EXPECT_FALSE(c->getEmployeeNode()->isVisible());
    c->setDirection(1);
    EXPECT_TRUE(c->getEmployeeNode()->isVisible());
    c->setDirection(0);
    EXPECT_FALSE(c->getEmployeeNode()->isVisible());
}

// Night silences the toast only when night mode is on and the hour lies in the night range; with
// the push setting off no toast comes at all.
TEST_F(CookTest, CompletionToastUnlessItIsAQuietNight) {
    struct Case {
        bool push, nightMode, nightNow;
        int toasts;
    };
    const Case cases[] = {
        {true, false, false, 1}, {true, true, false, 1}, {true, true, true, 0}, {false, false, false, 0}};
    for (const Case& k : cases) {
        // A toast from the previous case may still be on the scene, so only a node different from
        // this one counts as new.
        Node* before = scene->getChildByTag(ToastManager::kToastTag);
        ConfigManager::getInstance()->setPushFoodComplete(k.push);
        ConfigManager::getInstance()->setNightMode(k.nightMode);
        // Night all day, or never.
        UserDefault::getInstance()->setIntegerForKey("gm_conf_nightmode_shour", 0);
        // From 0 to 24 covers every hour and from 0 to 0 none, which keeps the result independent
        // of the hour the test runs at.
        UserDefault::getInstance()->setIntegerForKey("gm_conf_nightmode_ehour", k.nightNow ? 24 : 0);
        FixedObjectCook* c = cook(2);
        ASSERT_NE(c, nullptr);
        // One second is left on purpose: a run already over would be done on load, and process()
        // would have no finish to announce.
        cooking(c, kNow - 599, kNow + 1);
        c->process(static_cast<long>(kNow + 1));
        EXPECT_EQ(c->getState(), 3);
        Node* after = scene->getChildByTag(ToastManager::kToastTag);
        EXPECT_EQ(after && after != before ? 1 : 0, k.toasts)
            << "push " << k.push << " night mode " << k.nightMode << " at night " << k.nightNow;
    }
}

// The edit menu's sell (7) and another item (3) on a cooking station.
class CookSellTest : public CookTest {
protected:
    MenuItem* item(int tag) {
        // The item needs no callback of its own, because the tests hand it straight to
        // menuCallback(), which reads its tag.
        MenuItem* i = MenuItem::create(nullptr);
        i->setTag(tag);
        return i;
    }
    // Counts direct children of the scene only. Popups opened earlier in a test can still be among
    // them, so later checks compare with a count taken just before.
    int popups() {
        int n = 0;
        for (Node* child : scene->getChildren()) n += dynamic_cast<BasePopupLayer*>(child) ? 1 : 0;
        return n;
    }
    // The popup furthest back in the child list, or null if there is none.
    BasePopupLayer* lastPopup() {
        BasePopupLayer* last = nullptr;
        for (Node* child : scene->getChildren())
            if (auto* p = dynamic_cast<BasePopupLayer*>(child)) last = p;
        return last;
    }
    template <class T>
    T* recording(int no) {
        // Made directly as the recording type, because the factory would return the plain one. The
        // log is set before the object is handed out, and the extra reference is the fixture's,
        // kept in `held`.
        auto* o = FixedObject::make<Recording<T>>(no, 1, false, 0);
        EXPECT_NE(o, nullptr);
        if (!o) return nullptr;
        o->log = &passed;
        o->retain();
        held.push_back(o);
        return o;
    }
    std::vector<std::string> menuCalls() const { return passed; }
    // Filled by the recording objects through their log pointer; a test clears it between parts so
    // that each part sees only its own choices.
    std::vector<std::string> passed;
};

// A cooking station asks before it is sold, and the choice goes on only after a yes. If the
// warning cannot be built the choice is dropped, so food is never lost without a question the
// player has not muted.
TEST_F(CookSellTest, MutedWarningSellsAtOnceAndMissingWarningSellsNothing) {
    FixedObjectCook* c = recording<FixedObjectCook>(kindstest::kCookNoAlba);
    ASSERT_NE(c, nullptr);
    place(c, Vec2(5, 5), 1);
    c->startProduce(kNow, kNow + 600);

    // Not muted: the warning asks, nothing sold yet; yes sells.
    c->menuCallback(item(7));
    EXPECT_EQ(popups(), 1);
    EXPECT_TRUE(menuCalls().empty());
    ASSERT_NE(lastPopup(), nullptr);
    // This is the yes answer; the choice then goes on with its original tag.
    lastPopup()->menuCallback2(nullptr);
    EXPECT_EQ(menuCalls(), std::vector<std::string>{"menu 7"});

    // Muted: sold at once.
    passed.clear();
    // Key 2 mutes the station's warning; keeps use key 3.
    ConfigManager::getInstance()->setNotSeeAgain(2, true);
    c->menuCallback(item(8));
    EXPECT_EQ(menuCalls(), std::vector<std::string>{"menu 8"});

    // Not muted but the warning cannot be built (no row): nothing sold.
    passed.clear();
    ConfigManager::getInstance()->setNotSeeAgain(2, false);
    gametest::execDataSql("DELETE FROM t_popup WHERE no = 5507;");
    const int before = popups();
    c->menuCallback(item(7));
    EXPECT_EQ(popups(), before);
    EXPECT_TRUE(menuCalls().empty());

    // Other items pass straight through.
    c->menuCallback(item(3));
    EXPECT_EQ(menuCalls(), std::vector<std::string>{"menu 3"});
}

// Muting covers only the player's own food: with a part-timer at work the question comes up in
// spite of it, and the sale still waits for the yes.
TEST_F(CookSellTest, MutedWarningStillAsksWhileAPartTimerWorks) {
    FixedObjectCook* c = recording<FixedObjectCook>(kindstest::kCook);
    ASSERT_NE(c, nullptr);
    place(c, Vec2(5, 5), 1);
    cooking(c, kNow, kNow + 600, 3, 7);
    ConfigManager::getInstance()->setNotSeeAgain(2, true);
    c->menuCallback(item(7));
    EXPECT_TRUE(menuCalls().empty());
    ASSERT_EQ(popups(), 1);
    lastPopup()->menuCallback2(nullptr);
    EXPECT_EQ(menuCalls(), std::vector<std::string>{"menu 7"});
}

// In state 1 there is no food to lose, so no popup appears even though nothing is muted.
TEST_F(CookSellTest, IdleStationSellsWithoutAsking) {
    FixedObjectCook* c = recording<FixedObjectCook>(kindstest::kCookNoAlba);
    ASSERT_NE(c, nullptr);
    place(c, Vec2(5, 5), 1);
    c->setState(1);
    c->menuCallback(item(9));
    EXPECT_EQ(popups(), 0);
    EXPECT_EQ(menuCalls(), std::vector<std::string>{"menu 9"});
}

TEST_F(CookSellTest, AChoiceLetThroughReachesTheArea) {
    auto* c = makeAs<FixedObjectCook>(kindstest::kCookNoAlba);
    // The real class, not the recording one, so that the choice travels through the area to its
    // delegate.
    ASSERT_NE(c, nullptr);
    place(c, Vec2(5, 5), 1);
    c->setState(1);
    // Drops the calls made while the station was placed, since the whole list is compared below.
    recorder.calls.clear();
    c->menuCallback(item(9));  // idle: no warning; store all without a text goes on at once
    c->menuCallback(item(4));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"menu 9", "menu 4"}));
}

// ---- keeps ----

class KeepTest : public CookSellTest {
protected:
    // The default is the type 61 keep in the own shop; kKeep63 gives the one that shows a single
    // food picture.
    FixedObjectKeep* keep(int no = kindstest::kKeep61, int gameType = 1) {
        auto* k = makeAs<FixedObjectKeep>(no, gameType);
        EXPECT_NE(k, nullptr);
        return k;
    }
};

// Pictures and balloon belong to a food number, not to an amount: a new count changes the existing
// nodes, while a new food number replaces them. An empty keep still has its pictures, marked as
// empty.
TEST_F(KeepTest, FoodPicturesAndStockBalloon) {
    FixedObjectKeep* k = keep();
    ASSERT_NE(k, nullptr);
    place(k, Vec2(5, 5), 1);
    k->setFood(101, 0);
    ASSERT_NE(k->getKeepFood(0), nullptr);
    ASSERT_NE(k->getKeepFood(1), nullptr);  // type 61 shows two
    EXPECT_TRUE(k->getKeepFood(0)->isEmpty());
    EXPECT_FLOAT_EQ(k->getKeepFood(0)->getPositionX(), -10);
    EXPECT_FLOAT_EQ(k->getKeepFood(1)->getPositionX(), 10);
    EXPECT_EQ(shownTag(k), 13);
    Node* balloon = k->getFoodBalloon();
    KeepFood* picture = k->getKeepFood(0);

    // A new count updates in place.
    k->setFood(101, 12);
    EXPECT_EQ(k->getKeepFood(0), picture);
    EXPECT_FALSE(picture->isEmpty());
    EXPECT_EQ(k->getFoodBalloon(), balloon);
    EXPECT_EQ(balloons.back().order.count, 12);
    // A new food replaces pictures and balloon.
    k->setFood(105, 3);
    EXPECT_NE(k->getKeepFood(0), picture);
    EXPECT_NE(k->getFoodBalloon(), balloon);
    EXPECT_EQ(balloons.back().order.no, 105);
    // Removed: nothing left, the counts stay.
    k->setSellFoodCount(4);
    k->removeFood();
    EXPECT_EQ(k->getKeepFood(0), nullptr);
    EXPECT_EQ(k->getFoodBalloon(), nullptr);
    EXPECT_EQ(k->getSellFoodCount(), 4);
    // Four are still counted as sold, but without a food there is no price to multiply by, so the
    // gold is 0.
    EXPECT_EQ(k->getSellFoodRewardGold(), 0);

    FixedObjectKeep* other = keep(kindstest::kKeep63);
    ASSERT_NE(other, nullptr);
    other->setFood(105, 2);
    EXPECT_NE(other->getKeepFood(0), nullptr);
    EXPECT_EQ(other->getKeepFood(1), nullptr);
}

// The income balloon appears once enough is sold, 10 in one edition and 50 in the other, or once
// the food has run out. It covers the food balloon, which returns when the income balloon ends.
TEST_F(KeepTest, IncomeBalloonFromTheThresholdOrASellOut) {
    struct Case {
        int edition;
        int threshold;
    };
    for (const Case& e : {Case{edition::Korea, 10}, Case{edition::Global, 50}}) {
        edition::set(e.edition);
        FixedObjectKeep* k = keep();
        ASSERT_NE(k, nullptr);
        // Keeps from earlier rounds stay on the store, so the edition number moves each one to a
        // tile of its own.
        place(k, Vec2(5 + e.edition, 5), 1);
        // Plenty of food is left, so a sell-out cannot raise the balloon and only the threshold is
        // tested.
        k->setFood(101, 20);
        k->setSellFoodCount(e.threshold - 1);
        EXPECT_EQ(k->getIncomeBalloon(), nullptr) << e.threshold;
        k->addSellFoodCount(1);
        EXPECT_NE(k->getIncomeBalloon(), nullptr) << e.threshold;
        EXPECT_EQ(shownTag(k), 14);
        k->endIncomeBalloonForce();
        EXPECT_EQ(k->getIncomeBalloon(), nullptr);
        EXPECT_EQ(shownTag(k), 13);
    }
    // Sold out: shown with no sale at all.
    FixedObjectKeep* k = keep();
    k->setFood(101, 0);
    k->setSellFoodCount(0);
    EXPECT_NE(k->getIncomeBalloon(), nullptr);
    // Forced only with something sold.
    k->endIncomeBalloonForce();
    k->startIncomeBalloonForce();
    EXPECT_EQ(k->getIncomeBalloon(), nullptr);
    // Never outside the own shop.
    FixedObjectKeep* visited = keep(kindstest::kKeep61, 2);
    visited->setFood(101, 0);
    // Sixty is above both thresholds and the keep is empty as well, so the visit is the only
    // reason left for showing nothing.
    visited->setSellFoodCount(60);
    EXPECT_EQ(visited->getIncomeBalloon(), nullptr);
    EXPECT_EQ(visited->getFoodBalloon(), nullptr);
}

// The remaining time is the stock times the area's guest interval, cut to whole seconds. One piece
// of food 101 brings 12 gold: 12 in stock are worth 144, and 3 sold are worth 36.
TEST_F(KeepTest, SaleTimePriceAndGold) {
    FixedObjectKeep* k = keep();
    ASSERT_NE(k, nullptr);
    // Without an area there is no guest interval: nothing to wait for.
    k->setFood(101, 12);
    EXPECT_EQ(k->getSellFoodRemainTimeSec(), 0);
    place(k, Vec2(5, 5), 1);
    const float interval = area->getGuestIntervalTime();
    EXPECT_EQ(k->getSellFoodRemainTimeSec(), static_cast<int>(12 * interval));
    EXPECT_EQ(k->getFoodRewardGold(), 12 * 12);
    k->setSellFoodCount(3);
    EXPECT_EQ(k->getSellFoodRewardGold(), 3 * 12);
    k->addFood(-1);
    EXPECT_EQ(k->getFoodCount(), 11);
    // Adding another food switches the number but keeps the stock: 11 + 2 = 13.
    k->addFood(105, 2);
    EXPECT_EQ(k->getFoodNo(), 105);
    EXPECT_EQ(k->getFoodCount(), 13);
}

// Waiting income is checked first and blocks the sale without offering it; only then does food
// still in the keep lead to a question, which key 3 can mute.
TEST_F(KeepTest, SellingAsksWhileFoodIsLeftAndRefusesWhileIncomeWaits) {
    FixedObjectKeep* k = recording<FixedObjectKeep>(kindstest::kKeep61);
    ASSERT_NE(k, nullptr);
    place(k, Vec2(5, 5), 1);
    k->setFood(101, 5);
    k->menuCallback(item(7));
    ASSERT_EQ(popups(), 1);
    EXPECT_TRUE(menuCalls().empty());
    lastPopup()->menuCallback2(nullptr);
    EXPECT_EQ(menuCalls(), std::vector<std::string>{"menu 7"});

    passed.clear();
    ConfigManager::getInstance()->setNotSeeAgain(3, true);
    k->menuCallback(item(8));
    EXPECT_EQ(menuCalls(), std::vector<std::string>{"menu 8"});

    passed.clear();
    ConfigManager::getInstance()->setNotSeeAgain(3, false);
    gametest::execDataSql("DELETE FROM t_popup WHERE no = 5509;");
    k->menuCallback(item(7));
    EXPECT_TRUE(menuCalls().empty());

    // Income waiting: only popup 5508.
    k->setSellFoodCount(10);
    ASSERT_NE(k->getIncomeBalloon(), nullptr);
    const int before = popups();
    k->menuCallback(item(9));
    EXPECT_EQ(popups(), before + 1);
    // The row of the other warning is already deleted, so this popup can come only from the income
    // check.
    EXPECT_EQ(lastPopup()->getPopupNo(), 5508);
    EXPECT_TRUE(menuCalls().empty());

    // An empty keep without income sells at once.
    k->endIncomeBalloonForce();
    k->setFood(101, 0);
    // A sold-out keep can show the income balloon without any sale, so it is ended again after
    // emptying; otherwise the income check could stop the sale.
    k->endIncomeBalloonForce();
    k->menuCallback(item(7));
    EXPECT_EQ(menuCalls(), std::vector<std::string>{"menu 7"});
}

// ---- material fields ----

class FieldTest : public KindsTest {
protected:
    // Fields come in one kind here, so only the game type varies: 1 for the own shop, 2 for a
    // visit.
    FixedObjectMaterial* field(int gameType = 1) {
        auto* f = makeAs<FixedObjectMaterial>(kindstest::kField, gameType);
        EXPECT_NE(f, nullptr);
        return f;
    }
};

// The second stage starts when less than half of the run is left: at 300 s exactly half remains
// and the field stays in stage 0, at 301 s only 299 s remain and it moves to 1. The main state
// stays 2 through both stages.
TEST_F(FieldTest, GrowsInTwoStagesThenFinishes) {
    FixedObjectMaterial* f = field();
    ASSERT_NE(f, nullptr);
    f->setProduce(2, kNow, kNow + 600, 0, "", "", 0, 0);
    EXPECT_EQ(f->getSubState(), 0);
    f->process(static_cast<long>(kNow + 300));
    EXPECT_EQ(f->getOutputCount(), 5);
    EXPECT_EQ(f->getSubState(), 0);  // 300 s left is not less than half
    f->process(static_cast<long>(kNow + 301));
    EXPECT_EQ(f->getSubState(), 1);
    EXPECT_EQ(f->getState(), 2);
    f->process(static_cast<long>(kNow + 600));
    EXPECT_EQ(f->getState(), 3);
    EXPECT_EQ(f->getOutputCount(), 10);
    EXPECT_EQ(f->getCompletePercent(), 100);
    EXPECT_EQ(shownTag(f), 2);
    EXPECT_EQ(balloons.back().order.count, 10);
    // Harvested: the next run, back to growing.
    f->endProduceBalloon();
    // Given new times, a field goes straight into its next run in state 2, whereas a harvested
    // cook station falls back to idle.
    f->resetProduce(kNow + 600, kNow + 1200);
    EXPECT_EQ(f->getState(), 2);
    EXPECT_EQ(f->getSubState(), 0);
    f->startProduceBalloon();
    EXPECT_EQ(shownTag(f), 1);
    // The balloon follows the amount every frame.
    f->process(static_cast<long>(kNow + 720));
    // 120 of 600 s have passed, so 2 of the 10 outputs are ready.
    EXPECT_EQ(balloons.back().order.count, 2);
}

// The state passed in says growing, but the end time lies 100 s back and wins.
TEST_F(FieldTest, AFieldFinishedOnLoadIsDoneWhateverItsState) {
    FixedObjectMaterial* f = field();
    ASSERT_NE(f, nullptr);
    f->setProduce(2, kNow - 700, kNow - 100, 0, "", "", 0, 0);
    EXPECT_EQ(f->getState(), 3);
    EXPECT_EQ(f->getInstantlyCompleteCostRuby(), 0);
}

// With 301 s left the price is the number of started blocks: two of 300 s, or one of 600 s in the
// global edition.
TEST_F(FieldTest, InstantPricePerFiveMinutesOrTenInTheGlobalEdition) {
    for (int ed : {int(edition::Korea), int(edition::Global)}) {
        edition::set(ed);
        FixedObjectMaterial* f = field();
        ASSERT_NE(f, nullptr);
        f->setProduce(2, kNow - 299, kNow + 301, 0, "", "", 0, 0);
        EXPECT_EQ(f->getInstantlyCompleteCostRuby(), ed == edition::Global ? 1 : 2) << "edition " << ed;
    }
}

// One step and what it leaves behind. A `shown` of 0 means no balloon.
struct HelpStep {
    const char* what;
    void (*step)(FixedObjectMaterial*);
    int helpState;
    int shown;  // balloon tag in the buddy visit
    bool effect;
    int bonus;
};

// The steps run on one field in order. Help ends by the clock: at 59 of 60 s it is still state 3,
// at 60 s it becomes 4, the balloon goes, the effect stays and a bonus of 3 is added. Switching
// requests off turns an open field from 1 to 5, and back when they are on again.
TEST_F(FieldTest, HelpStatesZeroToFive) {
    // Set before the steps, because with requests off the open field would show state 5 instead of
    // 1.
    HelpManager::getInstance()->setRequestEnable(true);
    FixedObjectMaterial* f = field(2);
    ASSERT_NE(f, nullptr);
    place(f, Vec2(5, 5), 1);
    const HelpStep steps[] = {
        {"no help", [](FixedObjectMaterial* m) { m->setProduce(2, kNow, kNow + 600, 0, "", "", 0, 0); }, 0, 0,
         false, 0},
        {"open", [](FixedObjectMaterial* m) { m->updateHelp(1, "", "", 0, 0); }, 1, 3, false, 0},
        {"requests off", [](FixedObjectMaterial*) { HelpManager::getInstance()->setRequestEnable(false); }, 5,
         0, false, 0},
        {"requests on", [](FixedObjectMaterial*) { HelpManager::getInstance()->setRequestEnable(true); }, 1,
         3, false, 0},
        {"offered", [](FixedObjectMaterial* m) { m->helpRequest("u3", "Park"); }, 2, 4, false, 0},
        {"helping", [](FixedObjectMaterial* m) { m->startHelp(kNow, kNow + 60); }, 3, 5, true, 0},
        {"still helping", [](FixedObjectMaterial* m) { m->process(static_cast<long>(kNow + 59)); }, 3, 5,
         true, 0},
        {"helped", [](FixedObjectMaterial* m) { m->process(static_cast<long>(kNow + 60)); }, 4, 0, true, 3},
    };
    for (const HelpStep& s : steps) {
        s.step(f);
        EXPECT_EQ(f->getHelpState(), s.helpState) << s.what;
        EXPECT_EQ(shownTag(f), s.shown) << s.what;
        EXPECT_EQ(f->getHelpEffect() != nullptr, s.effect) << s.what;
        EXPECT_EQ(f->getBonusOutputCount(), s.bonus) << s.what;
    }
    // Unlike a harvested cook station, a helped field still remembers who helped.
    EXPECT_TRUE(f->isHelpUser());
    // Unchanged values keep balloon and effect.
    Node* effect = f->getHelpEffect();
    const size_t made = balloons.size();
    // State, user and times are those the steps ended with, so neither the effect nor a balloon
    // may be made again.
    f->updateHelp(4, "u3", "Park", kNow, kNow + 60);
    EXPECT_EQ(f->getHelpEffect(), effect);
    EXPECT_EQ(balloons.size(), made);
}

}  // namespace
