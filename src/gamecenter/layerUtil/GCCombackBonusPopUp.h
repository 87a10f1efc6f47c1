// Stand-in: GCCombackBonusPopUp of the framework popups, with only what the landed code calls.
#pragma once

#include <functional>

#include "engine/Layer.h"

class GCCombackBonusPopUp : public engine::Layer {
public:
    static GCCombackBonusPopUp* create(const std::function<void()>& callback) {
        return engine::createWithInit<GCCombackBonusPopUp>(callback);
    }
    bool init(const std::function<void()>&) { return engine::Layer::init(); }
};
