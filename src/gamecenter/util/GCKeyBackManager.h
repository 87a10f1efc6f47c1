// Stand-in: GCKeyBackManager of the framework utilities, with only what the landed code calls.
#pragma once

#include <deque>

#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Singleton.h"

class GCKeyBackManager : public engine::Node, public engine::Singleton<GCKeyBackManager> {
    friend class engine::Singleton<GCKeyBackManager>;

public:
    void addKeyBackLayer(engine::Layer* layer) {
        checkBeforeLayer(false);
        layer->setKeyboardEnabled(true);
        _layers.push_back(layer);
    }
    void popKeyBackLayer(engine::Layer* layer) {
        if (_layers.empty()) return;
        if (_layers.back() == layer) {
            layer->setKeyboardEnabled(false);
            _layers.pop_back();
            checkBeforeLayer(true);
            return;
        }
        std::deque<engine::Layer*> taken;
        while (!_layers.empty() && _layers.back() != layer) {
            taken.push_front(_layers.back());
            _layers.pop_back();
        }
        if (!_layers.empty()) {
            layer->setKeyboardEnabled(false);
            _layers.pop_back();
        } else {
            GAME_ASSERT(false, "");
        }
        for (engine::Layer* l : taken) _layers.push_back(l);
    }
    engine::Layer* topKeyBackLayer() { return _layers.empty() ? nullptr : _layers.back(); }
    void checkBeforeLayer(bool enable) {
        if (!_layers.empty() && _layers.back()) _layers.back()->setKeyboardEnabled(enable);
    }
    void clearKeyBackLayers() { _layers.clear(); }

private:
    std::deque<engine::Layer*> _layers;
};
