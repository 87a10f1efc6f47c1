// Input: touches, key releases, one-by-one touch listeners and keyboard listeners, and the dispatcher
// that offers each touch to listeners front-most first in drawing order.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Node;

class Touch : public Ref {
public:
    int getID() const { return _id; }
    // World (engine) coordinates.
    Vec2 getLocation() const { return _point; }
    Vec2 getPreviousLocation() const { return _prevPoint; }
    Vec2 getStartLocation() const { return _startPoint; }
    Vec2 getDelta() const { return _point - _prevPoint; }
    // View coordinates: frame pixels, origin top-left.
    Vec2 getLocationInView() const;
    Vec2 getPreviousLocationInView() const;
    Vec2 getStartLocationInView() const;

    void setTouchInfo(int id, const Vec2& point);
    static Touch* create(int id, const Vec2& point);

private:
    int _id = 0;
    bool _started = false;
    Vec2 _point, _prevPoint, _startPoint;
};

class Event {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };
    explicit Event(Type t) : _type(t) {}
    virtual ~Event() = default;
    Type getType() const { return _type; }
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* n) { _currentTarget = n; }

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return _code; }
    void setEventCode(EventCode c) { _code = c; }

private:
    EventCode _code = EventCode::BEGAN;
};

class EventKeyboard : public Event {
public:
    // Key codes as the game reads them: 6 is back (Escape on the desktop), 47 is F1.
    enum class KeyCode { KEY_NONE = 0, KEY_BACK = 6, KEY_ESCAPE = 6, KEY_F1 = 47 };
    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), _code(code), _pressed(pressed) {}
    KeyCode getKeyCode() const { return _code; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _code;
    bool _pressed;
};

// Aligned so that what a dispatch reads of a listener (flags, node and the first callback) shares
// one cache line.
class alignas(64) EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD };
    Type getType() const { return _type; }
    void setEnabled(bool e) { _enabled = e; }
    bool isEnabled() const { return _enabled; }
    Node* getAssociatedNode() const { return _node; }
    bool isRegistered() const { return _registered; }

protected:
    explicit EventListener(Type t) : _type(t) {}

private:
    friend class EventDispatcher;
    Type _type;
    bool _enabled = true;
    bool _registered = false;
    uint32_t _slot = 0;  // index in the dispatcher's list, which keeps registration order
    Node* _node = nullptr;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    void setSwallowTouches(bool s) { _swallow = s; }
    bool isSwallowTouches() const { return _swallow; }
    bool hasClaimed(int touchId) const;

private:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    friend class EventDispatcher;
    bool _swallow = false;
    std::vector<int> _claimed;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    // The listener is offered events while its node is running; front-most nodes first.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void setEnabled(bool e) { _enabled = e; }
    bool isEnabled() const { return _enabled; }

    void dispatchTouch(EventTouch::EventCode code, Touch* touch);
    void dispatchKey(EventKeyboard::KeyCode code, bool pressed);

    size_t listenerCount() const { return _listeners.size() - _holes; }

private:
    using ListenerList = std::vector<EventListener*>;
    // Listeners of running nodes of the running scene, front-most first; a dispatch holds the list
    // it walks, so a rebuild during the dispatch makes a new one.
    std::shared_ptr<const ListenerList> orderedListeners(EventListener::Type type);
    void beginDispatch() { ++_dispatching; }
    void endDispatch();
    void compact();
    // Rebuilt when the scene, its tree, the running state of its nodes or the listeners change.
    struct OrderCache {
        const void* scene = nullptr;
        uint64_t treeVersion = 0;
        uint64_t listenerVersion = 0;
        bool valid = false;
        std::shared_ptr<ListenerList> listeners;
    };
    std::map<EventListener::Type, OrderCache> _orderCache;
    // Registration order; removed listeners leave a null hole until enough holes pile up.
    ListenerList _listeners;
    size_t _holes = 0;
    std::unordered_map<const Node*, ListenerList> _byNode;
    // Listeners removed during a dispatch stay alive until it ends.
    ListenerList _removedWhileDispatching;
    int _dispatching = 0;
    uint64_t _listenerVersion = 0;
    bool _enabled = true;
};

}  // namespace engine
