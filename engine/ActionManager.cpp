#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
    purge();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
    return target ? target->_actionElement : nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e || e->removed) {
        if (e) {  // a removed element still waiting for purge: revive it
            e->removed = false;
            e->paused = paused;
        } else {
            e = _pool.create(target, paused);
            _elements.push_back(e);
            target->_actionElement = e;
        }
    }
    action->retain();
    e->actions.push_back(Slot{action, _updating});
    action->startWithTarget(target);
}

void ActionManager::releaseSlot(Slot& s) {
    if (!s.action) return;
    Action* a = s.action;
    s.action = nullptr;
    a->stop();  // a removed action lets go of its target at once
    a->release();
}

void ActionManager::removeAllActions() {
    for (Element* e : _elements) {
        for (auto& s : e->actions) releaseSlot(s);
        e->removed = true;
    }
    noteRemoval();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    // A removed element holds no action: nothing more to count towards the next purge.
    if (!e || e->removed) return;
    for (auto& s : e->actions) releaseSlot(s);
    e->removed = true;
    noteRemoval();
}

void ActionManager::dropTarget(Node* target) {
    removeAllActionsFromTarget(target);
    // Unless that purged it, the record waits for the next purge without its target.
    if (Element* e = find(target)) {
        e->target = nullptr;
        target->_actionElement = nullptr;
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Element* e : _elements)
        for (auto& s : e->actions)
            if (s.action == action) {
                releaseSlot(s);
                noteRemoval();
                return;
            }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (auto& s : e->actions)
        if (s.action && s.action->getTag() == tag) {
            releaseSlot(s);
            break;
        }
    noteRemoval();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (auto& s : e->actions)
        if (s.action && s.action->getTag() == tag) releaseSlot(s);
    noteRemoval();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (auto& s : e->actions)
        if (s.action && s.action->getTag() == tag) return s.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    size_t n = 0;
    for (auto& s : e->actions)
        if (s.action) ++n;
    return n;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (Element* e : _elements)
        for (auto& s : e->actions)
            if (s.action) ++n;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    Element* e = find(target);
    return e && !e->removed && e->paused;
}

// Removed slots and elements are dropped at the end of the frame's update; outside a frame, once
// they could outnumber the live ones, so a teardown of many targets stays linear.
void ActionManager::noteRemoval() {
    if (_updating) return;
    if (++_pendingRemovals > _elements.size() / 2 + 16) purge();
}

void ActionManager::purge() {
    _pendingRemovals = 0;
    // One pass, reading each element a few ahead; the kept ones keep their order.
    constexpr size_t kAhead = 8;
    size_t kept = 0;
    for (size_t i = 0; i < _elements.size(); ++i) {
        if (i + kAhead < _elements.size()) __builtin_prefetch(_elements[i + kAhead]);
        Element* e = _elements[i];
        if (!e->removed) {  // a removed one holds no action
            e->actions.dropEmpty();
            if (e->actions.empty()) e->removed = true;
        }
        if (!e->removed) {
            _elements[kept++] = e;
            continue;
        }
        for (auto& s : e->actions) releaseSlot(s);
        if (e->target) e->target->_actionElement = nullptr;
        _pool.destroy(e);
    }
    _elements.resize(kept);
}

void ActionManager::update(float dt) {
    _updating = true;
    size_t n = _elements.size();
    for (size_t i = 0; i < n; ++i) {
        Element* e = _elements[i];
        if (e->paused || e->removed) continue;
        Node* target = e->target;
        target->retain();
        for (size_t k = 0; k < e->actions.size(); ++k) {
            Slot& slot = e->actions[k];
            if (!slot.action || slot.fresh) continue;
            Action* a = slot.action;
            a->retain();
            a->step(dt);
            // The step may have removed the action (or all of the target's actions).
            if (!e->removed && k < e->actions.size() && e->actions[k].action == a && a->isDone())
                releaseSlot(e->actions[k]);
            a->release();
            if (e->removed || e->paused) break;
        }
        target->release();
    }
    for (Element* e : _elements)
        for (auto& s : e->actions) s.fresh = false;
    _updating = false;
    purge();
}

}  // namespace engine
