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

void Touch::setTouchInfo(int id, const Vec2& point) {
    _id = id;
    _prevPoint = _started ? _point : point;
    _point = point;
    if (!_started) {
        _startPoint = point;
        _started = true;
    }
}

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

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->_registered) return;
    listener->retain();
    listener->_registered = true;
    listener->_node = node;
    listener->_order = _nextOrder++;
    _listeners.push_back(listener);
    ++_listenerVersion;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end()) return;
    _listeners.erase(it);
    ++_listenerVersion;
    listener->_registered = false;
    listener->_node = nullptr;
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    std::vector<EventListener*> doomed;
    for (auto* l : _listeners)
        if (l->_node == node) doomed.push_back(l);
    for (auto* l : doomed) removeEventListener(l);
    if (recursive && node)
        for (Node* c : node->getChildren()) removeEventListenersForTarget(c, true);
}

void EventDispatcher::removeAllEventListeners() {
    auto all = _listeners;
    for (auto* l : all) removeEventListener(l);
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

std::vector<EventListener*> EventDispatcher::orderedListeners(EventListener::Type type) {
    std::vector<EventListener*> out;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return out;
    OrderCache& cache = _orderCache[type];
    if (!cache.valid || cache.scene != scene || cache.treeVersion != Node::treeVersion() ||
        cache.listenerVersion != _listenerVersion) {
        std::unordered_map<Node*, size_t> order;
        size_t counter = 0;
        collectDrawOrder(scene, order, counter);
        cache.listeners.clear();
        for (auto* l : _listeners) {
            if (l->getType() != type || !l->_node) continue;
            if (order.find(l->_node) == order.end()) continue;
            cache.listeners.push_back(l);
        }
        // Front-most first; listeners of one node in registration order.
        std::stable_sort(cache.listeners.begin(), cache.listeners.end(),
                         [&order](EventListener* a, EventListener* b) {
                             size_t oa = order[a->_node], ob = order[b->_node];
                             if (oa != ob) return oa > ob;
                             return a->_order < b->_order;
                         });
        cache.scene = scene;
        cache.treeVersion = Node::treeVersion();
        cache.listenerVersion = _listenerVersion;
        cache.valid = true;
    }
    // Running is checked at every event: it changes without the tree changing.
    out.reserve(cache.listeners.size());
    for (auto* l : cache.listeners)
        if (l->_node->isRunning()) out.push_back(l);
    return out;
}

void EventDispatcher::dispatchTouch(EventTouch::EventCode code, Touch* touch) {
    if (!_enabled || !touch) return;
    auto listeners = orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    for (auto* l : listeners) l->retain();
    touch->retain();
    EventTouch event;
    event.setEventCode(code);
    int id = touch->getID();
    for (auto* base : listeners) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        if (!l->_registered || !l->isEnabled()) continue;
        event.setCurrentTarget(l->_node);
        if (code == EventTouch::EventCode::BEGAN) {
            bool claimed = l->onTouchBegan ? l->onTouchBegan(touch, &event) : false;
            if (claimed && l->_registered) {
                if (!l->hasClaimed(id)) l->_claimed.push_back(id);
                if (l->_swallow) break;
            }
        } else if (l->hasClaimed(id)) {
            bool last = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
            if (last) l->_claimed.erase(std::find(l->_claimed.begin(), l->_claimed.end(), id));
            if (code == EventTouch::EventCode::MOVED && l->onTouchMoved) l->onTouchMoved(touch, &event);
            if (code == EventTouch::EventCode::ENDED && l->onTouchEnded) l->onTouchEnded(touch, &event);
            if (code == EventTouch::EventCode::CANCELLED && l->onTouchCancelled)
                l->onTouchCancelled(touch, &event);
            if (l->_swallow) break;
        }
        if (event.isStopped()) break;
    }
    // A touch that ends forgets every claim, also of listeners that were skipped.
    if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED)
        for (auto* base : _listeners)
            if (base->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
                auto* l = static_cast<EventListenerTouchOneByOne*>(base);
                l->_claimed.erase(std::remove(l->_claimed.begin(), l->_claimed.end(), id), l->_claimed.end());
            }
    touch->release();
    for (auto* l : listeners) l->release();
}

void EventDispatcher::dispatchKey(EventKeyboard::KeyCode code, bool pressed) {
    if (!_enabled) return;
    auto listeners = orderedListeners(EventListener::Type::KEYBOARD);
    for (auto* l : listeners) l->retain();
    EventKeyboard event(code, pressed);
    for (auto* base : listeners) {
        auto* l = static_cast<EventListenerKeyboard*>(base);
        if (!l->_registered || !l->isEnabled()) continue;
        event.setCurrentTarget(l->_node);
        if (pressed && l->onKeyPressed) l->onKeyPressed(code, &event);
        if (!pressed && l->onKeyReleased) l->onKeyReleased(code, &event);
        if (event.isStopped()) break;
    }
    for (auto* l : listeners) l->release();
}

}  // namespace engine
