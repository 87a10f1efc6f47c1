// The stack of open layers that take the back key: only the top one has key events on. Entries
// are not owned; a layer leaves the stack before it is destroyed.
#pragma once

#include <deque>

#include "engine/Layer.h"
#include "engine/Singleton.h"

class GCKeyBackManager : public engine::Node, public engine::Singleton<GCKeyBackManager> {
public:
    // Switches the current top off and the new layer on, then pushes it (a second push of the same
    // layer makes a second entry).
    void addKeyBackLayer(engine::Layer* layer);
    // Removes the topmost entry that is this layer; the one below the top takes the key when the
    // top was removed. A layer not on the stack leaves it as it was (assertion line).
    void popKeyBackLayer(engine::Layer* layer);
    // The top layer; null on an empty stack.
    engine::Layer* topKeyBackLayer() const;
    // Switches the top layer's key events; nothing on an empty stack or a null top.
    void checkBeforeLayer(bool enable);
    // Empties the stack without touching any layer's key events.
    void clearKeyBackLayers();

    size_t size() const { return _layers.size(); }

private:
    std::deque<engine::Layer*> _layers;
};
