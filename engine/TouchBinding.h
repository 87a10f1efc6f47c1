// Routes one-by-one touches of a node to its own touch members (onTouchBegan, onTouchMoved,
// onTouchEnded, onTouchCancelled): the listener behind Layer's and Widget's touch switches.
#pragma once

#include "engine/Event.h"
#include "engine/Node.h"

namespace engine {

// A retained listener at scene-graph priority of `node`; release it with unbindTouches.
template <class Handler>
EventListenerTouchOneByOne* bindTouches(Handler* node, bool swallow) {
    auto* l = EventListenerTouchOneByOne::create();
    l->retain();
    l->setSwallowTouches(swallow);
    l->onTouchBegan = [node](Touch* t, Event* e) { return node->onTouchBegan(t, e); };
    l->onTouchMoved = [node](Touch* t, Event* e) { node->onTouchMoved(t, e); };
    l->onTouchEnded = [node](Touch* t, Event* e) { node->onTouchEnded(t, e); };
    l->onTouchCancelled = [node](Touch* t, Event* e) { node->onTouchCancelled(t, e); };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    return l;
}

inline void unbindTouches(Node* node, EventListenerTouchOneByOne*& listener) {
    if (!listener) return;
    node->getEventDispatcher()->removeEventListener(listener);
    listener->release();
    listener = nullptr;
}

}  // namespace engine
