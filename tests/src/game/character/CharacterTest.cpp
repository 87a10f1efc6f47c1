// Characters and employees: the direction of a step, the look table of every kind, creation from the
// character rows, the balloon layer by type, head balloons on the virtual clock, the employees'
// animations and words, and the touch test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WalkerTestSupport.h"
#include "base/ui/ArmatureEx.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/armature/ArmatureData.h"
#include "engine/text/Label.h"
#include "game/area/StoreArea.h"
#include "game/character/Character.h"
#include "game/character/Guest.h"
#include "game/character/Passerby.h"
#include "game/ui/balloon/Balloon.h"

using namespace engine;

namespace {

// The direction is the quarter the step's angle falls in: 0 from 0 up to but not including 90
// degrees, 2 from 90 to 180 inclusive, 1 between 180 and 270, 3 from 270 on. So (0, 1) is already
// 2, and (-5, -0.1), just past 180 degrees, is 1. A step of no length gives 0.
TEST(CharacterDirectionTest, TheStepsAngleGivesTheDirection) {
    struct Case {
        Vec2 to;
        int direction;
    } cases[] = {{Vec2(1, 1), 0},     {Vec2(-1, 1), 2}, {Vec2(-1, -1), 1},
                 {Vec2(1, -1), 3},    {Vec2(0, -1), 3}, {Vec2(1, 0), 0},
                 {Vec2(0, 1), 2},     {Vec2(-1, 0), 2}, {Vec2(0, 0), 0} /* zero length */,
                 {Vec2(-5, -0.1f), 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Character::calcDirection(Vec2(0, 0), c.to), c.direction) << c.to.x << "," << c.to.y;
    }
    EXPECT_EQ(Character::calcDirection(Vec2(10, 10), Vec2(11, 11)), 0) << "only the difference counts";
}

// Guests and passers-by take the "_rb" picture for directions 0 and 2 and are mirrored for 2 and
// 3. Employees have no "_rb" picture and are mirrored for 3 only. An index without an entry gives
// an empty name.
TEST(CharacterLookTest, NameMirrorAndAnchorByKindStateAndDirection) {
    // An x away from the middle, so that mirroring shows: 1 - 0.3 is 0.7, while 0.5 would look the
    // same either way. Store passers-by and sellers keep the plain anchor even when mirrored.
    const Vec2 a(0.3f, 0.1f);
    const Vec2 flipped(0.7f, 0.1f);
    // For guests, passers-by and sellers `index` is the state, for cooks it is the tool.
    // `flipAllowed` is false for the seated guest.
    struct Case {
        CharacterLook::Kind kind;
        int index, direction;
        bool flipAllowed;
        std::string name;
        bool mirrored;
        Vec2 anchor;
    } cases[] = {
        {CharacterLook::Guest, 1, 0, true, "move_rb", false, a},
        {CharacterLook::Guest, 1, 1, true, "move", false, a},
        {CharacterLook::Guest, 1, 2, true, "move_rb", true, flipped},
        {CharacterLook::Guest, 1, 3, true, "move", true, flipped},
        {CharacterLook::Guest, 2, 1, true, "move_table", false, a},
        {CharacterLook::Guest, 3, 1, true, "move_angry", false, a},
        {CharacterLook::Guest, 4, 1, true, "move_takeout", false, a},
        {CharacterLook::Guest, 5, 1, true, "move", false, a},
        {CharacterLook::Guest, 0, 1, true, "ready", false, a},
        {CharacterLook::Guest, 6, 1, true, "ready", false, a},
        {CharacterLook::Guest, 7, 1, true, "ready", false, a},
        {CharacterLook::Guest, 8, 1, true, "ready", false, a},
        {CharacterLook::Guest, 10, 1, true, "table_eat", false, a},
        // Seated: the back still chosen for direction 2, never mirrored.
        {CharacterLook::Guest, 9, 2, false, "table_eat_rb", false, a},
        {CharacterLook::Guest, 9, 3, false, "table_eat", false, a},
        {CharacterLook::Guest, 11, 1, true, "", false, a},
        {CharacterLook::FarmPasserby, 1, 2, true, "move_rb", true, flipped},
        {CharacterLook::FarmPasserby, 0, 0, true, "ready_rb", false, a},
        {CharacterLook::FarmPasserby, 1, 3, true, "move", true, flipped},
        {CharacterLook::FarmPasserby, 1, 1, true, "move", false, a},
        {CharacterLook::FarmPasserby, 2, 1, true, "", false, a},
        {CharacterLook::StorePasserby, 1, 2, true, "move_rb", true, a},
        {CharacterLook::StorePasserby, 1, 3, true, "move", true, a},
        {CharacterLook::CookEmployee, 3, 3, true, "cook_tongs", true, flipped},
        {CharacterLook::CookEmployee, 1, 2, true, "cook_hand", false, a},
        {CharacterLook::CookEmployee, 2, 0, true, "cook_turner", false, a},
        {CharacterLook::CookEmployee, 0, 1, true, "ready", false, a},
        {CharacterLook::SellEmployee, 2, 3, true, "nosell", true, a},
        {CharacterLook::SellEmployee, 3, 2, true, "sell", false, a},
        {CharacterLook::SellEmployee, 1, 0, true, "ready", false, a},
        {CharacterLook::SellEmployee, 4, 1, true, "", false, a},
    };
    for (const Case& c : cases) {
        // Checked with EXPECT so that one wrong row does not hide the others; the messages name
        // the row by kind, index and direction.
        const CharacterLook::Choice got =
            CharacterLook::of(c.kind).choose(c.index, c.direction, c.flipAllowed, a);
        EXPECT_EQ(got.name, c.name) << "kind " << c.kind << " index " << c.index << " direction "
                                    << c.direction;
        EXPECT_EQ(got.mirrored, c.mirrored)
            << "kind " << c.kind << " index " << c.index << " direction " << c.direction;
        EXPECT_EQ(got.anchor, c.anchor)
            << "kind " << c.kind << " index " << c.index << " direction " << c.direction;
    }
}

class CharacterTest : public walkertest::WalkerTest {
protected:
    // Puts the guest on the street layer by hand instead of through insertGuest, so the test alone
    // decides where it stands and what state it is in. It is not in the area's guest list.
    Guest* guest() {
        Guest* g = Guest::create(nullptr, 101);
        EXPECT_NE(g, nullptr);
        g->setArea(area);
        g->setPosition(Vec2(300, 300));
        area->getPasserbyLayer()->addChild(g);
        return g;
    }
    // Takes an employee already created, since each kind has its own arguments, and hands it back
    // with its own type. The area is set before the employee joins the layer.
    template <class T>
    T* employee(T* e) {
        EXPECT_NE(e, nullptr);
        e->setArea(area);
        e->setPosition(Vec2(400, 300));
        area->getPasserbyLayer()->addChild(e);
        return e;
    }
    // Where the balloons of guests, farm passers-by and sellers go; those of store passers-by go
    // to the outer layer.
    Node* inner() const { return area->getBalloonLayerInner(); }
    Node* outer() const { return area->getBalloonLayerOuter(); }
};

TEST_F(CharacterTest, ARowBuildsItsArmatureAndAMissingRowOrArmatureNothing) {
    Guest* g = Guest::create(nullptr, 101);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->getArmature(), nullptr);
    EXPECT_EQ(g->getTouchObjectType(), 2);
    EXPECT_EQ(g->getType(), 3);
    // The other positions follow from this size: the armature sits at its middle, (20, 30), and
    // the balloon at the middle of its top edge, (20, 60).
    EXPECT_EQ(g->getContentSize(), Size(40, 60));
    EXPECT_FLOAT_EQ(g->getArmatureAnchor().x, 0.5f) << "the armature's own anchor as loaded";
    // Character and armature have different anchors: the character's is at the feet, so its
    // position is where it stands, while the armature turns and mirrors about its own centre.
    EXPECT_EQ(g->getAnchorPoint(), g->getArmatureAnchor());
    EXPECT_FLOAT_EQ(g->getArmatureAnchor().y, 0) << "the feet at the origin";
    EXPECT_EQ(g->getArmature()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(g->getArmature()->getPosition(), Vec2(20, 30));
    EXPECT_EQ(g->getBalloonPosition(), Vec2(20, 60));
    EXPECT_EQ(g->getArmature()->getAnimation()->getCurrentMovementID(), "ready") << "the first movement";
    EXPECT_EQ(g->getState(), 0);
    EXPECT_EQ(g->getDirection(), 1);
    EXPECT_TRUE(g->getAnimName().empty());
    EXPECT_TRUE(ArmatureDataManager::getInstance()->isArmatureFileLoaded(g->getImageFullPath()));

    EXPECT_EQ(Guest::create(nullptr, 555), nullptr) << "no row";
    // Cleared between the two failures, so the entry found below can only come from row 900 and
    // not from the missing row 555.
    Journal::instance().clear("assert");
    EXPECT_EQ(Guest::create(nullptr, 900), nullptr) << "no armature file";
    EXPECT_TRUE(Journal::instance().contains("assert", "function:init"));
}

// The layer is chosen in setArea, so the street, farm and seller characters need not be on the
// scene for this.
TEST_F(CharacterTest, TheBalloonLayerFollowsTheType) {
    Guest* g = guest();
    EXPECT_EQ(g->getBalloonLayer(), inner());
    StorePasserby* street = StorePasserby::create(201);
    street->setArea(area);
    EXPECT_EQ(street->getBalloonLayer(), outer());
    FarmPasserby* farm = FarmPasserby::create(nullptr, 301);
    farm->setArea(area);
    EXPECT_EQ(farm->getBalloonLayer(), inner());
    SellEmployee* seller = SellEmployee::create(0, 0);
    seller->setArea(area);
    EXPECT_EQ(seller->getBalloonLayer(), inner());

    // Type 2: logged, no layer; its words have nowhere to go and nothing is added.
    CookEmployee* cook = employee(CookEmployee::create(11001, 1, 0));
    // The entry comes from setArea, so the unknown type is noticed when the area is set and not
    // when the cook first speaks.
    EXPECT_TRUE(Journal::instance().contains("assert", "function:setArea"));
    EXPECT_EQ(cook->getBalloonLayer(), nullptr);
    // State 1 is the one in which a touched cook talks, so the silence below comes from the
    // missing layer and not from an idle cook.
    cook->setState(1);
    // Both layers are counted, so a balloon that ended up on the wrong one would be noticed as
    // well.
    const size_t before = inner()->getChildrenCount() + outer()->getChildrenCount();
    cook->touchReaction();
    EXPECT_EQ(cook->getCurrBalloon(), nullptr);
    EXPECT_EQ(inner()->getChildrenCount() + outer()->getChildrenCount(), before);

    // Clearing the area is not the same as clearing the layer: getArea is null afterwards, while
    // the layer chosen earlier stays.
    g->setArea(nullptr);
    EXPECT_EQ(g->getArea(), nullptr);
    EXPECT_EQ(g->getBalloonLayer(), inner()) << "null keeps the layer";
}

TEST_F(CharacterTest, TheHeadBalloonFadesInStaysThenGrowsOutAndGoes) {
    Guest* g = guest();
    // Set before the reaction, because the balloon takes its scale from the area: zoom 2 gives 1 /
    // 2 = 0.5, so it keeps its size on the screen.
    area->setScale(2);
    g->reaction(301, false);
    Balloon* b = g->getCurrBalloon();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(balloonText(b), "w301");
    EXPECT_EQ(b->getParent(), inner());
    EXPECT_FLOAT_EQ(b->getScale(), 0.5f) << "the area's reverse scale";
    // Anchored at the middle of its bottom edge, so it grows upwards from the head.
    EXPECT_EQ(b->getAnchorPoint(), Vec2(0.5f, 0));
    // No frame has been stepped yet, so the fade has not begun.
    EXPECT_EQ(b->getOpacity(), 0);
    TextBalloon* text = dynamic_cast<TextBalloon*>(b);
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->getContentSize().height, 64);
    // The width follows the text with 48 to spare, so a label 100 wide gives a balloon of 148; the
    // height stays at 64.
    EXPECT_FLOAT_EQ(text->getContentSize().width, text->getLabel()->getContentSize().width + 48);

    TestDriver::advance(0.25f);
    EXPECT_EQ(b->getOpacity(), 255);
    TestDriver::advance(3.1f);  // 3.35 s
    EXPECT_EQ(g->getCurrBalloon(), b) << "shown 3.2 s in all";
    EXPECT_EQ(b->getOpacity(), 255);
    EXPECT_FLOAT_EQ(b->getScale(), 0.5f);
    TestDriver::advance(0.1f);  // 3.45 s: growing and fading
    ASSERT_EQ(g->getCurrBalloon(), b);
    EXPECT_GT(b->getScale(), 0.5f);
    EXPECT_LT(b->getOpacity(), 255);
    TestDriver::advance(0.2f);  // 3.65 s
    // The character's pointer and the layer's child have to go together, otherwise getCurrBalloon
    // would hand out a deleted balloon.
    EXPECT_EQ(g->getCurrBalloon(), nullptr);
    EXPECT_EQ(inner()->getChildrenCount(), 0u);
}

TEST_F(CharacterTest, ASecondBalloonReplacesTheFirstAtOnce) {
    Guest* g = guest();
    g->reaction(301, false);
    Balloon* first = g->getCurrBalloon();
    // Keeps the replaced balloon alive long enough to ask for its parent.
    first->retain();
    TestDriver::advance(1);
    g->reaction(302, false);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    ASSERT_NE(g->getCurrBalloon(), nullptr);
    EXPECT_EQ(balloonText(g->getCurrBalloon()), "w302");
    EXPECT_EQ(inner()->getChildrenCount(), 1u);
    // The first balloon would now be 4.3 s old and long gone, the second is 3.3 s old. One still
    // showing proves that the replacement started its own time.
    TestDriver::advance(3.3f);
    EXPECT_NE(g->getCurrBalloon(), nullptr) << "the new one runs its own 3.2 s";
    // An event without rows also leaves the present balloon in place instead of clearing it.
    g->reaction(999, true);
    EXPECT_EQ(balloonText(g->getCurrBalloon()), "w302") << "an event without rows shows nothing";
    EXPECT_TRUE(walkertest::playedSounds().empty());
}

TEST_F(CharacterTest, TheBalloonFollowsTheCharacterAndItsZOrder) {
    Guest* g = guest();
    g->reaction(301, false);
    Balloon* b = g->getCurrBalloon();
    // The balloon hangs on the balloon layer and the guest on another, so their own coordinates
    // cannot be compared; world points can.
    const Vec2 head = g->convertToWorldSpace(g->getBalloonPosition());
    EXPECT_EQ(inner()->convertToWorldSpace(b->getPosition()), head);
    g->setPosition(Vec2(350, 280));
    g->setLocalZOrder(17);
    // The balloon is moved along while a frame is drawn, so setting the position or z order alone
    // would not be enough for the checks below.
    TestDriver::pixelAt(Vec2(1, 1));  // a drawn frame
    EXPECT_EQ(inner()->convertToWorldSpace(b->getPosition()),
              g->convertToWorldSpace(g->getBalloonPosition()));
    EXPECT_EQ(b->getLocalZOrder(), 17);
    g->setVisible(false);
    // Moved while hidden: the drawn frame passes the guest over, and the balloon stays at the old
    // place.
    g->setPosition(Vec2(100, 100));
    TestDriver::pixelAt(Vec2(1, 1));
    EXPECT_NE(inner()->convertToWorldSpace(b->getPosition()), g->convertToWorldSpace(g->getBalloonPosition()))
        << "a hidden character moves nothing";
}

TEST_F(CharacterTest, LeavingTheSceneTakesTheBalloonOff) {
    Guest* g = guest();
    // Taking the guest off its layer could drop the last reference, and it is still asked for its
    // balloon afterwards.
    g->retain();
    g->reaction(301, false);
    // Makes sure there was a balloon to take off; without it the empty layer at the end would
    // prove nothing.
    ASSERT_EQ(inner()->getChildrenCount(), 1u);
    g->removeFromParent();
    EXPECT_EQ(g->getCurrBalloon(), nullptr);
    EXPECT_EQ(inner()->getChildrenCount(), 0u);
    g->release();
}

TEST_F(CharacterTest, TheSameStateKeepsTheRunningAnimation) {
    SellEmployee* seller = employee(SellEmployee::create(0, 0));
    seller->setState(0);
    EXPECT_EQ(seller->getArmature()->getAnimation()->getCurrentMovementID(), "ready");
    TestDriver::step(10);
    const int frame = seller->getArmature()->getAnimation()->getCurrentFrameIndex();
    // At frame 0 a restarted animation would look the same as a running one, so the test needs the
    // animation to have moved on.
    ASSERT_GT(frame, 0);
    // States 0 and 1 have the same animation name. What counts is the name and not the state, so
    // the animation runs on from its present frame.
    seller->setState(1);  // also "ready"
    seller->setState(1);
    EXPECT_EQ(seller->getArmature()->getAnimation()->getCurrentFrameIndex(), frame) << "not restarted";
    seller->setDirection(3);
    EXPECT_EQ(seller->getArmature()->getAnimation()->getCurrentFrameIndex(), frame);
    // Direction 3 mirrors through a scale of -1 and the name stays "ready", so there is no reason
    // to start the animation again.
    EXPECT_FLOAT_EQ(seller->getArmature()->getScaleX(), -1) << "a turn only flips";
    EXPECT_EQ(seller->getAnchorPoint(), seller->getArmatureAnchor()) << "the seller keeps its anchor";
    seller->setDirection(1);
    EXPECT_FLOAT_EQ(seller->getArmature()->getScaleX(), 1);
}

// The states are taken out of order, and each word replaces the one before without waiting for it
// to end.
TEST_F(CharacterTest, TheSellerSaysTheWordOfEachServingState) {
    SellEmployee* seller = employee(SellEmployee::create(0, 0));
    struct Case {
        int state;
        std::string anim, word;
    } cases[] = {{2, "nosell", "w203"}, {3, "sell", "w202"}, {1, "ready", "w201"}};
    for (const Case& c : cases) {
        seller->setState(c.state);
        EXPECT_EQ(seller->getAnimName(), c.anim);
        EXPECT_EQ(balloonText(seller->getCurrBalloon()), c.word) << c.state;
    }
    // Takes away the word left from state 1; otherwise the check for an idle seller would find
    // that one.
    seller->endBalloon();
    seller->setState(0);
    EXPECT_EQ(seller->getAnimName(), "ready");
    EXPECT_EQ(seller->getCurrBalloon(), nullptr) << "idle says nothing";
    EXPECT_TRUE(walkertest::playedSounds().empty()) << "the seller's words are silent";
    // Touching a seller brings no words, unlike touching a cook at work.
    seller->touchReaction();
    EXPECT_EQ(seller->getCurrBalloon(), nullptr);
    // A seller has no end time and reports 0, while a cook returns the one it was created with.
    EXPECT_EQ(seller->getEndTime(), 0);
}

TEST_F(CharacterTest, TheCookPlaysItsToolAndTalksOnlyWhileCooking) {
    // Unlike row 11001, this row has a type with a balloon layer, so the cook's words can be
    // shown. Tool 3 is the index that gives "cook_tongs" in the look table.
    CookEmployee* cook = employee(CookEmployee::create(11002, 3, 1700003600));
    EXPECT_EQ(cook->getEndTime(), 1700003600);
    // The same touch is tried idle and cooking, so the state alone makes the difference between
    // silence and speech.
    cook->setState(0);
    cook->touchReaction();
    EXPECT_EQ(cook->getCurrBalloon(), nullptr) << "idle: nothing";
    EXPECT_TRUE(walkertest::playedSounds().empty());
    cook->setState(1);
    EXPECT_EQ(cook->getArmature()->getAnimation()->getCurrentMovementID(), "cook_tongs");
    cook->setDirection(3);
    EXPECT_FLOAT_EQ(cook->getArmature()->getScaleX(), -1);
    // A mirrored cook gets its anchor mirrored as well, from x to 1 - x, unlike the seller, whose
    // anchor stays.
    EXPECT_FLOAT_EQ(cook->getAnchorPoint().x, 1 - cook->getArmatureAnchor().x);
    cook->touchReaction();
    EXPECT_EQ(balloonText(cook->getCurrBalloon()), "w101");
    const auto sounds = walkertest::playedSounds();
    // Exactly one sound for one touch; the earlier touch of the idle cook must not have added any.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NE(sounds[0].find("sound/s101.ogg"), std::string::npos);

    // Tool 7 has no animation. The state can still be set, and the name comes out empty instead of
    // falling back to "ready".
    CookEmployee* odd = employee(CookEmployee::create(11002, 7, 0));
    Journal::instance().clear();
    odd->setState(1);
    EXPECT_EQ(odd->getAnimName(), "") << "an unknown tool gives the empty name";
}

TEST_F(CharacterTest, ATouchHitsTheBodyOrTheShownBalloonAndNeverAHiddenCharacter) {
    Guest* g = guest();
    TestDriver::step();
    // The figure is 40 wide and 60 high, so (20, 20) lies within it and (-30, 20) lies 30 to the
    // left of it.
    const Vec2 body = g->convertToWorldSpace(Vec2(20, 20));
    const Vec2 beside = g->convertToWorldSpace(Vec2(-30, 20));
    EXPECT_TRUE(g->containsTouch(Touch::create(0, body)));
    EXPECT_FALSE(g->containsTouch(Touch::create(0, beside)));
    g->reaction(301, false);
    // Long enough for the balloon to have faded in, which takes at most 0.25 s, and well before it
    // starts to go.
    TestDriver::advance(0.3f);
    Balloon* b = g->getCurrBalloon();
    ASSERT_NE(b, nullptr);
    // Two units inside the balloon's top left corner, so only its rectangle matters and not what
    // is drawn there.
    const Vec2 onBalloon = b->convertToWorldSpace(Vec2(2, b->getContentSize().height - 2));
    // The armature's box is in the guest's coordinates, so the point is converted first. It must
    // miss the body, or the next check would pass without the balloon.
    EXPECT_FALSE(g->getArmature()->getBoundingBox().containsPoint(g->convertToNodeSpace(onBalloon)));
    EXPECT_TRUE(g->containsTouch(Touch::create(0, onBalloon))) << "the balloon's rectangle counts";
    // The balloon still exists, but hiding the character rules out both ways of hitting it.
    g->setVisible(false);
    EXPECT_FALSE(g->containsTouch(Touch::create(0, body)));
    EXPECT_FALSE(g->containsTouch(Touch::create(0, onBalloon)));
}

TEST_F(CharacterTest, TheDrawnFrameShowsTheFigureWithItsBalloonAboveIt) {
    Guest* g = guest();
    // In the middle of the window at the area's opening zoom.
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The window's middle is converted into the layer's coordinates, so the figure can be seen and
    // its pixels read whatever the zoom and scroll of the area are.
    g->setPosition(g->getParent()->convertToNodeSpace(Vec2(win.width / 2, win.height / 2)));
    g->reaction(301, false);
    TestDriver::advance(0.3f);
    Balloon* b = g->getCurrBalloon();
    ASSERT_NE(b, nullptr);
    // Near the left edge at half height, where the bubble's background shows and not its text.
    const Vec2 onBubble = b->convertToWorldSpace(Vec2(8, b->getContentSize().height / 2));
    const Color4B bubble = TestDriver::pixelAt(onBubble);
    EXPECT_EQ(bubble.r, 240);
    EXPECT_EQ(bubble.g, 240);
    EXPECT_EQ(bubble.b, 220);
    EXPECT_GT(onBubble.y, g->convertToWorldSpace(Vec2(20, 60)).y) << "above the head";
    // The middle of the figure: solid, and not the bubble's colour, so a balloon drawn over the
    // body would fail the last check.
    const Color4B body = TestDriver::pixelAt(g->convertToWorldSpace(Vec2(20, 30)));
    EXPECT_EQ(body.a, 255);
    EXPECT_FALSE(body.r == 240 && body.g == 240 && body.b == 220);
}

TEST_F(CharacterTest, OpacityReachesTheArmature) {
    Guest* g = guest();
    // Set on the character and read from its armature, which is what draws the figure; without
    // passing it on, a fading character would stay fully visible.
    g->setOpacity(100);
    EXPECT_EQ(g->getArmature()->getOpacity(), 100);
}

}  // namespace
