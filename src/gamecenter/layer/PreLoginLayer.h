// The short cover before the login scene: the login's background picture on black, and the next
// step once its time is up.
#pragma once

#include <functional>

#include "engine/Layer.h"

class PreLoginLayer : public engine::LayerColor {
public:
    static PreLoginLayer* create(float seconds, const std::function<void()>& next);
    ~PreLoginLayer() override = default;

    using engine::LayerColor::init;
    bool init(float seconds, const std::function<void()>& next);
    // Runs the next step when there is one.
    void next();

private:
    std::function<void()> nextCallback;
};
