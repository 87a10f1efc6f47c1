// Node tree: drawing order, identity, transforms, conversions, lifecycle, colour cascading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {
// Checks the node tree through its public calls, reading results back as child tags, converted
// points, displayed colours or logged lifecycle calls. Engine state is shared through the
// Director, so the fixture resets it on both sides of each test. Frames advance only when a test
// calls TestDriver::step(), and that step is also what carries out a requested scene switch and
// drains autoreleased objects. Tests that step therefore retain a node, or put it in a scene,
// before using it afterwards.
class NodeTest : public ::testing::Test {
protected:
    void SetUp() override { TestDriver::reset(); }
    void TearDown() override { TestDriver::reset(); }
};

std::vector<int> tags(Node* n) {
    std::vector<int> out;
    for (Node* c : n->getChildren()) out.push_back(c->getTag());
    return out;
}

// Records lifecycle calls into a shared log.
class Probe : public Node {
public:
    // The new object's initial reference goes to the autorelease pool, so a probe must get a
    // parent or a retain before the frame ends. The log is a borrowed pointer and has to outlive
    // every lifecycle call on the probe.
    static Probe* create(std::vector<std::string>* log, const std::string& name) {
        auto* p = new Probe();
        p->_log = log;
        p->setName(name);
        p->autorelease();
        return p;
    }
    void onEnter() override {
        // Logged before the base call, because Node::onEnter goes on to enter the children; the
        // other way round "b:enter" would come before "a:enter". The other overrides keep the same
        // order.
        _log->push_back(getName() + ":enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        _log->push_back(getName() + ":finish");
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        _log->push_back(getName() + ":exit");
        Node::onExit();
    }
    void cleanup() override {
        _log->push_back(getName() + ":cleanup");
        Node::cleanup();
    }
    std::vector<std::string>* _log = nullptr;
};
}  // namespace

TEST_F(NodeTest, ChildrenAreKeptInZOrderThenArrivalOrder) {
    Node* root = Node::create();
    struct {
        int z, tag;
    } adds[] = {{0, 1}, {-1, 2}, {0, 3}, {5, 4}, {-1, 5}, {0, 6}};
    for (auto& a : adds) root->addChild(Node::create(), a.z, a.tag);
    // z -1 holds tags 2 and 5, z 0 holds 1, 3 and 6, z 5 holds 4; within one z the order of adding
    // decides.
    EXPECT_EQ(tags(root), (std::vector<int>{2, 5, 1, 3, 6, 4}));

    root->reorderChild(root->getChildByTag(1), 0);  // moves behind its z peers
    EXPECT_EQ(tags(root), (std::vector<int>{2, 5, 3, 6, 1, 4}));
    // Going from z 5 to -2 takes tag 4 from last to first, while the others keep their relative
    // order.
    root->getChildByTag(4)->setLocalZOrder(-2);
    EXPECT_EQ(tags(root), (std::vector<int>{4, 2, 5, 3, 6, 1}));
}

TEST_F(NodeTest, IdentityLookupAndRemoval) {
    Node* root = Node::create();
    Node* a = Node::create();
    EXPECT_EQ(a->getTag(), Node::INVALID_TAG);
    root->addChild(a, 0, "alpha");
    root->addChild(Node::create(), 0, 7);
    EXPECT_EQ(root->getChildByName("alpha"), a);
    EXPECT_EQ(root->getChildByName(""), nullptr);
    EXPECT_NE(root->getChildByTag(7), nullptr);
    EXPECT_EQ(a->getParent(), root);
    root->removeChildByTag(7);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    a->removeFromParent();
    // The parent's reference is gone, but the pool still holds one because no frame has been
    // stepped, so the pointer can still be read.
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(NodeTest, AddingAChildTwiceIsRefusedAndLogged) {
    Node* root = Node::create();
    Node* other = Node::create();
    Node* c = Node::create();
    root->addChild(c);
    // The second add leaves both trees as they were and records the failed assert in the journal,
    // so the test can carry on.
    other->addChild(c);
    EXPECT_EQ(c->getParent(), root);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_TRUE(TestDriver::journalContains("assert", "Assert failed: child already added"));
}

TEST_F(NodeTest, TransformsAndConversions) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    parent->addChild(child);

    Vec2 w = child->convertToWorldSpace(Vec2(0, 0));  // child's lower-left corner
    // The anchor lies (5, 10) inside the 10 x 20 box, so the corner is at (5, 0) in the parent;
    // scaled by 2 and moved by (100, 50) it lands at (110, 50).
    EXPECT_FLOAT_EQ(w.x, 100 + 2 * (10 - 5));
    EXPECT_FLOAT_EQ(w.y, 50 + 2 * (10 - 10));
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    Vec2 ar = child->convertToWorldSpaceAR(Vec2(0, 0));  // the anchor itself
    // Here the point is measured from the anchor, so the size drops out: 100 + 2 * 10 and 50 + 2 *
    // 10.
    EXPECT_FLOAT_EQ(ar.x, 120);
    EXPECT_FLOAT_EQ(ar.y, 70);

    // The box is in the parent's space, so the parent's scale and position play no part in it.
    Rect bb = child->getBoundingBox();
    EXPECT_FLOAT_EQ(bb.origin.x, 5);
    EXPECT_FLOAT_EQ(bb.origin.y, 0);
    EXPECT_FLOAT_EQ(bb.size.width, 10);
    EXPECT_FLOAT_EQ(bb.size.height, 20);
}

TEST_F(NodeTest, RotationIsClockwiseAndNegativeScaleMirrors) {
    Node* n = Node::create();
    n->setRotation(90);
    Vec2 p = n->convertToWorldSpace(Vec2(1, 0));
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, -1, 1e-5);  // +x turns towards -y on a y-up screen

    Node* m = Node::create();
    m->setContentSize(Size(10, 10));
    m->setAnchorPoint(Vec2(0.5f, 0.5f));
    m->setPosition(50, 50);
    m->setScaleX(-1);
    // The left edge is 5 to the left of the anchor; mirrored it is 5 to the right, at 55 instead
    // of 45.
    Vec2 left = m->convertToWorldSpace(Vec2(0, 5));
    EXPECT_FLOAT_EQ(left.x, 55);
}

TEST_F(NodeTest, IgnoredAnchorPlacesTheCornerAtThePosition) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 100));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Without this the anchor would sit at the position and the corner at (10 - 50, 20 - 50) =
    // (-40, -30).
    n->setIgnoreAnchorPointForPosition(true);
    n->setPosition(10, 20);
    Vec2 corner = n->convertToWorldSpace(Vec2(0, 0));
    EXPECT_FLOAT_EQ(corner.x, 10);
    EXPECT_FLOAT_EQ(corner.y, 20);
    Layer* layer = Layer::create();
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->getContentSize(), Director::getInstance()->getWinSize());
}

TEST_F(NodeTest, LifecycleFollowsTheRunningScene) {
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    Probe* a = Probe::create(&log, "a");
    // Nothing is logged yet, since "a" is not running itself.
    a->addChild(Probe::create(&log, "b"));
    scene->addChild(a);
    Director::getInstance()->runWithScene(scene);
    EXPECT_FALSE(a->isRunning());  // the switch happens in the frame
    TestDriver::step();
    EXPECT_TRUE(a->isRunning());
    // The whole subtree is entered before any node gets its finish call.
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "b:enter", "a:finish", "b:finish"}));

    log.clear();
    Probe* late = Probe::create(&log, "late");
    scene->addChild(late);  // added to a running parent: entered at once
    EXPECT_EQ(log, (std::vector<std::string>{"late:enter", "late:finish"}));

    log.clear();
    // Keeps the node alive independently of its parent, whose reference goes with the removal.
    late->retain();
    // With false the node exits but is not cleaned up, hence no "late:cleanup".
    late->removeFromParentAndCleanup(false);
    EXPECT_EQ(log, (std::vector<std::string>{"late:exit"}));
    late->release();

    log.clear();
    Director::getInstance()->replaceScene(Scene::create());
    TestDriver::step();
    // All exits come before the first cleanup, each pass going parent first.
    EXPECT_EQ(log, (std::vector<std::string>{"a:exit", "b:exit", "a:cleanup", "b:cleanup"}));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(200);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    parent->setCascadeOpacityEnabled(true);
    // 25600 / 255 in integer arithmetic gives 100; the child's own opacity stays 200.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(166, 166, 166));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(166, 166, 166));
    // Cascading changes only the displayed colour, not the one set on the child.
    EXPECT_EQ(child->getColor(), Color3B::WHITE);
    Node* late = Node::create();
    parent->addChild(late);  // a child added later picks the cascade up
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, AutoreleasedNodesDieAtFrameEndUnlessRetained) {
    Node* kept = Node::create();
    kept->retain();
    // One reference belongs to the pool and one to the retain; the step takes the pool's away.
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    TestDriver::step();
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
}

TEST_F(NodeTest, UserObjectIsRetained) {
    Node* n = Node::create();
    RefString* s = RefString::createWithFormat("%s/%d", "id", 3);
    n->setUserObject(s);
    n->retain();
    // Drains the pool's references to both objects, so the string survives only through the node's
    // own reference.
    TestDriver::step();
    ASSERT_NE(n->getUserObject(), nullptr);
    EXPECT_EQ(static_cast<RefString*>(n->getUserObject())->getString(), "id/3");
    n->release();
}
