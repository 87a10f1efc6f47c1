/*
 * Hands the keyboard from layer to layer as they open and close. Pushing or removing at the back
 * of the deque moves the key events; removing from the middle leaves the top layer's switch alone.
 */
#include "gamecenter/util/GCKeyBackManager.h"

#include <vector>

#include "engine/Log.h"

void GCKeyBackManager::addKeyBackLayer(engine::Layer* layer) {
    // Runs before the push, while the back is still the old top; afterwards the old top would keep
    // its key events.
    checkBeforeLayer(false);
    layer->setKeyboardEnabled(true);
    _layers.push_back(layer);
}

void GCKeyBackManager::popKeyBackLayer(engine::Layer* layer) {
    if (_layers.empty()) return;
    if (_layers.back() == layer) {
        layer->setKeyboardEnabled(false);
        _layers.pop_back();
        checkBeforeLayer(true);
        return;
    }
    std::vector<engine::Layer*> taken;  // in the order taken off
    while (!_layers.empty() && _layers.back() != layer) {
        taken.push_back(_layers.back());
        _layers.pop_back();
    }
    if (!_layers.empty()) {
        layer->setKeyboardEnabled(false);
        _layers.pop_back();
    } else {
        GAME_ASSERT(false, "the layer is not in the key-back list");
    }
    // Going backwards restores the order: removing A from [A, B, C] takes off C, then B, and puts
    // back B, then C.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) _layers.push_back(*it);
}

engine::Layer* GCKeyBackManager::topKeyBackLayer() const {
    return _layers.empty() ? nullptr : _layers.back();
}

void GCKeyBackManager::checkBeforeLayer(bool enable) {
    if (!_layers.empty() && _layers.back()) _layers.back()->setKeyboardEnabled(enable);
}

void GCKeyBackManager::clearKeyBackLayers() {
    _layers.clear();
}
