// The game's handle on the stack of layers that own the back key; every operation forwards to the
// framework's key-back manager, which keeps the stack. Only the top layer has key handling on.
#pragma once

#include "engine/Node.h"
#include "engine/Singleton.h"

namespace engine {
class Layer;
}

class GMKeyBackManager : public engine::Node, public engine::Singleton<GMKeyBackManager> {
    friend class engine::Singleton<GMKeyBackManager>;

public:
    void addKeyBackLayer(engine::Layer* layer);
    // Takes the layer out wherever it stands; when it was the top, the new top takes the key again.
    void popKeyBackLayer(engine::Layer* layer);
    // The stack must not be empty.
    engine::Layer* topKeyBackLayer();
    void checkBeforeLayer(bool enable);
    // Empties the stack without touching the layers' key handling.
    void clearKeyBackLayers();
};
