// Stand-in: PreLoginLayer of the framework screens, with only what the landed code calls.
#pragma once

#include <functional>

#include "engine/Layer.h"

class PreLoginLayer : public engine::Layer {
public:
    static PreLoginLayer* create(float delay, const std::function<void()>& callback) {
        return engine::createWithInit<PreLoginLayer>(delay, callback);
    }
    bool init(float delay, const std::function<void()>& callback) {
        if (!engine::Layer::init()) return false;
        scheduleOnce(
            [callback](float) {
                if (callback) callback();
            },
            delay, "pre_login");
        return true;
    }
};
