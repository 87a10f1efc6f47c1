// Stand-in: PurchaseCheckLayerJp of the game popups, with only what the landed code calls.
#pragma once

#include <functional>

#include "engine/Layer.h"

class PurchaseCheckLayerJp : public engine::Layer {
public:
    static PurchaseCheckLayerJp* create(int, const std::function<void()>&) {
        auto* layer = new PurchaseCheckLayerJp();
        layer->init();
        layer->autorelease();
        return layer;
    }
};
