// Touch on a store shown in the running scene: taps resolved by the layer order into one report,
// the move slop, long presses, pinch zoom, the minimum zoom, a third finger, dragging an inserted
// object, and the cancel and exit rulings. The driver's screen is 1920 x 1080 at 160 dpi.
#include <gtest/gtest.h>

#include <cmath>

#include "AreaDoubles.h"
#include "AreaTestSupport.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "engine/tilemap/TileMap.h"
#include "game/area/StoreArea.h"
#include "game/manager/GameManager.h"

using engine::Node;
using engine::TestDriver;
using engine::Vec2;

namespace {

// The middle of the 1920 x 1080 screen, serving both as the anchor for zooming and as a finger
// position.
const Vec2 kCentre(960, 540);

// Shows the base fixture's store in a running scene, so that touches sent through TestDriver reach
// it and the frames it needs are run by step() or advance(). The helpers take tile coordinates and
// turn them into world points, which keeps the tests free of fixed screen positions for tiles.
class AreaTouchTest : public areatest::StoreTest {
protected:
    // The base SetUp has to run first, since `area` is null until then, and the area must be in
    // the running scene before the first step.
    void SetUp() override {
        StoreTest::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        scene->addChild(area);
        TestDriver::step();
        // At scale 1 a point of the area is a point of the screen: the slop is 7 points. The view
        // starts away from its pan limits.
        area->scaleWithCenter(1.0f, kCentre);
        // The wanted position goes through getPositionInViewRect, so the view starts at a position
        // the area itself accepts and a later pan is not altered by a correction of the start.
        area->setPosition(area->getPositionInViewRect(Vec2(-320, -100)));
        // Cleared last, because the zoom above reports to the recorder too and a test should see
        // just its own calls.
        recorder.calls.clear();
    }
    // A fresh fixture for the next case of a table.
    void restart() {
        // Ends with a SetUp, so the TearDown that gtest runs after the test body still finds a
        // live fixture. The list is emptied in between, as it would otherwise keep the pointers of
        // the previous case.
        TearDown();
        held.clear();
        SetUp();
    }
    // The reports of taps and long presses, without the zoom and recount notices.
    std::vector<std::string> reports() const {
        // "placed" is dropped as well, so an object set up before the tap cannot add to the list a
        // test compares.
        std::vector<std::string> out;
        for (const std::string& c : recorder.calls)
            if (c != "scaled" && c != "refreshed" && c != "placed") out.push_back(c);
        return out;
    }
    // World point of a tile's centre.
    Vec2 tileWorld(const Vec2& tile) const {
        // The result holds for the area's present position and scale only; work it out again after
        // a pan or a zoom.
        return area->getPositionner()->convertToWorldSpace(area->findTileCenterPosition(tile));
    }
    // A touch target of `make` added to `layer` at the world point.
    template <class T>
    T* addAt(Node* layer, T* node, const Vec2& world) {
        // The world point is turned into the layer's own space, so the node lands under the finger
        // whatever the area's scale and position. The layer must already hang in the scene for
        // this to come out right.
        node->setPosition(layer->convertToNodeSpace(world));
        layer->addChild(node);
        return node;
    }
    // Places an object directly, so a finger on it gives a tap or a long press; compare insertAt,
    // whose object a finger drags. The retain belongs with the entry in `held`, which keeps the
    // object alive for the test.
    areatest::TouchObjectDouble* placeAt(int type, int fixedType, const Vec2& tile) {
        auto* o = areatest::TouchObjectDouble::create(type, fixedType);
        o->retain();
        held.push_back(o);
        area->placeObjectWithTileCoord(o, tile);
        return o;
    }
    // A new object floating at the tile, as an insert leaves it.
    areatest::TouchObjectDouble* insertAt(const Vec2& tile) {
        auto* o = areatest::TouchObjectDouble::create(51, 8);
        o->retain();
        held.push_back(o);
        area->insertObject(o, tile, false, false);
        return o;
    }
    // One finger down, moved and lifted, a frame for each.
    static void swipe(int id, const Vec2& from, const Vec2& to) {
        // The whole distance arrives in one move event, so a swipe of 7.1 points crosses the slop
        // of 7 in a single step.
        TestDriver::touchDown(id, from);
        TestDriver::step();
        TestDriver::touchMove(id, to);
        TestDriver::step();
        TestDriver::touchUp(id, to);
        TestDriver::step();
    }
    engine::Scene* scene = nullptr;
};

// Each row puts one situation under the finger and names the single report it must give. Rows with
// two candidates, such as a passer-by over an object, fix which one wins.
TEST_F(AreaTouchTest, EachHitTestStepGivesExactlyOneReport) {
    enum Extra { None, Passerby, Guest, SeatedGuest, OuterWallPiece, InnerWallPiece };
    struct Case {
        const char* name;
        int type, fixedType;  // an object placed on the tapped tile; type 0: none
        Extra extra;          // a touch target added under the finger
        bool outerWallShown;
        bool offTheFloor;  // the tap lands beside the map, off the inner floor
        const char* report;
    } const cases[] = {
        {"passer-by over an object", 51, 8, Passerby, false, false, "character"},
        {"object", 51, 8, None, false, false, "objectTouched"},
        {"guest among the objects", 0, 0, Guest, false, false, "character"},
        {"guest seated on its chair", 0, 0, SeatedGuest, false, false, "character"},
        {"floor tile", 74, 7, None, false, false, "objectTouched"},
        {"bare inner floor", 0, 0, None, false, false, "innerBottom"},
        {"outer wall over the floor", 0, 0, OuterWallPiece, true, false, "outerWall"},
        {"faded outer wall lets the tap through", 0, 0, OuterWallPiece, false, false, "innerBottom"},
        {"inner wall off the floor", 0, 0, InnerWallPiece, false, true, "innerWall"},
        {"inner wall under the floor is not reached", 0, 0, InnerWallPiece, false, false, "innerBottom"},
        {"nothing", 0, 0, None, false, true, "background"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs for the first row too, replacing the fixture gtest has just made, so that no row
        // sees the objects or the wall state of another.
        restart();
        // A negative x lies outside the map, while y = 5 keeps the point level with the rows of
        // the floor.
        const Vec2 at = tileWorld(c.offTheFloor ? Vec2(-2, 5) : Vec2(5, 5));
        if (c.type) placeAt(c.type, c.fixedType, Vec2(5, 5));
        // Set in both directions, so a row does not depend on the state in which a new store
        // starts its outer wall.
        if (c.outerWallShown)
            area->showOuterWall();
        else
            area->hideOuterWall();
        switch (c.extra) {
            case Passerby:
                addAt(area->getPasserbyLayer(), areatest::CharacterDouble::create(), at);
                break;
            case Guest:
                addAt(area->getObjectLayer(), areatest::CharacterDouble::create(), at);
                break;
            // The guest becomes a child of the chair and not of a layer, so the hit test has to
            // look inside the chair to find it. The chair is placed first, because its position is
            // needed to turn the tapped point into chair space.
            case SeatedGuest: {
                auto* chair = areatest::ChairDouble::create();
                chair->retain();
                held.push_back(chair);
                area->placeObjectWithTileCoord(chair, Vec2(5, 5));
                auto* guest = areatest::GuestDouble::create(101);
                guest->setPosition(chair->convertToNodeSpace(at));
                chair->addGuest(guest);
                break;
            }
            case OuterWallPiece:
                addAt(area->getOuterWallEdgeLayer(), areatest::WallPieceDouble::create(1, false), at);
                break;
            case InnerWallPiece:
                addAt(area->getInnerWallEdgeLayer(), areatest::WallPieceDouble::create(0, false), at);
                break;
            case None:
                break;
        }
        TestDriver::tap(at);
        // Comparing the whole list also catches a second report, as when both the passer-by and
        // the object below it would answer.
        EXPECT_EQ(reports(), std::vector<std::string>{c.report});
    }
}

// Two characters share one point, so only their order in the layer can decide between them; the
// one added later counts as the upper.
TEST_F(AreaTouchTest, FindTouchedObjectTakesTheTopmostChildOfAVisibleLayer) {
    Node* layer = area->getObjectLayer();
    auto* below = addAt(layer, areatest::CharacterDouble::create(), kCentre);
    auto* above = addAt(layer, areatest::CharacterDouble::create(), kCentre);
    engine::Touch* touch = engine::Touch::create(0, kCentre);
    // The cast brings the expected pointer to the type findTouchedObject returns, so both sides
    // are compared as TouchObject pointers.
    EXPECT_EQ(area->findTouchedObject(layer, touch), static_cast<TouchObject*>(above));
    above->removeFromParent();
    EXPECT_EQ(area->findTouchedObject(layer, touch), static_cast<TouchObject*>(below));
    // The lower character is still under the finger here, so a null result can come only from the
    // hidden layer.
    layer->setVisible(false);
    EXPECT_EQ(area->findTouchedObject(layer, touch), nullptr);
}

// The two distances lie just either side of the 7-point slop. The tap comes first because it
// leaves the area where it was, so `at` is still over the object when the second swipe begins.
TEST_F(AreaTouchTest, SlopBelowIsATapAndAboveIsAPan) {
    const Vec2 at = tileWorld(Vec2(5, 5));
    placeAt(51, 8, Vec2(5, 5));
    struct Case {
        float dx;
        std::vector<std::string> reports;
        bool panned;
    } const cases[] = {{6.9f, {"objectTouched"}, false}, {7.1f, {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        recorder.calls.clear();
        const Vec2 before = area->getPosition();
        swipe(0, at, at + Vec2(c.dx, 0));
        EXPECT_EQ(reports(), c.reports);
        EXPECT_EQ(area->getPosition() != before, c.panned);
        if (c.panned) {
            // The pan covers the full 7.1 points and not just the 0.1 beyond the slop, so the area
            // keeps up with the finger.
            EXPECT_FLOAT_EQ(area->getPosition().x, before.x + c.dx);
        }
    }
}

// The waits bracket the half second: nothing at 0.45 s, the report by 0.55 s, while the finger is
// still down.
TEST_F(AreaTouchTest, LongPressAfterHalfASecondOnAnObjectOnly) {
    const Vec2 floor = tileWorld(Vec2(5, 5));
    placeAt(51, 8, Vec2(5, 5));
    TestDriver::touchDown(0, floor);
    TestDriver::advance(0.45f);
    EXPECT_TRUE(reports().empty());
    TestDriver::advance(0.1f);
    EXPECT_EQ(reports(), std::vector<std::string>{"objectLongPressed"});
    TestDriver::touchUp(0, floor);
    TestDriver::step();
    EXPECT_EQ(reports(), std::vector<std::string>{"objectLongPressed"});  // no tap follows

    // A guest, a passer-by, a wall piece, the floor and the background give no long press.
    const Vec2 bare = tileWorld(Vec2(8, 8));
    const Vec2 outside = tileWorld(Vec2(-2, 5));
    addAt(area->getObjectLayer(), areatest::CharacterDouble::create(), tileWorld(Vec2(10, 10)));
    addAt(area->getPasserbyLayer(), areatest::CharacterDouble::create(), tileWorld(Vec2(12, 12)));
    addAt(area->getInnerWallEdgeLayer(), areatest::WallPieceDouble::create(0, false), outside);
    // The last entry is a plain screen point near the corner; the others are tile centres.
    for (const Vec2& at : {tileWorld(Vec2(10, 10)), tileWorld(Vec2(12, 12)), outside, bare, Vec2(5, 5)}) {
        recorder.calls.clear();
        TestDriver::touchDown(0, at);
        // Twice the long-press time, so a missing report cannot be a matter of waiting too
        // briefly.
        TestDriver::advance(1.0f);
        EXPECT_TRUE(reports().empty());
        EXPECT_FALSE(area->getIsLongPressed());
        // A cancel ends the touch without a tap, so each round leaves nothing behind for the next.
        TestDriver::touchCancel(0, at);
        TestDriver::step();
    }
}

// Every round puts the fingers 100 points apart and spreads them to 200, which doubles the scale:
// 1 to 2, 2 to 4, and then 8 is held at 4.
TEST_F(AreaTouchTest, PinchDoublingTheDistanceDoublesTheScaleUpToFour) {
    area->scaleWithCenter(1.0f, kCentre);
    float expected[] = {2.0f, 4.0f, 4.0f};
    for (float scale : expected) {
        TestDriver::touchDown(0, Vec2(860, 540));
        TestDriver::touchDown(1, Vec2(960, 540));
        TestDriver::step();
        const Vec2 mid(960, 540);
        // Taken before the move, so it names the point of the area that lay at `mid` under the old
        // scale.
        const Vec2 local = area->convertToNodeSpace(mid);
        TestDriver::touchMove(1, Vec2(1060, 540));
        TestDriver::step();
        EXPECT_FLOAT_EQ(area->getScale(), scale);
        EXPECT_TRUE(area->getIsPinching());
        // Holds in the first round only; the rounds that end at the limit of 4 are checked for
        // their scale alone.
        if (scale < 4.0f) {
            // The point that was under the fingers' midpoint is there still.
            const Vec2 now = area->convertToWorldSpace(local);
            EXPECT_NEAR(now.x, mid.x, 0.5f);
            EXPECT_NEAR(now.y, mid.y, 0.5f);
        }
        TestDriver::touchUp(1, Vec2(1060, 540));
        TestDriver::touchUp(0, Vec2(860, 540));
        TestDriver::step();
        EXPECT_FALSE(area->getIsPinching());
    }
    EXPECT_TRUE(reports().empty());  // a pinch is never a tap
}

// Asks for a scale far below the minimum, to show that the area holds it at getMinScale, and then
// tries to pull the map off the window from there.
TEST_F(AreaTouchTest, MinimumZoomCoversTheWindowAndPanningKeepsItCovered) {
    area->scaleWithCenter(0.01f, kCentre);
    EXPECT_FLOAT_EQ(area->getScale(), area->getMinScale());
    EXPECT_TRUE(area->isMinScale());
    const engine::Size c = area->getContentSize();
    // Maps the two opposite corners of the area to the screen and asks that they lie on or outside
    // the window's corners; 0.01 allows for float rounding.
    const auto covers = [&] {
        const Vec2 lo = area->convertToWorldSpace(Vec2(0, 0));
        const Vec2 hi = area->convertToWorldSpace(Vec2(c.width, c.height));
        return lo.x <= 0.01f && lo.y <= 0.01f && hi.x >= 1919.99f && hi.y >= 1079.99f;
    };
    EXPECT_TRUE(covers());
    // The tighter axis fits exactly.
    const Vec2 lo = area->convertToWorldSpace(Vec2(0, 0));
    const Vec2 hi = area->convertToWorldSpace(Vec2(c.width, c.height));
    EXPECT_TRUE(std::abs(hi.x - lo.x - 1920) < 0.5f || std::abs(hi.y - lo.y - 1080) < 0.5f);
    // Each drag is longer than the screen is wide or high, so it would uncover an edge if panning
    // did not stop at the limit.
    for (const Vec2& drag : {Vec2(3000, 0), Vec2(-3000, 0), Vec2(0, 3000), Vec2(0, -3000)}) {
        swipe(0, kCentre, kCentre + drag);
        EXPECT_TRUE(covers());
    }
}

// All three fingers land before the step, after which the area must track none of them. The moves
// and lifts that follow belong to dropped touches and must do nothing.
TEST_F(AreaTouchTest, ThirdFingerDropsEveryTouch) {
    placeAt(51, 8, Vec2(5, 5));
    const Vec2 at = tileWorld(Vec2(5, 5));
    TestDriver::touchDown(0, at);
    TestDriver::touchDown(1, at + Vec2(100, 0));
    TestDriver::touchDown(2, at + Vec2(200, 0));
    TestDriver::step();
    EXPECT_EQ(area->getTouchCount(), 0u);
    const float scale = area->getScale();
    // Takes finger 1 from 100 to 400 points away from finger 0, a clear pinch if the two were
    // still tracked.
    TestDriver::touchMove(1, at + Vec2(400, 0));
    TestDriver::step();
    TestDriver::touchUp(0, at);
    TestDriver::touchUp(1, at + Vec2(400, 0));
    TestDriver::touchUp(2, at + Vec2(200, 0));
    TestDriver::step();
    EXPECT_FLOAT_EQ(area->getScale(), scale);
    EXPECT_TRUE(reports().empty());
    EXPECT_FALSE(area->getIsSingleTouch());
    EXPECT_FALSE(area->getIsPinching());
    EXPECT_FALSE(area->getIsTouchMoved());
}

// The object follows the finger to the tile under it, in jumps of one or two tiles, while the area
// itself stays put.
TEST_F(AreaTouchTest, InsertedObjectIsDraggedTileByTile) {
    auto* o = insertAt(Vec2(5, 5));
    const Vec2 start = tileWorld(Vec2(5, 5));
    TestDriver::touchDown(0, start);
    TestDriver::step();
    EXPECT_EQ(area->getTouchedObject(), o);
    for (const Vec2& tile : {Vec2(6, 5), Vec2(8, 5), Vec2(8, 7)}) {
        TestDriver::touchMove(0, tileWorld(tile));
        TestDriver::step();
        EXPECT_EQ(o->getTileCoord(), tile);
        // 8 is the fixed type that insertAt gives the object; its net coordinate has to follow the
        // tile on every move.
        EXPECT_EQ(o->getTileCoordNet(), area->convertToNetPoint(8, tile));
    }
    // Dragging an object does not count as moving the area, though the finger has gone far past
    // the slop.
    EXPECT_FALSE(area->getIsTouchMoved());
    TestDriver::touchUp(0, tileWorld(Vec2(8, 7)));
    TestDriver::step();
    EXPECT_EQ(area->getTouchedObject(), nullptr);
    EXPECT_TRUE(reports().empty());

    // A finger elsewhere pans and taps as usual, with no long press.
    const Vec2 elsewhere = tileWorld(Vec2(12, 12));
    TestDriver::touchDown(0, elsewhere);
    // Twice the long-press time, and yet the lift still reports a plain tap on the floor.
    TestDriver::advance(1.0f);
    TestDriver::touchUp(0, elsewhere);
    TestDriver::step();
    EXPECT_EQ(reports(), std::vector<std::string>{"innerBottom"});
    EXPECT_EQ(o->getTileCoord(), Vec2(8, 7));
}

// After a cancel neither the object nor the finger's offset to it may remain, or the next finger
// would carry the object along.
TEST_F(AreaTouchTest, CancelDropsTheHeldObject) {
    auto* o = insertAt(Vec2(5, 5));
    const Vec2 start = tileWorld(Vec2(5, 5));
    TestDriver::touchDown(0, start);
    TestDriver::step();
    TestDriver::touchCancel(0, start);
    TestDriver::step();
    EXPECT_EQ(area->getTouchedObject(), nullptr);
    EXPECT_EQ(area->getTouchedObjectOffset(), Vec2());
    // A later finger that starts elsewhere pans; the object stays.
    const Vec2 elsewhere = tileWorld(Vec2(12, 12));
    // 200 points is well past the slop, so this is a pan: it moves the area on the screen but
    // leaves the object's tile as it was.
    swipe(1, elsewhere, elsewhere + Vec2(200, 0));
    EXPECT_EQ(o->getTileCoord(), Vec2(5, 5));
    EXPECT_TRUE(reports().empty());
}

TEST_F(AreaTouchTest, LeavingTheSceneEndsTheLongPressAndDropsTheHeldObject) {
    placeAt(51, 8, Vec2(5, 5));
    const Vec2 at = tileWorld(Vec2(5, 5));
    TestDriver::touchDown(0, at);
    TestDriver::step();
    // Keeps the area alive between leaving the scene and joining it again, when it has no parent
    // to hold it; the release follows once the scene holds it again.
    area->retain();
    area->removeFromParent();
    scene->addChild(area);
    area->release();
    // Runs past the half second with the area back in the scene, so a long-press timer that had
    // survived the exit would fire here.
    TestDriver::advance(1.0f);
    EXPECT_TRUE(reports().empty());
    EXPECT_FALSE(area->getIsLongPressed());
    EXPECT_EQ(area->getTouchCount(), 0u);
    EXPECT_EQ(area->getTouchedObject(), nullptr);
}

// The game manager hears of every pan, tap and long press, but not of a tap on an object.
TEST_F(AreaTouchTest, TouchesAreAnnouncedToTheGameManager) {
    struct Observer : IAreaTouchedObserver {
        std::vector<std::string> heard;
        void onAreaTouchedUpdate(bool first, bool moved, bool ended) override {
            // Packs the three flags into one string, with a dash for false: a pan, which sets only
            // `moved`, reads "-m-".
            heard.push_back(std::string(first ? "f" : "-") + (moved ? "m" : "-") + (ended ? "e" : "-"));
        }
    } observer;
    GameManager::getInstance()->attachAreaTouched(&observer);
    placeAt(51, 8, Vec2(5, 5));
    TestDriver::tap(tileWorld(Vec2(5, 5)));  // an object: the scene decides
    EXPECT_TRUE(observer.heard.empty());
    TestDriver::tap(tileWorld(Vec2(8, 8)));  // the floor
    EXPECT_EQ(observer.heard, std::vector<std::string>{"--e"});
    observer.heard.clear();
    const Vec2 at = tileWorld(Vec2(8, 8));
    // 50 points is past the slop, so the swipe is heard once as a pan, and its lift adds no "--e".
    swipe(0, at, at + Vec2(50, 0));
    EXPECT_EQ(observer.heard, std::vector<std::string>{"-m-"});
    observer.heard.clear();
    // The tile's point is worked out anew, since the swipe has just moved the area by 50 points.
    TestDriver::touchDown(0, tileWorld(Vec2(5, 5)));
    TestDriver::advance(0.6f);
    EXPECT_EQ(observer.heard, std::vector<std::string>{"--e"});
    TestDriver::touchUp(0, tileWorld(Vec2(5, 5)));
    TestDriver::step();
    // The observer lives on the stack, so it must be detached before the test returns. The checks
    // above are EXPECTs for the same reason to hold: an ASSERT that failed would leave early and
    // skip this.
    GameManager::getInstance()->detachAreaTouched(&observer);
}

TEST_F(AreaTouchTest, SetScaleKeepsBalloonsAndMenusAtScreenSize) {
    Node* balloon = Node::create();
    area->getBalloonLayerInner()->addChild(balloon);
    Node* menu = Node::create();
    area->getMenuLayerFront()->addChild(menu);
    // 1 / 2.5 = 0.4, so a child of these layers that is scaled by the reverse factor ends up at
    // 2.5 x 0.4 = 1 on the screen.
    area->setScale(2.5f);
    EXPECT_FLOAT_EQ(balloon->getScale(), 0.4f);
    EXPECT_FLOAT_EQ(menu->getScale(), 0.4f);
    EXPECT_FLOAT_EQ(area->getReverseScale(), 0.4f);
    EXPECT_EQ(reports(), std::vector<std::string>{});
    EXPECT_EQ(recorder.calls.back(), "scaled");
}

TEST_F(AreaTouchTest, SetLevelOpensAtTwiceTheSize) {
    // The fixture has set the scale to 1, so the 2.0 below can come only from setLevel.
    ASSERT_TRUE(area->setLevel(1));
    EXPECT_FLOAT_EQ(area->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(area->getMaxScale(), 4.0f);
}

// The step is added, not multiplied: from 2.0 one press in gives 2.2, and two presses out from
// there give 1.8.
TEST_F(AreaTouchTest, ZoomButtonsStepByAFifth) {
    area->scaleWithCenter(2.0f, kCentre);
    const float s = area->getScale();
    area->menuZoomInCallback(nullptr);
    EXPECT_FLOAT_EQ(area->getScale(), s + 0.2f);
    area->menuZoomOutCallback(nullptr);
    area->menuZoomOutCallback(nullptr);
    EXPECT_FLOAT_EQ(area->getScale(), s - 0.2f);
}

}  // namespace

namespace {

// A mission's link focuses the nearest placed copy of a kind; leaving the scene ends the focus.
TEST_F(AreaTouchTest, FocusTheNearestObjectOfAKindUntilTheSceneIsLeft) {
    areatest::addFrame("shop_itemfocus.png");
    // Two tiles from (4, 4) on each axis, against three for the copy at (7, 7), so this one must
    // take the focus.
    FixedObject* nearer = put(51, 8, {2, 2});
    put(51, 8, {7, 7});
    area->focusObjectNear(51, Vec2(4, 4));
    EXPECT_EQ(area->getFocusedObject(), nearer);
    ASSERT_NE(nearer->getFocusArrow(), nullptr);
    area->retain();
    area->removeFromParent();
    // Checked while the area is out of the scene, so it is the leaving itself that ends the focus
    // and takes the arrow away.
    EXPECT_EQ(area->getFocusedObject(), nullptr);
    EXPECT_EQ(nearer->getFocusArrow(), nullptr);
    scene->addChild(area);
    area->release();
    area->focusObjectNear(99, Vec2(4, 4));  // no such kind
    EXPECT_EQ(area->getFocusedObject(), nullptr);
}

}  // namespace
