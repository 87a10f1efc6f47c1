// Runs the actions of every node, in the order the nodes first got an action.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Pool.h"

namespace engine {

class Action;
class Node;

// One target's actions, in the order they were added. Its target node links to it, so finding a
// node's actions is one load.
struct ActionElement {
    struct Slot {
        Action* action = nullptr;
        bool fresh = false;  // added during the current update: starts stepping next frame
    };
    // A target's actions, in the order they were added. The first lives in the element itself (most
    // targets run one action at a time), so a target's actions make no heap call until a second.
    class SlotList {
    public:
        SlotList() = default;
        SlotList(const SlotList&) = delete;
        SlotList& operator=(const SlotList&) = delete;
        ~SlotList() {
            if (_data != _inline) delete[] _data;
        }
        size_t size() const { return _size; }
        bool empty() const { return _size == 0; }
        Slot& operator[](size_t i) { return _data[i]; }
        Slot* begin() { return _data; }
        Slot* end() { return _data + _size; }
        const Slot* begin() const { return _data; }
        const Slot* end() const { return _data + _size; }
        void push_back(const Slot& s) {
            if (_size == _capacity) grow();
            _data[_size++] = s;
        }
        // Drops the slots whose action is gone, keeping the order of the rest.
        void dropEmpty() {
            uint32_t kept = 0;
            for (uint32_t i = 0; i < _size; ++i)
                if (_data[i].action) _data[kept++] = _data[i];
            _size = kept;
        }

    private:
        void grow() {
            const uint32_t capacity = _capacity * 2;
            Slot* data = new Slot[capacity];
            std::copy(_data, _data + _size, data);
            if (_data != _inline) delete[] _data;
            _data = data;
            _capacity = capacity;
        }
        Slot _inline[1];
        Slot* _data = _inline;
        uint32_t _size = 0;
        uint32_t _capacity = 1;
    };

    ActionElement(Node* t, bool p) : target(t), paused(p) {}
    Node* target;
    SlotList actions;
    bool paused;
    bool removed = false;
};

class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    // For a target that is going away: its actions go and its record forgets it.
    void dropTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    void update(float dt);

private:
    using Element = ActionElement;
    using Slot = ActionElement::Slot;
    Element* find(const Node* target) const;
    void releaseSlot(Slot& s);
    void noteRemoval();
    void purge();

    // Elements live in a pool: many targets getting and losing actions make no heap call each.
    ObjectPool<Element> _pool;
    std::vector<Element*> _elements;
    bool _updating = false;
    size_t _pendingRemovals = 0;
};

}  // namespace engine
