// Runs the actions of every node, in the order the nodes first got an action.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Pool.h"
#include "engine/PtrMap.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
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
    struct Slot {
        Action* action;
        bool fresh;  // added during the current update: starts stepping next frame
    };
    struct Element {
        Node* target;
        std::vector<Slot> actions;
        bool paused;
        bool removed;
    };
    Element* find(const Node* target) const;
    void releaseSlot(Slot& s);
    void noteRemoval();
    void purge();

    // Elements live in a pool: many targets getting and losing actions make no heap call each.
    ObjectPool<Element> _pool;
    std::vector<Element*> _elements;
    PtrMap<Element*> _byTarget;
    bool _updating = false;
    size_t _pendingRemovals = 0;
};

}  // namespace engine
