#include "engine/Node.h"

#include <algorithm>

#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Layer.h"
#include "engine/Log.h"

namespace engine {

namespace {
uint64_t g_arrival = 0;
// Bumped whenever any node's children change (added, removed, reordered), a parent dies or a node
// starts or stops running.
uint64_t g_treeVersion = 0;
// Bumped whenever a node leaves its parent (taken away, or its parent dies): a child only ever gets
// a parent after leaving the last.
uint64_t g_parentChanges = 0;

// The children a lifecycle walk visits, as they were when it began (a child's handler may add or
// remove siblings). Kept on one shared stack, so walking a large area allocates nothing per parent;
// nested walks stack above and are gone before the outer one ends. A child of the snapshot that
// leaves the walked parent while the walk is on is held by the walk until it ends, so every child
// it visits is alive; the rest are not touched for it.
class ChildSnapshot {
public:
    // Passes over many children load each a few ahead of its turn.
    static constexpr size_t kAhead = 8;
    ChildSnapshot(const Node* parent, const Vector<Node*>& children)
        : _parent(parent), _arrivals(g_arrival), _stack(stack()), _base(_stack.size()) {
        const auto& v = children.data();
        _stack.insert(_stack.end(), v.begin(), v.end());
        _end = _stack.size();
        walks().push_back(this);
    }
    ~ChildSnapshot() {
        walks().pop_back();
        releaseTakenAway();
        _stack.resize(_base);
    }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;
    size_t size() const { return _end - _base; }
    Node* operator[](size_t i) const { return _stack[_base + i]; }

    static bool walking() { return !walks().empty(); }
    // `child` leaves `parent`: the outermost walk over that parent whose snapshot has it holds it
    // (once) until it ends.
    static void takenAway(const Node* parent, Node* child) {
        for (ChildSnapshot* w : walks()) {
            if (w->_parent != parent) continue;
            // One that arrived or moved since the snapshot is looked for; it may be held already.
            if (child->getOrderOfArrival() > w->_arrivals) {
                if (!w->has(child)) continue;
                if (std::find(w->_takenAway.begin(), w->_takenAway.end(), child) != w->_takenAway.end())
                    return;
            }
            child->retain();
            w->_takenAway.push_back(child);
            return;
        }
    }

private:
    static std::vector<Node*>& stack() {
        thread_local std::vector<Node*> s;
        return s;
    }
    static std::vector<ChildSnapshot*>& walks() {
        thread_local std::vector<ChildSnapshot*> w;
        return w;
    }
    bool has(const Node* child) const {
        const auto begin = _stack.begin() + static_cast<std::ptrdiff_t>(_base);
        const auto end = _stack.begin() + static_cast<std::ptrdiff_t>(_end);
        return std::find(begin, end, child) != end;
    }
    // In the snapshot's order, as when the walk held every child. By index: a release may end a node
    // whose own teardown walks (and so grows) the stack.
    void releaseTakenAway() {
        if (_takenAway.empty()) return;
        std::vector<Node*> held;
        held.swap(_takenAway);
        if (held.size() == 1) {
            held[0]->release();
            return;
        }
        std::sort(held.begin(), held.end());
        for (size_t i = _base; i < _end; ++i)
            if (std::binary_search(held.begin(), held.end(), _stack[i])) _stack[i]->release();
    }
    const Node* _parent;
    uint64_t _arrivals;  // the last arrival number given out when the snapshot was taken
    std::vector<Node*>& _stack;
    size_t _base;
    size_t _end;
    std::vector<Node*> _takenAway;
};
}  // namespace

uint64_t Node::treeVersion() {
    return g_treeVersion;
}

Node::Node() = default;

Node::~Node() {
    if (_userObject) _userObject->release();
    // The children are let go in drawing order, as always.
    if (_sortedChildren != _children.size()) sortArrivals();
    const auto& children = _children.data();
    for (size_t i = 0; i < children.size(); ++i) {
        if (i + ChildSnapshot::kAhead < children.size())
            __builtin_prefetch(children[i + ChildSnapshot::kAhead]);
        children[i]->_parent = nullptr;
        if (ChildSnapshot::walking()) ChildSnapshot::takenAway(this, children[i]);
    }
    ++g_treeVersion;
    ++g_parentChanges;
    // Nothing may stay registered for a dead node.
    auto* d = Director::getInstance();
    d->getScheduler()->unscheduleAllForTarget(schedulerTarget());
    d->getActionManager()->dropTarget(this);
    d->getEventDispatcher()->removeEventListenersForTarget(this);
}

Node* Node::create() {
    Node* n = new Node();
    if (n->init()) {
        n->autorelease();
        return n;
    }
    delete n;
    return nullptr;
}

bool Node::init() {
    return true;
}

Scheduler* Node::getScheduler() const {
    return Director::getInstance()->getScheduler();
}
ActionManager* Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}
EventDispatcher* Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}

// ---------------------------------------------------------------- children

void Node::addChild(Node* child) {
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!ENGINE_ASSERT(child != nullptr, "Argument must be non-nil")) return;
    if (!ENGINE_ASSERT(child->_parent == nullptr, "child already added. It can't be added again")) return;
    insertChild(child, localZOrder);
    child->setParent(this);
    if (_cascadeColor) child->updateDisplayedColor(_displayedColor);
    if (_cascadeOpacity) child->updateDisplayedOpacity(_displayedOpacity);
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        ENGINE_ASSERT(false, "Argument must be non-nil");
        return;
    }
    child->_tag = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) {
        ENGINE_ASSERT(false, "Argument must be non-nil");
        return;
    }
    child->_name = name;
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    ++g_treeVersion;
    child->_localZOrder = z;
    child->_orderOfArrival = ++g_arrival;
    // The newest arrival goes after every sibling of its z: at the end when none has a greater z.
    // Otherwise it waits at the end until the order is read, so building a large area inserts
    // nothing into the middle.
    const bool inPlace =
        _sortedChildren == _children.size() && (_children.empty() || _children.back()->_localZOrder <= z);
    _children.pushBack(child);
    if (inPlace) ++_sortedChildren;
}

void Node::sortArrivals() const {
    auto& v = _children.mutableData();
    // Every waiting child arrived after all the sorted ones: it goes after every sorted sibling of
    // its z. A few are put there one by one, reading no other node than the search does.
    if (v.size() - _sortedChildren <= 8) {
        for (size_t i = _sortedChildren; i < v.size(); ++i) {
            const int z = v[i]->_localZOrder;
            auto sortedEnd = v.begin() + static_cast<std::ptrdiff_t>(i);
            auto to = std::upper_bound(v.begin(), sortedEnd, z,
                                       [](int zz, Node* n) { return zz < n->_localZOrder; });
            std::rotate(to, sortedEnd, sortedEnd + 1);
        }
        _sortedChildren = static_cast<uint32_t>(v.size());
        return;
    }
    // The waiting ones are in arrival order and came after every sorted one, so a stable order by z
    // alone is the (z, arrival) order: only the z of each child is read, from its first line.
    struct Key {
        uint32_t z;  // the local z, offset so that unsigned order is z order
        Node* node;
    };
    auto before = [](const Key& a, const Key& b) { return a.z < b.z; };
    // Sorted by their keys copied side by side, not through the nodes; the buffers are kept.
    thread_local std::vector<Key> keys;
    thread_local std::vector<Key> other;
    keys.resize(v.size());
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i + kAhead < v.size()) __builtin_prefetch(v[i + kAhead]);
        keys[i] = Key{static_cast<uint32_t>(v[i]->_localZOrder) ^ 0x80000000u, v[i]};
    }
    const auto mid = keys.begin() + _sortedChildren;
    const size_t pending = keys.size() - _sortedChildren;
    if (pending < 64) {
        for (auto i = mid + 1; i < keys.end(); ++i) {  // insertion, stable
            const Key k = *i;
            auto j = i;
            for (; j != mid && before(k, *(j - 1)); --j) *j = *(j - 1);
            *j = k;
        }
    } else {
        // Radix, a byte at a time (stable), skipping bytes they all share: linear time.
        other.resize(pending);
        Key* from = &*mid;
        Key* to = other.data();
        for (unsigned shift = 0; shift < 32; shift += 8) {
            size_t count[257] = {};
            for (size_t i = 0; i < pending; ++i) ++count[((from[i].z >> shift) & 0xFFu) + 1];
            if (count[((from[0].z >> shift) & 0xFFu) + 1] == pending) continue;
            for (size_t b = 1; b < 257; ++b) count[b] += count[b - 1];
            for (size_t i = 0; i < pending; ++i) to[count[(from[i].z >> shift) & 0xFFu]++] = from[i];
            std::swap(from, to);
        }
        if (from != &*mid) std::copy(from, from + pending, mid);
    }
    // Merged straight into the children; of equal z the sorted ones (earlier arrivals) go first.
    const Key* a = keys.data();
    const Key* aEnd = a + _sortedChildren;
    const Key* b = aEnd;
    const Key* bEnd = keys.data() + keys.size();
    size_t out = 0;
    while (a != aEnd && b != bEnd) v[out++] = (before(*b, *a) ? b++ : a++)->node;
    while (a != aEnd) v[out++] = (a++)->node;
    while (b != bEnd) v[out++] = (b++)->node;
    _sortedChildren = static_cast<uint32_t>(v.size());
}

void Node::sortChildren() {
    ++g_treeVersion;
    auto& v = _children.mutableData();
    std::stable_sort(v.begin(), v.end(), [](Node* a, Node* b) {
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _sortedChildren = static_cast<uint32_t>(v.size());
}

void Node::moveChild(Node* child, int z) {
    // Children stay sorted by (z, arrival): find the child by its old key, then put it after every
    // sibling of its new z, as the newest arrival. Same order as a stable re-sort, without one.
    ++g_treeVersion;
    if (_sortedChildren != _children.size()) sortArrivals();
    auto& v = _children.mutableData();
    auto before = [](Node* n, int zz, uint64_t arrival) {
        return n->_localZOrder != zz ? n->_localZOrder < zz : n->_orderOfArrival < arrival;
    };
    auto it = std::lower_bound(v.begin(), v.end(), child, [&](Node* n, Node* c) {
        return before(n, c->_localZOrder, c->_orderOfArrival);
    });
    if (it == v.end() || *it != child) {
        // Not in sorted place (never expected): fall back to the full re-sort.
        child->_localZOrder = z;
        child->_orderOfArrival = ++g_arrival;
        sortChildren();
        return;
    }
    v.erase(it);
    child->_localZOrder = z;
    child->_orderOfArrival = ++g_arrival;
    auto to = std::upper_bound(v.begin(), v.end(), z, [](int zz, Node* n) { return zz < n->_localZOrder; });
    v.insert(to, child);
}

void Node::setLocalZOrder(int z) {
    if (_localZOrder == z) return;
    if (_parent) {
        _parent->moveChild(this, z);
    } else {
        _localZOrder = z;
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    moveChild(child, localZOrder);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->setParent(nullptr);
    ++g_parentChanges;
    // The handlers above may have changed the children: find the child again if it moved.
    if (index >= _children.size() || _children.at(index) != child) {
        const long now = _children.getIndex(child);
        if (now < 0) return;
        index = static_cast<size_t>(now);
    }
    if (index < _sortedChildren) --_sortedChildren;
    if (ChildSnapshot::walking()) ChildSnapshot::takenAway(this, child);
    _children.erase(index);
    ++g_treeVersion;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    long idx = _children.getIndex(child);
    if (idx < 0) return;
    detachChild(child, static_cast<size_t>(idx), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!_children.empty()) {
        Node* c = getChildren().back();  // from the back of the drawing order
        c->retain();
        detachChild(c, _children.size() - 1, cleanup);
        c->release();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : getChildren())
        if (c->_tag == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* c : getChildren())
        if (c->_name == name) return c;
    return nullptr;
}

void Node::setUserObject(Ref* object) {
    if (object) object->retain();
    if (_userObject) _userObject->release();
    _userObject = object;
}

// ---------------------------------------------------------------- geometry

void Node::setPosition(const Vec2& position) {
    _position = position;
}

void Node::setNormalizedPosition(const Vec2& p) {
    Size s = _parent ? _parent->getContentSize() : Size();
    setPosition(Vec2(p.x * s.width, p.y * s.height));
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
}
void Node::setContentSize(const Size& size) {
    _contentSize = size;
}
void Node::setScale(float scale) {
    _scaleX = _scaleY = scale;
}
void Node::setScale(float sx, float sy) {
    _scaleX = sx;
    _scaleY = sy;
}
void Node::setScaleX(float sx) {
    _scaleX = sx;
}
void Node::setScaleY(float sy) {
    _scaleY = sy;
}
void Node::setRotation(float degrees) {
    _rotation = degrees;
}
void Node::setVisible(bool visible) {
    _visible = visible;
}

AffineTransform Node::getNodeToParentTransform() const {
    Vec2 ap = getAnchorPointInPoints();
    AffineTransform t = AffineTransform::translation(_position.x, _position.y);
    if (_ignoreAnchorPointForPosition) t = t * AffineTransform::translation(ap.x, ap.y);
    if (_rotation != 0) t = t * AffineTransform::rotation(_rotation);
    if (_scaleX != 1 || _scaleY != 1) t = t * AffineTransform::scaling(_scaleX, _scaleY);
    if (ap.x != 0 || ap.y != 0) t = t * AffineTransform::translation(-ap.x, -ap.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}
Vec2 Node::convertTouchToNodeSpace(Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}
Vec2 Node::convertTouchToNodeSpaceAR(Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    Size s = getContentSize();
    return getNodeToParentTransform().applyToRect(Rect(0, 0, s.width, s.height));
}

// ---------------------------------------------------------------- colour

bool Node::isCascadingParent() const {
    return false;
}

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    uint8_t parentOpacity = (_parent && _parent->_cascadeOpacity) ? _parent->_displayedOpacity : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    if (_cascadeOpacity)
        for (Node* c : getChildren()) c->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    Color3B parentColor = (_parent && _parent->_cascadeColor) ? _parent->_displayedColor : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& pc) {
    _displayedColor = Color3B(static_cast<uint8_t>(_realColor.r * pc.r / 255),
                              static_cast<uint8_t>(_realColor.g * pc.g / 255),
                              static_cast<uint8_t>(_realColor.b * pc.b / 255));
    if (_cascadeColor)
        for (Node* c : getChildren()) c->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeOpacityEnabled(bool e) {
    _cascadeOpacity = e;
    for (Node* c : getChildren()) c->updateDisplayedOpacity(e ? _displayedOpacity : 255);
}

void Node::setCascadeColorEnabled(bool e) {
    _cascadeColor = e;
    for (Node* c : getChildren()) c->updateDisplayedColor(e ? _displayedColor : Color3B::WHITE);
}

// ---------------------------------------------------------------- lifecycle

namespace {
// Runs `step` on each child of a snapshot of `parent`'s children; with `stillChildOnly`, on
// those still its children when their turn comes. `records(child, near)` loads the records a step
// reads: first the child's own, then (near) what they point at.
template <class Step, class Records>
void walkChildren(Node* parent, bool stillChildOnly, Step step, Records records) {
    if (parent->getChildrenCount() == 0) return;
    ChildSnapshot copy(parent, parent->getChildren());
    const size_t n = copy.size();
    // While no node has changed parent since the snapshot, every child in it is still a child.
    const uint64_t moves = g_parentChanges;
    for (size_t i = 0; i < n; ++i) {
        // A large area's children are loaded a few ahead, then the records each step will read.
        if (i + 4 < n) __builtin_prefetch(copy[i + 4]);
        if (i + 2 < n) records(copy[i + 2], false);
        if (i + 1 < n) records(copy[i + 1], true);
        Node* c = copy[i];
        if (!stillChildOnly || moves == g_parentChanges || c->getParent() == parent) step(c);
    }
}
}  // namespace

// The walks' lambdas, made inside the members, read the children's records.
#define NODE_RECORDS                                                           \
    [](const Node* c, bool near) {                                             \
        if (!near && c->_actionElement) __builtin_prefetch(c->_actionElement); \
        Scheduler::prefetch(c->_schedulerSlot, near);                          \
    }

void Node::onEnter() {
    if (!_running) ++g_treeVersion;
    _running = true;
    resume();
    // Children may be added or removed by a child's onEnter; walk a snapshot.
    walkChildren(
        this, true, [](Node* c) { c->onEnter(); }, NODE_RECORDS);
}

void Node::onEnterTransitionDidFinish() {
    walkChildren(
        this, true, [](Node* c) { c->onEnterTransitionDidFinish(); }, NODE_RECORDS);
}

void Node::onExitTransitionDidStart() {
    walkChildren(
        this, true, [](Node* c) { c->onExitTransitionDidStart(); }, NODE_RECORDS);
}

void Node::onExit() {
    pause();
    if (_running) ++g_treeVersion;
    _running = false;
    walkChildren(
        this, true, [](Node* c) { c->onExit(); }, NODE_RECORDS);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    walkChildren(
        this, false, [](Node* c) { c->cleanup(); }, NODE_RECORDS);
}

#undef NODE_RECORDS

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->_parent) n = n->_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ---------------------------------------------------------------- drawing

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    if (!_visible) return;
    AffineTransform t = parentTransform * getNodeToParentTransform();
    size_t i = 0;
    const auto& v = getChildren().data();
    for (; i < v.size() && v[i]->_localZOrder < 0; ++i) v[i]->visit(renderer, t, parentFlags);
    draw(renderer, t, parentFlags);
    for (; i < v.size(); ++i) v[i]->visit(renderer, t, parentFlags);
}

void Node::draw(Renderer*, const AffineTransform&, uint32_t) {}

// ---------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    if (!ENGINE_ASSERT(action != nullptr, "Argument must be non-nil")) return nullptr;
    getActionManager()->addAction(action, this, !_running);
    return action;
}
void Node::stopAllActions() {
    getActionManager()->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    getActionManager()->removeAction(action);
}
void Node::stopActionByTag(int tag) {
    getActionManager()->removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    getActionManager()->removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) {
    return getActionManager()->getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---------------------------------------------------------------- schedules

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, schedulerTarget(), priority, !_running);
}

void Node::unscheduleUpdate() {
    getScheduler()->unscheduleUpdate(schedulerTarget());
}
void Node::update(float) {}

void Node::schedule(const SchedulerFunc& callback, const std::string& key) {
    getScheduler()->schedule(callback, schedulerTarget(), 0.0f, !_running, key);
}
void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key) {
    getScheduler()->schedule(callback, schedulerTarget(), interval, !_running, key);
}
void Node::schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    getScheduler()->schedule(callback, schedulerTarget(), interval, repeat, delay, !_running, key);
}
void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key) {
    getScheduler()->scheduleOnce(callback, schedulerTarget(), delay, !_running, key);
}
void Node::unschedule(const std::string& key) {
    getScheduler()->unschedule(key, schedulerTarget());
}
bool Node::isScheduled(const std::string& key) const {
    return getScheduler()->isScheduled(key, schedulerTarget());
}
void Node::unscheduleAllCallbacks() {
    getScheduler()->unscheduleAllForTarget(schedulerTarget());
}

void Node::resume() {
    getScheduler()->resumeTarget(schedulerTarget());
    getActionManager()->resumeTarget(this);
}

void Node::pause() {
    getScheduler()->pauseTarget(schedulerTarget());
    getActionManager()->pauseTarget(this);
}

}  // namespace engine
