/*
 * Turns raw touches and key events into callbacks on listeners tied to scene nodes. Adding or
 * removing a listener changes the registration list and bumps a version number; the next dispatch
 * compares that version, the scene and the tree version with its cache, and re-sorts the listeners
 * by drawing order if one differs. A touch's BEGAN is offered front to back, and listeners that
 * accept it claim its id; later phases reach claimers only. Callbacks may add or remove listeners
 * while a dispatch runs, because the walk uses its own shared list and removed listeners are
 * released only after the outermost dispatch.
 */
#include "engine/Event.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Node.h"

namespace engine {

// ---------------------------------------------------------------- touch

Touch* Touch::create(int id, const Vec2& point) {
    auto* t = new Touch();
    t->setTouchInfo(id, point);
    t->autorelease();
    return t;
}

// The first call has no earlier point, so previous and start both take the new one and the delta
// is zero. Later calls shift the current point into previous and leave start alone: (10, 20)
// followed by (13, 20) gives previous (10, 20), delta (3, 0) and start (10, 20).
void Touch::setTouchInfo(int id, const Vec2& point) {
    _id = id;
    _prevPoint = _started ? _point : point;
    _point = point;
    if (!_started) {
        _startPoint = point;
        _started = true;
    }
}

// Scales to frame pixels and flips the y axis: with a frame 600 high and a y scale of 2, y = 100
// becomes 600 - 200 = 400. Without a view the point comes back unconverted.
static Vec2 toView(const Vec2& p) {
    GLView* v = Director::getInstance()->getOpenGLView();
    if (!v) return p;
    Size frame = v->getFrameSize();
    return Vec2(p.x * v->getScaleX(), frame.height - p.y * v->getScaleY());
}
Vec2 Touch::getLocationInView() const {
    return toView(_point);
}
Vec2 Touch::getPreviousLocationInView() const {
    return toView(_prevPoint);
}
Vec2 Touch::getStartLocationInView() const {
    return toView(_startPoint);
}

// ---------------------------------------------------------------- listeners

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

bool EventListenerTouchOneByOne::hasClaimed(int id) const {
    return std::find(_claimed.begin(), _claimed.end(), id) != _claimed.end();
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* l = new EventListenerKeyboard();
    l->autorelease();
    return l;
}

// ---------------------------------------------------------------- dispatcher

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

// A listener that is already registered is ignored, so it belongs to one node at a time. The
// listener is retained but the node is not: the listener has to be removed before its node is
// destroyed, as building the order reads the node.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->_registered) return;
    listener->retain();
    listener->_registered = true;
    listener->_node = node;
    listener->_slot = static_cast<uint32_t>(_listeners.size());
    _listeners.push_back(listener);
    _byNode[node].push_back(listener);
    ++_listenerVersion;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // The slot must really hold this listener; one registered with another dispatcher is left
    // alone.
    if (!listener || !listener->_registered || listener->_slot >= _listeners.size() ||
        _listeners[listener->_slot] != listener)
        return;
    // A hole instead of an erase keeps the slots of all later listeners valid.
    _listeners[listener->_slot] = nullptr;
    ++_holes;
    auto own = _byNode.find(listener->_node);
    if (own != _byNode.end()) {
        auto& list = own->second;
        list.erase(std::find(list.begin(), list.end(), listener));
        if (list.empty()) _byNode.erase(own);
    }
    ++_listenerVersion;
    listener->_registered = false;
    listener->_node = nullptr;
    // The walk in progress still holds a raw pointer to this listener and reads its fields after
    // the callback returns.
    if (_dispatching)
        _removedWhileDispatching.push_back(listener);
    else
        listener->release();
    // With 17 holes, a list of 33 is compacted (34 > 33) but one of 34 is not.
    if (_holes > 16 && _holes * 2 > _listeners.size()) compact();
}

// Closes the holes in place, which works because the write index never passes the read position.
// Relative order is kept, so cached orderings stay right and the listener version need not change.
void EventDispatcher::compact() {
    size_t to = 0;
    for (EventListener* l : _listeners)
        if (l) {
            l->_slot = static_cast<uint32_t>(to);
            _listeners[to++] = l;
        }
    _listeners.resize(to);
    _holes = 0;
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    auto own = _byNode.find(node);
    if (own != _byNode.end()) {
        // A copy, since each removal erases from the node's own list and the last one erases its
        // map entry.
        ListenerList doomed = own->second;
        for (auto* l : doomed) removeEventListener(l);
    }
    if (recursive && node)
        for (Node* c : node->getChildren()) removeEventListenersForTarget(c, true);
}

void EventDispatcher::removeAllEventListeners() {
    // Walks a copy because a removal may compact the list.
    auto all = _listeners;
    for (auto* l : all)
        if (l) removeEventListener(l);
}

void EventDispatcher::endDispatch() {
    // A callback can start another dispatch; only the outermost one may release, as the outer
    // walks still use their lists.
    if (--_dispatching > 0) return;
    ListenerList removed;
    // Swapped out first, so that a release whose destructor removes further listeners cannot
    // change the list being walked.
    removed.swap(_removedWhileDispatching);
    for (auto* l : removed) l->release();
}

namespace {
// Visit order of the running scene: later means drawn on top.
void collectDrawOrder(Node* n, std::unordered_map<Node*, size_t>& order, size_t& counter) {
    const auto& v = n->getChildren().data();
    size_t i = 0;
    for (; i < v.size() && v[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(v[i], order, counter);
    order[n] = counter++;
    for (; i < v.size(); ++i) collectDrawOrder(v[i], order, counter);
}
}  // namespace

std::shared_ptr<const EventDispatcher::ListenerList> EventDispatcher::orderedListeners(
    EventListener::Type type) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    OrderCache& cache = _orderCache[type];
    if (!cache.valid || cache.scene != scene || cache.treeVersion != Node::treeVersion() ||
        cache.listenerVersion != _listenerVersion) {
        std::unordered_map<Node*, size_t> order;
        size_t counter = 0;
        collectDrawOrder(scene, order, counter);
        // A dispatch still walking the old list keeps it.
        if (!cache.listeners || cache.listeners.use_count() > 1)
            cache.listeners = std::make_shared<ListenerList>();
        ListenerList& list = *cache.listeners;
        list.clear();
        for (auto* l : _listeners) {
            if (!l || l->getType() != type || !l->_node || !l->_node->isRunning()) continue;
            // A running node outside the running scene's tree has no draw position. Skipping it
            // here also means the lookups in the sort find every node and insert nothing.
            if (order.find(l->_node) == order.end()) continue;
            list.push_back(l);
        }
        // Front-most first; listeners of one node in registration order.
        std::stable_sort(list.begin(), list.end(), [&order](EventListener* a, EventListener* b) {
            size_t oa = order[a->_node], ob = order[b->_node];
            if (oa != ob) return oa > ob;
            return a->_slot < b->_slot;
        });
        cache.scene = scene;
        cache.treeVersion = Node::treeVersion();
        cache.listenerVersion = _listenerVersion;
        cache.valid = true;
    }
    return cache.listeners;
}

void EventDispatcher::dispatchTouch(EventTouch::EventCode code, Touch* touch) {
    if (!_enabled || !touch) return;
    auto listeners = orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    beginDispatch();
    touch->retain();
    EventTouch event;
    event.setEventCode(code);
    int id = touch->getID();
    // Without a running scene nobody is called, but the claims are still cleared below.
    const size_t count = listeners ? listeners->size() : 0;
    for (size_t i = 0; i < count; ++i) {
        // The list is in drawing order, not memory order: fetch a few listeners ahead.
        if (i + 8 < count) __builtin_prefetch((*listeners)[i + 8]);
        auto* l = static_cast<EventListenerTouchOneByOne*>((*listeners)[i]);
        // An earlier callback in this walk may have removed or disabled this listener.
        if (!l->_registered || !l->isEnabled()) continue;
        event.setCurrentTarget(l->_node);
        if (code == EventTouch::EventCode::BEGAN) {
            bool claimed = l->onTouchBegan ? l->onTouchBegan(touch, &event) : false;
            // The callback may have removed its own listener, which then gets no claim and does
            // not swallow the touch.
            if (claimed && l->_registered) {
                if (!l->hasClaimed(id)) l->_claimed.push_back(id);
                if (l->_swallow) break;
            }
        } else if (l->hasClaimed(id)) {
            bool last = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
            // The claim goes before the callback, so hasClaimed is already false inside
            // onTouchEnded and onTouchCancelled.
            if (last) l->_claimed.erase(std::find(l->_claimed.begin(), l->_claimed.end(), id));
            if (code == EventTouch::EventCode::MOVED && l->onTouchMoved) l->onTouchMoved(touch, &event);
            if (code == EventTouch::EventCode::ENDED && l->onTouchEnded) l->onTouchEnded(touch, &event);
            if (code == EventTouch::EventCode::CANCELLED && l->onTouchCancelled)
                l->onTouchCancelled(touch, &event);
            // Only a claimer gets here, so a swallowing listener that refused the touch does not
            // hide it from those behind.
            if (l->_swallow) break;
        }
        if (event.isStopped()) break;
    }
    // A touch that ends forgets every claim, also of listeners that were skipped.
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED)
        for (auto* base : _listeners)
            if (base && base->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
                auto* l = static_cast<EventListenerTouchOneByOne*>(base);
                l->_claimed.erase(std::remove(l->_claimed.begin(), l->_claimed.end(), id), l->_claimed.end());
            }
    touch->release();
    endDispatch();
}

void EventDispatcher::dispatchKey(EventKeyboard::KeyCode code, bool pressed) {
    if (!_enabled) return;
    auto listeners = orderedListeners(EventListener::Type::KEYBOARD);
    if (!listeners) return;
    beginDispatch();
    EventKeyboard event(code, pressed);
    // Keys have no claims: each enabled listener is offered the press or release until one stops
    // the event. The shared pointer held above keeps this list intact if a nested dispatch
    // rebuilds the order.
    for (auto* base : *listeners) {
        auto* l = static_cast<EventListenerKeyboard*>(base);
        if (!l->_registered || !l->isEnabled()) continue;
        event.setCurrentTarget(l->_node);
        if (pressed && l->onKeyPressed) l->onKeyPressed(code, &event);
        if (!pressed && l->onKeyReleased) l->onKeyReleased(code, &event);
        if (event.isStopped()) break;
    }
    endDispatch();
}

}  // namespace engine
