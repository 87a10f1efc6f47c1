// Orders the engine keeps without re-sorting everything: children by (z, arrival) under random
// depth changes, per-frame updates by priority then arrival, timers in scheduling order across
// removals, and touch listeners front-most first while the tree changes between touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Layer.h"
#include "engine/Scheduler.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {

class OrderKeepingTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestDriver::reset();
        _scene = Scene::create();
        Director::getInstance()->runWithScene(_scene);
        TestDriver::step();
    }
    void TearDown() override { TestDriver::reset(); }
    Scheduler* sched() { return Director::getInstance()->getScheduler(); }
    Scene* _scene = nullptr;
};

uint32_t nextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

std::vector<int> tags(Node* parent) {
    std::vector<int> out;
    for (Node* c : parent->getChildren()) out.push_back(c->getTag());
    return out;
}

// The order a full stable re-sort by (z, arrival) gives.
std::vector<int> resortedTags(Node* parent) {
    std::vector<Node*> v(parent->getChildren().begin(), parent->getChildren().end());
    std::stable_sort(v.begin(), v.end(), [](Node* a, Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    std::vector<int> out;
    for (Node* c : v) out.push_back(c->getTag());
    return out;
}

}  // namespace

TEST_F(OrderKeepingTest, DepthChangesGiveTheOrderOfAFullResort) {
    Node* root = Node::create();
    _scene->addChild(root);
    int nextTag = 0;
    for (; nextTag < 40; ++nextTag) root->addChild(Node::create(), nextTag % 6 - 2, nextTag);
    uint32_t state = 7;
    for (int op = 0; op < 2000; ++op) {
        const auto& kids = root->getChildren();
        Node* some = kids.at(nextRandom(state) % kids.size());
        const int z = static_cast<int>(nextRandom(state) % 9) - 4;
        switch (nextRandom(state) % 5) {
            case 0:
            case 1: {
                const int before = some->getLocalZOrder();
                const uint64_t arrival = some->getOrderOfArrival();
                some->setLocalZOrder(z);
                // The same depth is no change at all; a new one makes the child the newest arrival.
                if (z == before)
                    EXPECT_EQ(some->getOrderOfArrival(), arrival);
                else
                    EXPECT_GT(some->getOrderOfArrival(), arrival);
                break;
            }
            case 2:
                root->reorderChild(some, z);
                break;
            case 3:
                root->addChild(Node::create(), z, nextTag++);
                break;
            case 4:
                if (kids.size() > 10) root->removeChild(some, true);
                break;
        }
        ASSERT_EQ(tags(root), resortedTags(root)) << "op " << op;
    }
}

TEST_F(OrderKeepingTest, ChangedDepthGoesBehindItsNewPeers) {
    Node* root = Node::create();
    for (int t = 0; t < 4; ++t) root->addChild(Node::create(), 1, t);  // 0 1 2 3, all at z 1
    root->addChild(Node::create(), 0, 4);
    root->getChildByTag(4)->setLocalZOrder(1);
    EXPECT_EQ(tags(root), (std::vector<int>{0, 1, 2, 3, 4}));
    root->getChildByTag(0)->setLocalZOrder(2);
    root->getChildByTag(0)->setLocalZOrder(1);
    EXPECT_EQ(tags(root), (std::vector<int>{1, 2, 3, 4, 0}));
    root->reorderChild(root->getChildByTag(2), 1);  // same z, yet moved behind its peers
    EXPECT_EQ(tags(root), (std::vector<int>{1, 3, 4, 0, 2}));
}

TEST_F(OrderKeepingTest, UpdatesRunByPriorityThenArrival) {
    std::vector<std::string> ran;
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    auto record = [&ran](const char* name) { return [&ran, name](float) { ran.push_back(name); }; };
    sched()->scheduleUpdate(record("a5"), &a, 5, false);
    sched()->scheduleUpdate(record("b-1"), &b, -1, false);
    sched()->scheduleUpdate(record("c5"), &c, 5, false);
    sched()->scheduleUpdate(record("d0"), &d, 0, false);
    TestDriver::step();
    EXPECT_EQ(ran, (std::vector<std::string>{"b-1", "d0", "a5", "c5"}));

    // Scheduled from inside a frame: runs from the next frame, in its place.
    ran.clear();
    sched()->scheduleUpdate(
        [&](float) {
            ran.push_back("d0");
            sched()->scheduleUpdate(record("e0"), &e, 0, false);
        },
        &d, 0, false);
    TestDriver::step();
    EXPECT_EQ(ran, (std::vector<std::string>{"b-1", "d0", "a5", "c5"}));
    ran.clear();
    TestDriver::step();
    EXPECT_EQ(ran, (std::vector<std::string>{"b-1", "d0", "e0", "a5", "c5"}));

    // A new priority keeps the order among its new peers by the old position; removal and re-adding
    // puts an update behind its peers.
    sched()->scheduleUpdate(record("c0"), &c, 0, false);
    sched()->unscheduleUpdate(&b);
    sched()->scheduleUpdate(record("b0"), &b, 0, false);
    TestDriver::step();
    ran.clear();
    TestDriver::step();
    EXPECT_EQ(ran, (std::vector<std::string>{"d0", "e0", "c0", "b0", "a5"}));
}

TEST_F(OrderKeepingTest, TimersFireInSchedulingOrderAcrossManyRemovals) {
    std::vector<int> targets(300);
    std::vector<int> fired;
    for (int i = 0; i < 300; ++i)
        sched()->schedule([&fired, i](float) { fired.push_back(i); }, &targets[i], 0.0f, false, "t");
    // Outside a frame: 200 removed (the removed entries are dropped along the way), then re-added
    // ones go to the end.
    for (int i = 0; i < 300; ++i)
        if (i % 3 != 0) sched()->unschedule("t", &targets[i]);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(sched()->isScheduled("t", &targets[i]), i % 3 == 0) << i;
    sched()->schedule([&fired](float) { fired.push_back(1000); }, &targets[1], 0.0f, false, "t");
    sched()->schedule([&fired](float) { fired.push_back(1001); }, &targets[0], 0.0f, false,
                      "t");  // known: kept
    sched()->schedule([&fired](float) { fired.push_back(1002); }, &targets[0], 0.0f, false, "u");
    TestDriver::step();
    std::vector<int> expected;
    for (int i = 0; i < 300; i += 3) expected.push_back(i == 0 ? 1001 : i);
    expected.push_back(1000);
    expected.push_back(1002);
    EXPECT_EQ(fired, expected);

    // A node's cleanup drops all of its schedules, nothing else.
    Node* n = Node::create();
    _scene->addChild(n);
    int ticks = 0;
    n->schedule([&ticks](float) { ++ticks; }, "tick");
    n->scheduleUpdate();
    n->retain();  // alive after leaving the tree: only the cleanup unschedules
    n->removeFromParentAndCleanup(true);
    EXPECT_FALSE(sched()->isScheduled("tick", n));
    fired.clear();
    TestDriver::step();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(fired.size(), expected.size());
    n->release();
}

TEST_F(OrderKeepingTest, TouchOrderFollowsTreeChangesBetweenTouches) {
    std::vector<std::string> log;
    auto listen = [&log](Node* node, const std::string& name) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        l->onTouchBegan = [&log, name](Touch*, Event*) {
            log.push_back(name);
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    };
    auto touchOwner = [&log]() {
        log.clear();
        TestDriver::touchDown(0, Vec2(5, 5));
        TestDriver::touchUp(0, Vec2(5, 5));
        TestDriver::step();
        return log.empty() ? std::string("-") : log.front();
    };
    Node* a = Node::create();
    Node* b = Node::create();
    _scene->addChild(a, 1);
    _scene->addChild(b, 2);
    listen(a, "a");
    listen(b, "b");
    EXPECT_EQ(touchOwner(), "b");
    a->setLocalZOrder(3);
    EXPECT_EQ(touchOwner(), "a");
    Node* c = Node::create();
    c->retain();  // outlives the frames it spends outside the tree
    listen(c, "c");
    EXPECT_EQ(touchOwner(), "a");  // c is not in the scene yet
    b->addChild(c, 0);
    EXPECT_EQ(touchOwner(), "a");  // above b, still below a
    _scene->reorderChild(b, 4);
    EXPECT_EQ(touchOwner(), "c");  // a child is offered before its parent
    c->removeFromParentAndCleanup(true);
    EXPECT_EQ(touchOwner(), "b");
    c->release();
    Node* d = Node::create();
    a->addChild(d, -1);
    listen(d, "d");
    b->removeFromParentAndCleanup(true);
    EXPECT_EQ(touchOwner(), "a");  // d is drawn under its parent
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(a);
    EXPECT_EQ(touchOwner(), "d");

    // Another scene: nothing of the old one is offered.
    Scene* next = Scene::create();
    Director::getInstance()->replaceScene(next);
    TestDriver::step();
    EXPECT_EQ(touchOwner(), "-");
    Node* e = Node::create();
    next->addChild(e);
    listen(e, "e");
    EXPECT_EQ(touchOwner(), "e");
}

namespace {

// The order touch listeners were offered in before the order was cached: the running scene's draw
// order, listeners of running nodes front-most first, ties in registration order.
void drawOrder(Node* n, std::vector<Node*>& out) {
    const auto& v = n->getChildren().data();
    size_t i = 0;
    for (; i < v.size() && v[i]->getLocalZOrder() < 0; ++i) drawOrder(v[i], out);
    out.push_back(n);
    for (; i < v.size(); ++i) drawOrder(v[i], out);
}

std::vector<int> referenceOffers(Scene* scene, const std::vector<EventListenerTouchOneByOne*>& registered,
                                 const std::vector<int>& names) {
    std::vector<Node*> order;
    drawOrder(scene, order);
    std::vector<size_t> picked;
    for (size_t i = 0; i < registered.size(); ++i) {
        EventListenerTouchOneByOne* l = registered[i];
        if (!l->isRegistered() || !l->getAssociatedNode()->isRunning()) continue;
        if (std::find(order.begin(), order.end(), l->getAssociatedNode()) == order.end()) continue;
        picked.push_back(i);
    }
    auto rank = [&](size_t i) {
        return std::find(order.begin(), order.end(), registered[i]->getAssociatedNode()) - order.begin();
    };
    std::stable_sort(picked.begin(), picked.end(), [&](size_t a, size_t b) { return rank(a) > rank(b); });
    std::vector<int> out;
    for (size_t i : picked)
        if (registered[i]->isEnabled()) out.push_back(names[i]);
    return out;
}

}  // namespace

TEST_F(OrderKeepingTest, TouchOrderMatchesTheUncachedOrderOnRandomTrees) {
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    std::vector<EventListenerTouchOneByOne*> registered;  // registration order, retained here
    std::vector<int> names;
    std::vector<int> offered;
    std::vector<Node*> nodes{_scene};
    uint32_t state = 11;
    auto listen = [&](Node* n) {
        auto* l = EventListenerTouchOneByOne::create();
        const int name = static_cast<int>(names.size());
        l->onTouchBegan = [&offered, name](Touch*, Event*) {
            offered.push_back(name);
            return false;
        };
        l->retain();
        d->addEventListenerWithSceneGraphPriority(l, n);
        registered.push_back(l);
        names.push_back(name);
    };
    auto grow = [&]() {
        Node* parent = nodes[nextRandom(state) % nodes.size()];
        Node* n = Node::create();
        parent->addChild(n, static_cast<int>(nextRandom(state) % 7) - 3);
        nodes.push_back(n);
        const uint32_t k = nextRandom(state) % 4;  // no listener, one, or two on one node
        for (uint32_t i = 0; i < k && i < 2; ++i) listen(n);
    };
    for (int i = 0; i < 60; ++i) grow();
    Touch* touch = Touch::create(0, Vec2(3, 3));
    for (int round = 0; round < 300; ++round) {
        Node* some = nodes[1 + nextRandom(state) % (nodes.size() - 1)];
        switch (nextRandom(state) % 7) {
            case 0:
                some->setLocalZOrder(static_cast<int>(nextRandom(state) % 7) - 3);
                break;
            case 1:
                grow();
                break;
            case 2:  // a subtree leaves and dies: its listeners go with it
                if (nodes.size() > 20) {
                    std::vector<Node*> gone;
                    drawOrder(some, gone);
                    some->removeFromParentAndCleanup(true);
                    for (Node* g : gone) nodes.erase(std::find(nodes.begin(), nodes.end(), g));
                }
                break;
            case 3:
                if (!registered.empty())
                    d->removeEventListener(registered[nextRandom(state) % registered.size()]);
                break;
            case 4:
                if (!registered.empty()) {
                    EventListenerTouchOneByOne* l = registered[nextRandom(state) % registered.size()];
                    l->setEnabled(!l->isEnabled());
                }
                break;
            case 5:  // stops or starts running without the tree changing
                if (some->isRunning())
                    some->onExit();
                else if (some->getParent()->isRunning())
                    some->onEnter();
                break;
            case 6:
                listen(some);
                break;
        }
        offered.clear();
        d->dispatchTouch(EventTouch::EventCode::BEGAN, touch);
        ASSERT_EQ(offered, referenceOffers(_scene, registered, names)) << "round " << round;
    }
    for (auto* l : registered) l->release();
}

TEST_F(OrderKeepingTest, ListenersAndNodesChangedDuringATouch) {
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    std::vector<std::string> log;
    Node* back = Node::create();
    Node* mid = Node::create();
    Node* front = Node::create();
    _scene->addChild(back, 1);
    _scene->addChild(mid, 2);
    _scene->addChild(front, 3);
    auto listener = [&log](const std::string& name) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&log, name](Touch*, Event*) {
            log.push_back(name);
            return false;
        };
        return l;
    };
    auto* lFront = listener("front");
    auto* lMid = listener("mid");
    auto* lBack = listener("back");
    d->addEventListenerWithSceneGraphPriority(lFront, front);
    d->addEventListenerWithSceneGraphPriority(lMid, mid);
    d->addEventListenerWithSceneGraphPriority(lBack, back);
    // Only the dispatcher holds "mid" once this frame's autoreleases are drained.
    TestDriver::step();
    auto token = std::make_shared<int>(0);
    lMid->onTouchBegan = [&log, token](Touch*, Event*) {
        log.push_back("mid");
        return false;
    };
    long midAliveDuringTouch = 0;
    Node* added = Node::create();
    lFront->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("front");
        d->removeEventListener(lMid);  // removed before its turn: not offered this touch
        _scene->addChild(added, 4);
        auto* late = listener("added");
        d->addEventListenerWithSceneGraphPriority(late, added);  // offered from the next touch on
        return false;
    };
    lBack->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("back");
        midAliveDuringTouch = token.use_count();
        return false;
    };
    Touch* touch = Touch::create(0, Vec2(3, 3));
    d->dispatchTouch(EventTouch::EventCode::BEGAN, touch);
    EXPECT_EQ(log, (std::vector<std::string>{"front", "back"}));
    EXPECT_EQ(midAliveDuringTouch, 2);  // the removed listener lives until the touch ends
    EXPECT_EQ(token.use_count(), 1);    // and is freed then
    EXPECT_EQ(d->listenerCount(), 3u);

    // A node that dies during a touch is not offered it later in the same touch.
    log.clear();
    lBack->retain();
    lFront->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("front");
        back->removeFromParentAndCleanup(true);
        return false;
    };
    d->dispatchTouch(EventTouch::EventCode::BEGAN, touch);
    EXPECT_EQ(log, (std::vector<std::string>{"added", "front"}));
    EXPECT_FALSE(lBack->isRegistered());
    lBack->release();
    EXPECT_EQ(d->listenerCount(), 2u);

    // A listener that removes itself claims nothing; the next one is still offered the touch.
    log.clear();
    lFront->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("front");
        d->removeEventListener(lFront);
        return true;
    };
    lFront->setSwallowTouches(true);
    lFront->retain();
    d->dispatchTouch(EventTouch::EventCode::BEGAN, touch);
    EXPECT_EQ(log, (std::vector<std::string>{"added", "front"}));
    EXPECT_FALSE(lFront->hasClaimed(0));
    lFront->release();
}

namespace {

// A child that records, by tag, when it is entered, drawn and left.
class OrderProbe : public Node {
public:
    static OrderProbe* make(std::vector<int>* log, const char* what) {
        auto* p = new OrderProbe();
        p->_log = log;
        p->_what = what;
        p->autorelease();
        return p;
    }
    void onEnter() override {
        if (_what == std::string("enter")) _log->push_back(getTag());
        Node::onEnter();
    }
    void onExit() override {
        if (_what == std::string("exit")) _log->push_back(getTag());
        Node::onExit();
    }
    void draw(Renderer*, const AffineTransform&, uint32_t) override {
        if (_what == std::string("draw")) _log->push_back(getTag());
    }

private:
    std::vector<int>* _log = nullptr;
    const char* _what = "";
};

// The drawing order kept by the test itself: (z, the test's own count of arrivals).
struct OrderModel {
    struct Child {
        int tag;
        int z;
        int seq;
    };
    std::vector<Child> children;
    int seq = 0;
    void add(int tag, int z) { children.push_back({tag, z, ++seq}); }
    void move(int tag, int z, bool sameZCounts) {
        for (Child& c : children)
            if (c.tag == tag && (sameZCounts || c.z != z)) {
                c.z = z;
                c.seq = ++seq;
            }
    }
    void remove(int tag) {
        children.erase(
            std::remove_if(children.begin(), children.end(), [tag](const Child& c) { return c.tag == tag; }),
            children.end());
    }
    std::vector<int> tags() const {
        std::vector<Child> v = children;
        std::sort(v.begin(), v.end(),
                  [](const Child& a, const Child& b) { return a.z != b.z ? a.z < b.z : a.seq < b.seq; });
        std::vector<int> out;
        for (const Child& c : v) out.push_back(c.tag);
        return out;
    }
};

}  // namespace

// Many children come in before the order is read again (as when an area is built): every read
// then sees the order the test keeps on its own, also when reads and changes interleave.
TEST_F(OrderKeepingTest, OrderReadAfterManyArrivalsMatchesAnIndependentModel) {
    Node* root = Node::create();
    _scene->addChild(root);
    OrderModel model;
    std::map<int, Node*> byTag;  // found without reading the order
    int nextTag = 0;
    uint32_t state = 11;
    for (int op = 0; op < 3000; ++op) {
        const uint32_t kind = nextRandom(state) % 10;
        const int z = static_cast<int>(nextRandom(state) % 7) - 3;
        if (kind < 6 || model.children.size() < 5) {  // a burst of arrivals, none read in between
            // Now and then a large one (as a whole area), over a wide range of depths.
            const bool large = nextRandom(state) % 40 == 0;
            const int burst = large ? 64 + static_cast<int>(nextRandom(state) % 200)
                                    : 1 + static_cast<int>(nextRandom(state) % 8);
            for (int b = 0; b < burst; ++b) {
                const int bz = large ? static_cast<int>(nextRandom(state) % 200000) - 100000
                                     : static_cast<int>(nextRandom(state) % 7) - 3;
                Node* n = Node::create();
                root->addChild(n, bz, nextTag);
                byTag[nextTag] = n;
                model.add(nextTag++, bz);
            }
            continue;
        }
        const int tag = model.children[nextRandom(state) % model.children.size()].tag;
        Node* some = byTag[tag];
        if (kind == 6) {
            some->setLocalZOrder(z);
            model.move(tag, z, false);
        } else if (kind == 7) {
            root->reorderChild(some, z);
            model.move(tag, z, true);
        } else if (kind == 8) {
            root->removeChild(some, true);
            byTag.erase(tag);
            model.remove(tag);
        } else {
            ASSERT_EQ(tags(root), model.tags()) << "op " << op;
        }
    }
    EXPECT_EQ(tags(root), model.tags());
}

// Children added out of order and not read since are entered, drawn, found, left and removed in
// drawing order.
TEST_F(OrderKeepingTest, PendingArrivalsAreEnteredDrawnFoundAndLeftInDrawingOrder) {
    std::vector<int> entered, drawn, left;
    const int zs[] = {3, -2, 0, 3, -2, 1, 0, -1, 3, 0};
    auto fill = [&](Node* parent, std::vector<int>* log, const char* what, int firstTag) {
        OrderModel model;
        for (int i = 0; i < 10; ++i) {
            parent->addChild(OrderProbe::make(log, what), zs[i], firstTag + i);
            model.add(firstTag + i, zs[i]);
        }
        return model.tags();
    };

    // Built off the tree, entered when it joins the running scene.
    Node* a = Node::create();
    const std::vector<int> orderA = fill(a, &entered, "enter", 0);
    _scene->addChild(a);
    EXPECT_EQ(entered, orderA);

    // Drawn: children below z 0 first, then the node itself (tag 99), then the rest.
    Node* b = OrderProbe::make(&drawn, "draw");
    b->setTag(99);
    std::vector<int> wantDrawn = fill(b, &drawn, "draw", 100);
    _scene->addChild(b);
    b->visit(nullptr, AffineTransform::IDENTITY, 0);
    std::vector<int> expect;
    for (int tag : wantDrawn)
        if (b->getChildByTag(tag)->getLocalZOrder() < 0) expect.push_back(tag);
    expect.push_back(99);
    for (int tag : wantDrawn)
        if (b->getChildByTag(tag)->getLocalZOrder() >= 0) expect.push_back(tag);
    EXPECT_EQ(drawn, expect);

    // Left, back to front, when all are taken away.
    Node* c = Node::create();
    _scene->addChild(c);
    std::vector<int> orderC = fill(c, &left, "exit", 200);
    c->removeAllChildren();
    std::reverse(orderC.begin(), orderC.end());
    EXPECT_EQ(left, orderC);
    EXPECT_EQ(c->getChildrenCount(), 0u);

    // Found: among equal tags, the first in drawing order.
    Node* d = Node::create();
    d->addChild(Node::create(), 2, 7);
    d->addChild(Node::create(), 1, 8);
    d->addChild(Node::create(), 0, 7);
    EXPECT_EQ(d->getChildByTag(7)->getLocalZOrder(), 0);
    d->addChild(Node::create(), 5, 9);
    d->addChild(Node::create(), -1, 8);
    EXPECT_EQ(d->getChildByTag(8)->getLocalZOrder(), -1);
    EXPECT_EQ(tags(d), (std::vector<int>{8, 7, 8, 7, 9}));
}

// A child whose leaving reads its parent's children (and so puts pending arrivals in place) is
// the one taken away, and no sibling with it.
TEST_F(OrderKeepingTest, ARemovedChildThatReadsItsSiblingsOnLeavingIsTheOneTakenAway) {
    struct Reader : Node {
        void onExit() override {
            seen = getParent() ? getParent()->getChildren().size() : 0;
            Node::onExit();
        }
        size_t seen = 0;
    };
    Node* root = Node::create();
    _scene->addChild(root);
    auto* reader = new Reader();
    reader->autorelease();
    root->addChild(reader, 5, 1);
    root->addChild(Node::create(), 1, 2);  // both wait behind the reader until read
    root->addChild(Node::create(), 0, 3);
    reader->retain();
    root->removeChild(reader, true);
    EXPECT_EQ(reader->seen, 3u);
    EXPECT_EQ(reader->getParent(), nullptr);
    EXPECT_EQ(tags(root), (std::vector<int>{3, 2}));
    reader->release();
}

// A node's actions are found through the node itself: they run, stop and go with it, also when the
// node dies with actions still held, or keeps living after the director dropped them all.
TEST_F(OrderKeepingTest, ActionsFollowTheirNodeThroughDeathAndReset) {
    ActionManager* am = Director::getInstance()->getActionManager();
    Node* keeper = Node::create();
    _scene->addChild(keeper);
    keeper->retain();
    std::vector<Node*> doomed;
    for (int i = 0; i < 40; ++i) {
        Node* n = Node::create();
        keeper->addChild(n);
        n->runAction(RepeatForever::create(MoveBy::create(1.0f, Vec2(1, 0))));
        doomed.push_back(n);
    }
    keeper->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    EXPECT_EQ(am->getNumberOfRunningActions(), 41u);
    // Half are let go without cleanup: they die at the frame's end still holding their actions.
    for (int i = 0; i < 40; i += 2) keeper->removeChild(doomed[i], false);
    EXPECT_EQ(am->getNumberOfRunningActions(), 41u);
    TestDriver::step(1, 0.5f);
    EXPECT_EQ(am->getNumberOfRunningActions(), 21u);
    TestDriver::step(1, 0.0f);
    EXPECT_EQ(am->getNumberOfRunningActions(), 21u);
    EXPECT_FLOAT_EQ(keeper->getPositionX(), 5.0f);
    EXPECT_FLOAT_EQ(doomed[1]->getPositionX(), 0.5f);
    EXPECT_EQ(doomed[1]->getNumberOfRunningActions(), 1u);

    // A reset drops every action; the living node can run new ones afterwards.
    TestDriver::reset();
    EXPECT_EQ(keeper->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(am->getNumberOfRunningActions(), 0u);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    TestDriver::step();
    keeper->removeFromParentAndCleanup(true);
    scene->addChild(keeper);
    keeper->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    EXPECT_EQ(keeper->getNumberOfRunningActions(), 1u);
    TestDriver::step(1, 0.5f);
    EXPECT_FLOAT_EQ(keeper->getPositionX(), 10.0f);
    keeper->release();
}
