// Guests: words on entering and on a touch by state, the walk along a tile path on the virtual clock,
// the timed states, the order and tip balloons and the seated guest's mirror.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WalkerTestSupport.h"
#include "base/ui/ArmatureEx.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/audio/AudioEngine.h"
#include "game/area/GuestDelegate.h"
#include "game/area/StoreArea.h"
#include "game/character/Guest.h"

using namespace engine;

namespace {

// Only notes the reports and starts nothing in answer, so after a timed state ends the guest stays
// in that state and a second report would show up as a second entry.
class RecordingStore : public GuestDelegate {
public:
    std::vector<int> endedStates;  // the guest's state at each report
    void guestStateEnded(Guest* guest) override { endedStates.push_back(guest->getState()); }
};

class GuestTest : public walkertest::WalkerTest {
protected:
    // Builds a guest for character row 101 standing at the centre of a tile. Tile and position are
    // set separately here and must agree, because the walk tests work out their times from tile
    // centres. The guest joins the running scene through the passerby layer, which lets the
    // virtual clock drive it. The store is a fixture member, so the pointer handed to create stays
    // valid for the whole test.
    Guest* make(const Vec2& tile) {
        Guest* g = Guest::create(&store, 101);
        EXPECT_NE(g, nullptr);
        g->setArea(area);
        g->setTileCoord(tile);
        g->setPosition(area->findTileCenterPosition(tile));
        area->getPasserbyLayer()->addChild(g);
        return g;
    }
    RecordingStore store;
};

TEST_F(GuestTest, EachStateHasItsEntryWordAndTouchWord) {
    struct Case {
        int state;
        std::string entry;  // "" none
        std::string touch;  // "" none
        bool touchSound;
    } cases[] = {
        {0, "", "w301", true},     {1, "", "w301", true},     {2, "w303", "w303", true},
        {3, "w306", "w306", true}, {4, "w305", "w305", true}, {5, "w307", "w307", false /* no sound row */},
        {6, "w302", "w302", true}, {7, "", "", false},        {9, "w304", "w304", true},
    };
    // States 8 and 10 are left out because they show an order or tip balloon instead of a word;
    // the next test covers them. Each case gets a new guest, so no balloon or state carries over.
    for (const Case& c : cases) {
        Guest* g = make(Vec2(5, 5));
        g->setState(c.state);
        EXPECT_EQ(balloonText(g->getCurrBalloon()), c.entry) << "entering " << c.state;
        EXPECT_TRUE(walkertest::playedSounds().empty()) << "entry words are silent, state " << c.state;
        // Ends the entry balloon first, so that a word read after the touch can only come from the
        // touch. State 2 says w303 both times and could not be told apart otherwise.
        g->endBalloon();
        g->touchReaction();
        EXPECT_EQ(balloonText(g->getCurrBalloon()), c.touch) << "touching " << c.state;
        EXPECT_EQ(walkertest::playedSounds().size(), c.touchSound ? 1u : 0u) << "touching " << c.state;
        g->removeFromParent();
        // playedSounds lists the effects playing at the moment it is called. Without this stop,
        // the sound of one case would break the silence check of the next.
        engine::AudioEngine::getInstance()->stopAllEffects();
    }
}

TEST_F(GuestTest, ServedAndTippingShowTheirBalloonsAndTouchesDoNothing) {
    Guest* g = make(Vec2(5, 5));
    g->addFood(1);
    g->addFood(2);
    g->addFood(3);
    ASSERT_EQ(g->getFoodNoList(), (std::vector<int>{1, 2, 3}));
    g->orderGood();
    auto* order = dynamic_cast<GuestOrderBalloon*>(g->getCurrBalloon());
    ASSERT_NE(order, nullptr);
    // The width is two margins of 16, three icons of 78 and two gaps of 8: 32 + 234 + 16 = 282.
    // The height is 16 + 78 + 16 = 110. The icons therefore start at 16, 16 + 86 = 102 and 102 +
    // 86 = 188.
    EXPECT_EQ(order->getContentSize(), Size(282, 110));
    // bubble, tail, then one icon per food
    ASSERT_EQ(order->getChildrenCount(), 5u);
    const float xs[] = {16, 102, 188};
    for (int i = 0; i < 3; ++i) {
        // Children 0 and 1 are the bubble and its tail, so the icon of food i is child 2 + i, in
        // the order the foods were added.
        Node* icon = order->getChildren().at(2 + i);
        EXPECT_EQ(icon->getPosition(), Vec2(xs[i], 16));
        EXPECT_EQ(icon->getAnchorPoint(), Vec2(0, 0));
        EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), 78) << "fitted to 78 x 78";
    }
    // Comparing the pointer shows more than comparing the kind of balloon: the touch must leave
    // the same object up, not replace it with an equal one.
    g->touchReaction();
    EXPECT_EQ(g->getCurrBalloon(), order) << "touching a served guest does nothing";

    g->eatTip();
    auto* tip = dynamic_cast<GuestTipBalloon*>(g->getCurrBalloon());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getContentSize(), Size(110, 110));
    ASSERT_EQ(tip->getChildrenCount(), 3u);
    EXPECT_EQ(tip->getChildren().at(2)->getPosition(), Vec2(16, 16));
    g->touchReaction();
    EXPECT_EQ(g->getCurrBalloon(), tip);
    // Covers everything above at once: entering the two states and touching the guest in both of
    // them make no sound.
    EXPECT_TRUE(walkertest::playedSounds().empty());

    EXPECT_EQ(GuestOrderBalloon::sizeFor(1), Size(110, 110));
    // A guest with no food is put straight into state 8. That is logged as an assert, yet the
    // order balloon still appears with just its bubble and tail, so the child count is 2 instead
    // of 2 plus the foods.
    Guest* empty = make(Vec2(6, 6));
    Journal::instance().clear("assert");
    empty->setState(8);
    EXPECT_TRUE(Journal::instance().contains("assert", "function:setState"));
    ASSERT_NE(dynamic_cast<GuestOrderBalloon*>(empty->getCurrBalloon()), nullptr) << "still built, no icons";
    EXPECT_EQ(empty->getCurrBalloon()->getChildrenCount(), 2u);
}

TEST_F(GuestTest, TimedStatesTellTheStoreOnceAfterTheirTime) {
    struct Case {
        void (Guest::*start)();
        int state;
        float seconds;
    } cases[] = {{&Guest::order, 6, 5},
                 {&Guest::orderBad, 7, 5},
                 {&Guest::orderGood, 8, 5},
                 {&Guest::eat, 9, 39},
                 {&Guest::eatTip, 10, 1}};
    // Each state is started through its own method, called by member pointer, and is checked just
    // before and just after its time. For eat that means no report at 38.9 s and one at 39.1 s.
    for (const Case& c : cases) {
        store.endedStates.clear();
        Guest* g = make(Vec2(5, 5));
        // orderGood needs at least one food, or state 8 would log the empty-order assert. The
        // other states get one as well, to keep the loop uniform.
        g->addFood(1);
        (g->*c.start)();
        EXPECT_EQ(g->getState(), c.state);
        TestDriver::advance(c.seconds - 0.1f);
        EXPECT_TRUE(store.endedStates.empty()) << "state " << c.state;
        TestDriver::advance(0.2f);
        EXPECT_EQ(store.endedStates, std::vector<int>{c.state}) << "state " << c.state;
        // Waits longer than another full period, so a timer that repeated would have reported
        // again. For eat the clock reaches 79.1 s, past a second end at 78 s.
        TestDriver::advance(c.seconds + 1);
        EXPECT_EQ(store.endedStates.size(), 1u) << "once, state " << c.state;
        g->removeFromParent();
    }
    // A guest may be created without a delegate. The wait of 1.5 s runs past the 1 s of state 10,
    // so the end of the state is reached with nobody to tell.
    Guest* alone = Guest::create(nullptr, 101);
    alone->setArea(area);
    area->getPasserbyLayer()->addChild(alone);
    alone->eatTip();
    TestDriver::advance(1.5f);  // no delegate: nothing more happens
    EXPECT_EQ(alone->getState(), 10);
}

TEST_F(GuestTest, AWalkCoversATileWidthASecondAndStartsWithTheZeroLengthStep) {
    Guest* g = make(Vec2(5, 5));
    // move leaves the state alone, so the state set here is the one the report at the end carries.
    g->setState(1);
    const std::vector<Vec2> path = {Vec2(5, 5), Vec2(6, 5), Vec2(7, 5)};
    g->move(path);
    EXPECT_EQ(g->getDirection(), 0) << "a zero-length step faces 0";
    EXPECT_EQ(g->getAnimName(), "move_rb");
    EXPECT_EQ(g->getTileCoord(), Vec2(5, 5));
    const Vec2 a = area->findTileCenterPosition(Vec2(5, 5));
    const Vec2 b = area->findTileCenterPosition(Vec2(6, 5));
    const Vec2 c = area->findTileCenterPosition(Vec2(7, 5));
    const float tile = area->getTmxMapTileSize().width;
    // Seconds for one step: the screen distance between two tile centres divided by the tile
    // width. On an isometric map with tiles of 100 x 50, the next tile along one axis lies 50
    // across and 25 down, about 55.9 points away, which takes about 0.56 s.
    const float step = std::hypot(b.x - a.x, b.y - a.y) / tile;
    TestDriver::step(2);  // the zero-length step ends; the next one starts
    EXPECT_EQ(g->getTileCoord(), Vec2(6, 5)) << "the tile of the step under way";
    EXPECT_EQ(g->getDirection(), Character::calcDirection(a, b));
    // The tile changes when a step starts, not when it ends, so it stays (6, 5) until just before
    // the step is over and becomes (7, 5) in the advance after that.
    TestDriver::advance(step - 0.05f);
    EXPECT_EQ(g->getTileCoord(), Vec2(6, 5));
    TestDriver::advance(0.1f);
    EXPECT_EQ(g->getTileCoord(), Vec2(7, 5));
    EXPECT_TRUE(store.endedStates.empty());
    // Leaving out the two single frames, the clock is now at 2 x step - 0.05 s, and the next
    // advance takes it to 2 x step + 0.1 s. The end of the walk lies between the two.
    TestDriver::advance(step - 0.1f);
    EXPECT_TRUE(store.endedStates.empty());
    TestDriver::advance(0.15f);
    EXPECT_EQ(store.endedStates, std::vector<int>{1}) << "told at the end, walking state unchanged";
    EXPECT_EQ(g->getPosition(), c);
}

TEST_F(GuestTest, AOneTilePathEndsAfterThatStepAndAnEmptyOneNeverStarts) {
    Guest* g = make(Vec2(5, 5));
    g->move({Vec2(5, 6)});
    // Read before the clock moves, while the guest still stands at its start; later the distance
    // would already have shrunk.
    const float seconds = (area->findTileCenterPosition(Vec2(5, 6)) - g->getPosition()).length() /
                          area->getTmxMapTileSize().width;
    TestDriver::advance(seconds + 0.05f);
    EXPECT_EQ(store.endedStates.size(), 1u);

    Journal::instance().clear("assert");
    // This guest reports to the same store as the first one, so the count must stay at 1.
    Guest* stuck = make(Vec2(8, 8));
    stuck->move({});
    EXPECT_TRUE(Journal::instance().contains("assert", "function:move"));
    TestDriver::advance(2);
    EXPECT_EQ(store.endedStates.size(), 1u) << "an empty path reports nothing";
    EXPECT_EQ(stuck->getPosition(), area->findTileCenterPosition(Vec2(8, 8)));
}

// The store sends a guest on its next walk from inside the report of the last one.
class ResendingStore : public GuestDelegate {
public:
    // The path to send at the next report; empty means that the report is only counted.
    std::vector<Vec2> next;
    int ended = 0;
    void guestStateEnded(Guest* guest) override {
        ++ended;
        if (!next.empty()) {
            std::vector<Vec2> path;
            // Swapping empties next before the new walk starts, so the report at the end of that
            // walk sends nothing and the chain stops after two walks.
            path.swap(next);
            // Runs while the guest is still inside its own report, so nothing the guest does after
            // reporting may undo the walk started here.
            guest->move(path);
        }
    }
};

TEST_F(GuestTest, ANewWalkStartedFromTheReportRunsToItsEnd) {
    ResendingStore resend;
    Guest* g = Guest::create(&resend, 101);
    ASSERT_NE(g, nullptr);
    g->setArea(area);
    g->setPosition(area->findTileCenterPosition(Vec2(5, 5)));
    area->getPasserbyLayer()->addChild(g);
    // The second walk goes back to the starting tile. The final position alone would therefore
    // look the same if the guest had not moved; the count of 2 shows that both walks ran.
    resend.next = {Vec2(5, 5)};
    g->move({Vec2(5, 6)});
    TestDriver::advance(2);
    EXPECT_EQ(resend.ended, 2);
    EXPECT_EQ(g->getTileCoord(), Vec2(5, 5));
    EXPECT_EQ(g->getPosition(), area->findTileCenterPosition(Vec2(5, 5)));
}

TEST_F(GuestTest, ASeatedGuestIsNeverMirroredUntilTheChairLetsGo) {
    Guest* g = make(Vec2(5, 5));
    // With the flag set, directions 2 and 3 still choose between the _rb movement and the plain
    // one, but the horizontal scale stays 1 where it would otherwise be -1.
    g->ignoreAnimFlip(true);
    g->setState(9);
    g->setDirection(2);
    EXPECT_EQ(g->getAnimName(), "table_eat_rb");
    EXPECT_FLOAT_EQ(g->getArmature()->getScaleX(), 1);
    g->setDirection(3);
    EXPECT_EQ(g->getAnimName(), "table_eat");
    EXPECT_FLOAT_EQ(g->getArmature()->getScaleX(), 1);
    g->ignoreAnimFlip(false);
    EXPECT_FLOAT_EQ(g->getArmature()->getScaleX(), 1) << "takes effect at the next refresh";
    g->refreshAnim();
    EXPECT_FLOAT_EQ(g->getArmature()->getScaleX(), -1);
    // Reads the movement the armature is really playing, not only the name the guest chose.
    // Changing state and direction is enough to switch it, with no refreshAnim call.
    g->setState(5);
    g->setDirection(2);
    EXPECT_EQ(g->getArmature()->getAnimation()->getCurrentMovementID(), "move_rb");
    EXPECT_FLOAT_EQ(g->getArmature()->getScaleX(), -1);
}

}  // namespace
