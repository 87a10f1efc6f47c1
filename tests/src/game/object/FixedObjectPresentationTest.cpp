// How a fixed object looks and answers: movements and mirroring, the touch movement, balloons by
// tag, the focus arrow, the pixel touch test, the effects and the placing dust.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameTestSupport.h"
#include "ObjectTestSupport.h"
#include "base/ui/ArmatureEx.h"
#include "base/util/DownFileUtils.h"
#include "engine/2d/Sprite.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureData.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/text/Label.h"
#include "game/area/StoreArea.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/object/DropObject.h"
#include "game/object/FixedObject.h"
#include "game/ui/ObjectProgress.h"
#include "src/support/Pictures.h"

using namespace engine;
using objecttest::Row;

namespace {

// Fields that are not passed here keep whatever default Row gives them, so a test that needs a
// special flag sets it on the returned copy.
Row row(int no, int type, int functionType, int directionNum, int imageNum) {
    Row r;
    r.no = no;
    r.type = type;
    r.functionType = functionType;
    r.directionNum = directionNum;
    r.directionImageNum = imageNum;
    return r;
}

// The rows differ mainly in how many directions they have and how many pictures cover them. Where
// there are fewer pictures than directions, a picture is reused mirrored: 2001 has two directions
// on one picture, while 2002 has one for both. 2003 spreads four directions over two pictures and
// 2004 has four for four. The direction test below depends on these pairs, so changing a number
// here changes the movement names and mirroring it expects.
std::vector<Row> presentationRows() {
    std::vector<Row> rows = {row(2001, 51, 2, 2, 1), row(2002, 51, 2, 2, 2), row(2003, 38, 0, 4, 2),
                             row(2004, 38, 0, 4, 4), row(2005, 11, 1, 1, 1), row(2006, 34, 0, 1, 1)};
    Row built = row(2007, 51, 2, 2, 1);
    // With this flag the object has a building phase in state 0, which the construction test
    // relies on.
    built.installRequired = true;
    rows.push_back(built);
    Row touch = row(2008, 34, 0, 1, 1);
    // The flag is what lets playTouchAnim do anything; row 2006 has the same type and directions
    // without it. The sound number must also exist in kEffectSql, because the "buy" case looks for
    // s40.ogg.
    touch.touchAnim = true;
    touch.buyParticleNo = 150;
    touch.buySoundNo = 40;
    rows.push_back(touch);
    return rows;
}

// t_particle is created here, while t_sound is only added to, so that table must already exist
// when this script runs. The particle paths must match the files that the effects test writes
// before it plays them.
const char* kEffectSql = R"SQL(
CREATE TABLE t_particle (no INTEGER PRIMARY KEY, resource TEXT);
INSERT INTO t_particle VALUES (103, 'particle/p103.plist'), (150, 'particle/p150.plist'),
    (200, 'particle/p200.plist'), (201, 'particle/p201.plist'), (202, 'particle/p202.plist'),
    (304, 'particle/p304.plist'), (503, 'particle/p503.plist');
INSERT INTO t_sound VALUES (19, 'sound/s19.ogg'), (37, 'sound/s37.ogg'), (40, 'sound/s40.ogg');
)SQL";

// Shared ground for the tests below. gtest builds a new fixture for each test, and the constructor
// hands the base class the object rows and the extra SQL, so every test starts from the same data.
// The static helpers hold no state.
class FixedObjectPresentationTest : public objecttest::ObjectTest {
protected:
    FixedObjectPresentationTest() : ObjectTest(presentationRows(), kEffectSql) {}

    static std::string movementOf(FixedObject* o) {
        return o->getArmature()->getAnimation()->getCurrentMovementID();
    }
    // The texture is filled with one opaque colour, so the whole rectangle is drawn. The default
    // size of 60 by 40 matters to the touch test, which probes a point 20 above the balloon point.
    static Sprite* balloon(float w = 60, float h = 40) {
        Sprite* s = Sprite::createWithTexture(
            testsupport::makeTexture(static_cast<int>(w), static_cast<int>(h), Color4B(250, 250, 250, 255)));
        return s;
    }
    // Takes a world position, not one local to the object, so callers convert their points first.
    // It asks containsTouch directly and sends no touch event through the scene.
    static bool hits(FixedObject* o, const Vec2& world) {
        Touch* t = Touch::create(0, world);
        return o->containsTouch(t);
    }
    // The balloon point in the space of the layer that shows it.
    static Vec2 balloonPointIn(FixedObject* o, Node* layer) {
        // The object and the layer have different parents and may be scaled differently, so the
        // point goes up to world space and down again. Comparing local coordinates directly would
        // fail as soon as the area is scaled.
        return layer->convertToNodeSpace(o->convertToWorldSpace(o->getBalloonPosition()));
    }
};

TEST_F(FixedObjectPresentationTest, EachStateAndDirectionPlaysItsMovementMirroredOrNot) {
    struct Case {
        int no, direction, state, subState;
        const char* movement;
        bool mirrored;
    };
    // Columns are object, direction, state, sub-state, movement and mirroring. For 2003,
    // directions 0 and 2 share "ready_rb" and 1 and 3 share "ready", the second of each pair being
    // mirrored. 2004 has a picture for each direction, so 2 and 3 get their own suffixes and no
    // mirroring.
    const Case cases[] = {
        {2001, 3, 2, 0, "cook", true},           {2001, 1, 2, 0, "cook", false},
        {2002, 3, 2, 0, "cook_r", false},        {2002, 3, 3, 0, "cook_complete_r", false},
        {2003, 0, 1, 0, "ready_rb", false},      {2003, 2, 1, 0, "ready_rb", true},
        {2003, 1, 1, 0, "ready", false},         {2003, 3, 1, 0, "ready", true},
        {2004, 2, 1, 0, "ready_b", false},       {2004, 3, 1, 0, "ready_r", false},
        {2005, 1, 2, 0, "grow", false},          {2005, 1, 2, 1, "grow_2", false},
        {2005, 1, 3, 0, "grow_complete", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "object " << c.no << " direction " << c.direction << " state "
                                        << c.state << "/" << c.subState);
        FixedObject* o = make(c.no);
        ASSERT_NE(o, nullptr);
        o->setDirection(c.direction);
        o->setState(c.state);
        // Zero means no sub-state, so the setter is skipped. With 2005 in state 2, sub-state 1
        // turns "grow" into "grow_2".
        if (c.subState) o->setSubState(c.subState);
        // Not every expected name has to exist in the armature data. This decides whether to check
        // the movement being played or the label that stands in for it.
        const bool known = o->getArmature()->getAnimation()->getAnimationData()->getMovement(c.movement);
        if (known) {
            EXPECT_EQ(movementOf(o), c.movement);
        } else {
            // Asked for but not held: the armature marks the name in red.
            bool marked = false;
            for (Node* child : o->getArmature()->getChildren())
                if (auto* l = dynamic_cast<Label*>(child)) marked = marked || l->getString() == c.movement;
            EXPECT_TRUE(marked) << c.movement;
        }
        EXPECT_EQ(o->getArmature()->isFlippedX(), c.mirrored);
        // Mirroring flips the picture about its own box, so the horizontal anchor becomes one
        // minus its value to keep the same foot point: an anchor of 0.4 would turn into 0.6. The
        // vertical anchor stays 0.
        EXPECT_FLOAT_EQ(o->getAnchorPoint().x, c.mirrored ? 1 - objecttest::kAnchorX : objecttest::kAnchorX);
        EXPECT_FLOAT_EQ(o->getAnchorPoint().y, 0.0f);
    }
}

TEST_F(FixedObjectPresentationTest, UnderConstructionBuildsWithTheMirrorAsItWas) {
    FixedObject* o = make(2007);
    ASSERT_NE(o, nullptr);
    // State 1 comes first so that direction 3 really mirrors the armature; going back to state 0
    // then shows that "build" keeps that mirror.
    o->setState(1);
    o->setDirection(3);
    ASSERT_TRUE(o->getArmature()->isFlippedX());
    o->setState(0);
    EXPECT_EQ(movementOf(o), "build");
    EXPECT_TRUE(o->getArmature()->isFlippedX()) << "build leaves the mirror alone";

    // This object never leaves its building phase before it is turned, so there is no earlier
    // mirror to keep.
    FixedObject* fresh = make(2007);
    fresh->setDirection(3);
    EXPECT_EQ(movementOf(fresh), "build");
    EXPECT_FALSE(fresh->getArmature()->isFlippedX()) << "a building in direction 3 is not mirrored";
}

// Row 2006 has a movement for state 1 but none for state 2. The counter is read before and after
// the change, so the one assert is known to come from state 2.
TEST_F(FixedObjectPresentationTest, AProducingStateWithoutAMovementIsAsserted) {
    FixedObject* o = make(2006);
    ASSERT_NE(o, nullptr);
    o->setState(1);
    EXPECT_EQ(asserts("refreshAnim"), 0);
    o->setState(2);
    EXPECT_EQ(asserts("refreshAnim"), 1);
    EXPECT_EQ(movementOf(o), "ready") << "the movement playing goes on";
}

TEST_F(FixedObjectPresentationTest, TheSameMovementIsNotRestarted) {
    FixedObject* o = place(2001, Vec2(5, 7));
    ASSERT_NE(o, nullptr);
    o->setState(2);
    TestDriver::step(8);
    const int frame = o->getArmature()->getAnimation()->getCurrentFrameIndex();
    // Guards the comparison below: at frame 0 a restarted movement would look just like one that
    // had carried on.
    ASSERT_GT(frame, 0);
    o->setState(2);
    // Direction 1 also plays "cook" on 2001, since both directions share one picture, so turning
    // may change the mirror but must not rewind the movement.
    o->setDirection(1);
    EXPECT_EQ(o->getArmature()->getAnimation()->getCurrentFrameIndex(), frame)
        << "still cooking, not restarted";
    o->setState(3);
    EXPECT_EQ(movementOf(o), "cook_complete");
}

TEST_F(FixedObjectPresentationTest, TheTouchMovementReturnsToReady) {
    FixedObject* o = place(2008, Vec2(5, 5));
    ASSERT_NE(o, nullptr);
    o->setState(1);
    o->playTouchAnim();
    EXPECT_EQ(movementOf(o), "touch");
    TestDriver::step(5);
    EXPECT_EQ(movementOf(o), "touch");
    // After 5 steps the touch movement is still running; by 15 in all it has ended and the object
    // has gone back to the movement of its state without another call.
    TestDriver::step(10);
    EXPECT_EQ(movementOf(o), "ready");

    FixedObject* plain = place(2006, Vec2(7, 5));
    plain->setState(1);
    plain->playTouchAnim();
    EXPECT_EQ(movementOf(plain), "ready") << "no touch flag, no touch movement";
}

TEST_F(FixedObjectPresentationTest, TheHighestTagIsShownAtTheBalloonPoint) {
    FixedObject* o = place(2006, Vec2(6, 6));
    ASSERT_NE(o, nullptr);
    // A scale of 2 makes the reverse scale visible: the balloon must be shown at 1 / 2 = 0.5 to
    // keep its size on screen. The scale is set before the balloon is added.
    area->setScale(2.0f);
    Node* layer = area->getBalloonLayerInner();
    Sprite* fourteen = balloon();
    Sprite* six = balloon();
    o->addBalloon(fourteen, 14);
    EXPECT_EQ(fourteen->getParent(), layer);
    EXPECT_EQ(o->getCurrBalloon(), fourteen);
    EXPECT_FLOAT_EQ(fourteen->getScale(), 0.5f) << "the area's reverse scale";
    EXPECT_EQ(fourteen->getAnchorPoint(), Vec2(0.5f, 0.0f));
    EXPECT_EQ(fourteen->getLocalZOrder(), o->getLocalZOrder());

    // A waiting balloon has no parent but stays in the object's list, which is why it can still be
    // found by its tag.
    o->addBalloon(six, 6);
    EXPECT_EQ(o->getCurrBalloon(), fourteen) << "a lower tag waits behind";
    EXPECT_EQ(six->getParent(), nullptr);
    EXPECT_EQ(o->getBalloonByTag(6), six);
    EXPECT_EQ(o->getBalloonByTag(17), nullptr);

    // No balloon carries tag 17, so the call must leave both entries in place.
    o->removeBalloonWithAnimByTag(17);
    EXPECT_EQ(o->getBalloons().size(), 2u);

    // Moving the object takes the shown balloon along.
    o->setPosition(o->getPosition() + Vec2(30, 12));
    const Vec2 expected = balloonPointIn(o, layer);
    EXPECT_NEAR(fourteen->getPosition().x, expected.x, 0.01f);
    EXPECT_NEAR(fourteen->getPosition().y, expected.y, 0.01f);

    // The next highest tag moves up at once. It had no parent while the object moved, so its
    // position must be worked out from the object's present place, not from where it was when tag
    // 6 was added.
    o->removeBalloon(fourteen);
    EXPECT_EQ(fourteen->getParent(), nullptr);
    EXPECT_EQ(o->getCurrBalloon(), six);
    EXPECT_EQ(six->getParent(), layer);
    EXPECT_NEAR(six->getPosition().x, expected.x, 0.01f);
    EXPECT_NEAR(six->getPosition().y, expected.y, 0.01f);

    o->removeBalloonByTag(6);
    EXPECT_EQ(o->getCurrBalloon(), nullptr);
    EXPECT_TRUE(o->getBalloons().empty());
}

TEST_F(FixedObjectPresentationTest, RemovingABalloonBehindChangesNothingOnShow) {
    FixedObject* o = place(2006, Vec2(6, 6));
    Sprite* fourteen = balloon();
    Sprite* six = balloon();
    // The reverse order of the test above: the lower tag is on show first and has to give way when
    // 14 arrives, yet stays in the list until it is removed.
    o->addBalloon(six, 6);
    o->addBalloon(fourteen, 14);
    EXPECT_EQ(six->getParent(), nullptr) << "the higher tag took the place";
    o->removeBalloon(six);
    EXPECT_EQ(o->getCurrBalloon(), fourteen);
    EXPECT_EQ(fourteen->getParent(), area->getBalloonLayerInner());
    EXPECT_EQ(o->getBalloons(), std::vector<Node*>{fourteen});
}

TEST_F(FixedObjectPresentationTest, ABalloonRemovedWithItsAnimationFadesThenGoes) {
    FixedObject* o = place(2006, Vec2(6, 6));
    Sprite* fourteen = balloon();
    Sprite* six = balloon();
    o->addBalloon(fourteen, 14);
    o->addBalloon(six, 6);
    fourteen->retain();  // the list lets go; the fade keeps it until it removes itself
    const float shownScale = fourteen->getScale();
    // The list drops the balloon immediately and tag 6 takes over, while the old one remains in
    // the layer for its fade. For that time two balloons hang in the layer but getCurrBalloon
    // names the new one.
    o->removeBalloonWithAnim(fourteen);
    EXPECT_EQ(o->getCurrBalloon(), six);
    EXPECT_EQ(six->getParent(), area->getBalloonLayerInner());
    ASSERT_NE(fourteen->getParent(), nullptr) << "still fading";
    TestDriver::advance(0.1f);
    EXPECT_GT(fourteen->getScale(), shownScale) << "it swells as it goes";
    EXPECT_LT(fourteen->getOpacity(), 255);
    // By 0.3 seconds in all the fade is over and the balloon has taken itself out of the layer.
    TestDriver::advance(0.2f);
    EXPECT_EQ(fourteen->getParent(), nullptr);
    EXPECT_EQ(fourteen->getReferenceCount(), 1u) << "only the test holds it now";
    fourteen->release();
}

TEST_F(FixedObjectPresentationTest, TheGaugeTakesTheBalloonsPlaceWhileARequestRuns) {
    FixedObject* o = place(2006, Vec2(6, 6));
    Sprite* six = balloon();
    o->addBalloon(six, 6);
    // The gauge counts as the current balloon but hangs in the progress layer, not the balloon
    // layer. The callback does nothing, as only the display matters here.
    o->startProgressBar([](Node*) {}, nullptr);
    ASSERT_NE(o->getProgressBar(), nullptr);
    EXPECT_EQ(o->getCurrBalloon(), o->getProgressBar());
    EXPECT_EQ(o->getProgressBar()->getParent(), area->getProgressLayerInner());
    EXPECT_EQ(six->getParent(), nullptr);
    Sprite* ten = balloon();
    o->addBalloon(ten, 10);
    EXPECT_EQ(ten->getParent(), nullptr) << "a lower tag stays hidden under the gauge";
    // Both 6 and 10 were waiting when the gauge went, so the choice is made again by tag and 10
    // wins, even though 6 was on show before.
    o->endProgressBar();
    EXPECT_EQ(o->getProgressBar(), nullptr);
    EXPECT_EQ(o->getCurrBalloon(), ten);
    EXPECT_EQ(ten->getParent(), area->getBalloonLayerInner());
}

TEST_F(FixedObjectPresentationTest, FocusTwiceKeepsOneArrowThatBobs) {
    FixedObject* o = place(2006, Vec2(6, 6));
    o->focus();
    Sprite* arrow = o->getFocusArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->getParent(), o);
    const Size c = o->getContentSize();
    EXPECT_EQ(arrow->getPosition(), Vec2(c.width / 2, c.height));
    EXPECT_FLOAT_EQ(arrow->getScale(), 0.5f);
    // A repeated focus is reported by an assert and leaves the existing arrow in use.
    o->focus();
    EXPECT_EQ(asserts("focus"), 1);
    EXPECT_EQ(o->getFocusArrow(), arrow);
    int arrows = 0;
    for (Node* child : o->getChildren()) arrows += dynamic_cast<Sprite*>(child) == arrow ? 1 : 0;
    EXPECT_EQ(arrows, 1);
    // One bob takes a second: half a second up by 50 and half a second back to the top edge of the
    // object. The tolerance of one unit allows for frame steps that do not land exactly on the
    // turning point.
    TestDriver::advance(0.5f);
    EXPECT_NEAR(arrow->getPosition().y, c.height + 50, 1.0f);
    TestDriver::advance(0.5f);
    EXPECT_NEAR(arrow->getPosition().y, c.height, 1.0f);
    const size_t children = o->getChildrenCount();
    o->unfocus();
    EXPECT_EQ(o->getChildrenCount(), children - 1) << "the arrow left the object";
    EXPECT_EQ(o->getFocusArrow(), nullptr);
    // Unfocusing again with no arrow left has to pass without trouble.
    o->unfocus();
}

TEST_F(FixedObjectPresentationTest, TouchesHitOpaquePixelsAndTheBalloonOnly) {
    FixedObject* o = place(2006, Vec2(8, 8));
    ASSERT_NE(o, nullptr);
    TestDriver::step();
    const Vec2 body = o->convertToWorldSpace(Vec2(60, 50));
    const Vec2 corner = o->convertToWorldSpace(Vec2(objecttest::kCorner / 2, objecttest::kCorner / 2));
    // The balloon stands with its bottom centre on the balloon point and is 40 high, so 20 above
    // that point falls inside its rectangle, yet outside anything the object itself draws.
    const Vec2 above = o->convertToWorldSpace(o->getBalloonPosition() + Vec2(0, 20));
    EXPECT_TRUE(hits(o, body));
    EXPECT_FALSE(hits(o, corner)) << "a transparent corner misses";
    EXPECT_FALSE(hits(o, above)) << "nothing drawn above the picture";

    Sprite* b = balloon(60, 40);
    o->addBalloon(b, 13);
    EXPECT_TRUE(hits(o, above)) << "the balloon's rectangle hits";
    EXPECT_TRUE(hits(o, body));
    b->setVisible(false);
    EXPECT_FALSE(hits(o, above)) << "an invisible balloon does not";
    b->setVisible(true);

    o->startProgressBar([](Node*) {}, nullptr);
    // The same body point hit a moment ago, so the miss comes from the running request and not
    // from the pixels.
    EXPECT_FALSE(hits(o, body)) << "no touches while a request runs";
    o->endProgressBar();
    EXPECT_TRUE(hits(o, body));
    o->setVisible(false);
    EXPECT_FALSE(hits(o, body));
}

TEST_F(FixedObjectPresentationTest, EffectsShowTheirParticleAtTheCentreAndPlayTheirSound) {
    for (const char* p : {"p103", "p150", "p200", "p201", "p202", "p304", "p503"})
        objecttest::writeParticle(std::string("particle/") + p + ".plist");
    // The effect is a member function pointer so one loop can drive them all. A null sound means
    // the effect must be silent. "place" expects no particle because its dust is an armature added
    // to the object's parent, as the next test shows.
    struct Case {
        const char* name;
        void (FixedObject::*effect)();
        int particles;
        const char* sound;
    };
    const Case cases[] = {
        {"buy", &FixedObject::effectBuy, 1, "s40.ogg"},
        {"select", &FixedObject::effectSelect, 1, "s19.ogg"},
        {"keep", &FixedObject::effectKeep, 1, "s19.ogg"},
        {"sell", &FixedObject::effectSell, 1, "s19.ogg"},
        {"ruby", &FixedObject::effectUseRuby, 1, "s37.ogg"},
        {"costume", &FixedObject::effectCostumeEquip, 1, "s37.ogg"},
        {"harvest", &FixedObject::effectHarvest, 1, nullptr},
        {"upgrade", &FixedObject::effectUpgrade, 1, "s37.ogg"},
        {"place", &FixedObject::effectPlace, 0, "s19.ogg"},
        {"built", &FixedObject::effectBuildComplete, 0, "s19.ogg"},
    };
    int y = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new object on its own row, from y = 2 upwards, so particles left by one
        // effect are not counted for the next.
        FixedObject* o = place(2008, Vec2(4, static_cast<float>(y++)));
        ASSERT_NE(o, nullptr);
        // Cleared after placing and just before the effect, so the journal holds only the sounds
        // the effect itself starts.
        Journal::instance().clear("audio");
        (o->*c.effect)();
        std::vector<ParticleSystem*> particles;
        for (Node* child : o->getChildren())
            if (auto* p = dynamic_cast<ParticleSystem*>(child)) particles.push_back(p);
        ASSERT_EQ(static_cast<int>(particles.size()), c.particles);
        if (c.particles) {
            EXPECT_EQ(particles[0]->getPosition(),
                      Vec2(o->getContentSize().width * 0.5f, o->getContentSize().height * 0.5f));
        }
        // One counter takes any sound and the other just the expected one. Both being 1 means that
        // exactly one sound was played and that it was the right one; a single counter would miss
        // an extra or a wrong sound.
        int played = 0, any = 0;
        for (const std::string& line : gametest::journal("audio")) {
            if (line.find("playEffect") == std::string::npos) continue;
            ++any;
            if (c.sound && line.find(c.sound) != std::string::npos) ++played;
        }
        EXPECT_EQ(any, c.sound ? 1 : 0);
        EXPECT_EQ(played, c.sound ? 1 : 0);
    }
}

TEST_F(FixedObjectPresentationTest, ThePlacingDustGoesAtTheFirstEndOfItsMovement) {
    const std::string file = DownFileUtils::getInstance()->getUiPath("effect_anim/object-place2.ExportJson");
    // A looping movement never finishes by itself, so the looping pass shows that the dust leaves
    // at the end of the first round and does not wait for a final end.
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        objecttest::writeDust(loop, 30);
        FixedObject* o = place(2006, Vec2(loop ? 3 : 5, 9));
        ASSERT_NE(o, nullptr);
        Node* parent = o->getParent();
        // Counted after placing, so the object is already included and the dust is the one extra
        // child.
        const size_t before = parent->getChildrenCount();
        o->effectPlace();
        ASSERT_EQ(parent->getChildrenCount(), before + 1);
        Armature* dust = nullptr;
        for (Node* child : parent->getChildren())
            if (auto* a = dynamic_cast<Armature*>(child)) dust = a;
        ASSERT_NE(dust, nullptr);
        EXPECT_EQ(dust->getArmatureName(), "object-place2");
        EXPECT_EQ(dust->getPosition(), o->getPosition());
        // The movement was written with a length of 30: after 20 steps it is still playing, and
        // after 35 it has passed its end.
        TestDriver::step(20);
        EXPECT_EQ(parent->getChildrenCount(), before + 1) << "still puffing";
        TestDriver::step(15);
        EXPECT_EQ(parent->getChildrenCount(), before) << "gone at the end of its movement";
        // The file was unregistered once: the pool's own hold is the last.
        EXPECT_TRUE(ArmatureDataManager::getInstance()->isArmatureFileLoaded(file));
        // Letting go of the pool's hold unloads the file, so the next pass starts from the newly
        // written one.
        ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(file);
        EXPECT_FALSE(ArmatureDataManager::getInstance()->isArmatureFileLoaded(file));
    }
}

TEST_F(FixedObjectPresentationTest, AnObjectLeavingTheSceneTakesItsDustAlong) {
    const std::string file = DownFileUtils::getInstance()->getUiPath("effect_anim/object-place2.ExportJson");
    FixedObject* o = place(2006, Vec2(3, 9));
    Node* parent = o->getParent();
    const size_t before = parent->getChildrenCount();
    o->effectPlace();
    // Called twice without a step between, to show that a second dust does not pile up beside the
    // first.
    o->effectPlace();
    TestDriver::step();

    EXPECT_EQ(parent->getChildrenCount(), before + 1) << "one dust at a time";
    area->unplaceObject(o);
    EXPECT_EQ(o->getParent(), nullptr);
    TestDriver::step();
    // The count taken at the start included the object but no dust. With the dust it was one more,
    // so losing both leaves one less than at the start.
    EXPECT_EQ(parent->getChildrenCount(), before - 1) << "the object and its dust left";
    EXPECT_TRUE(ArmatureDataManager::getInstance()->isArmatureFileLoaded(file));
    ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(file);
    EXPECT_FALSE(ArmatureDataManager::getInstance()->isArmatureFileLoaded(file));
    // Runs on after both have left, so anything still scheduled for the dust would show itself
    // here.
    TestDriver::step(40);
}

TEST_F(FixedObjectPresentationTest, ARewardDropCarriesTheIconAt128PointsWide) {
    DropObject empty;
    // The cast gives the null pointer a type and so picks the init that takes a node. Without a
    // node to carry, init must report failure.
    EXPECT_FALSE(empty.init(static_cast<Node*>(nullptr)));
    DropObjectReward* drop = DropObjectReward::create(RewardInfo(1, 0, 30));
    ASSERT_NE(drop, nullptr);
    ASSERT_EQ(drop->getChildrenCount(), 1u);
    Node* icon = drop->getChildren().front();
    // The width on show is the picture's own width times its scale, so a picture 64 wide would
    // need a scale of 2 to reach 128.
    EXPECT_NEAR(icon->getContentSize().width * icon->getScaleX(), 128.0f, 0.01f);
}

}  // namespace
