// Stand-in: PreLoadingLayer of the loading layers of the UI toolkit, with only what the landed code calls.
#pragma once

#include <functional>

#include "engine/Layer.h"

class PreLoadingLayer : public engine::Layer {
public:
    static PreLoadingLayer* create(int kind, float delay, const std::function<void()>& callback) {
        return engine::createWithInit<PreLoadingLayer>(kind, delay, callback);
    }
    bool init(int, float delay, const std::function<void()>& callback) {
        if (!engine::Layer::init()) return false;
        setTouchEnabled(true);
        scheduleOnce(
            [callback](float) {
                if (callback) callback();
            },
            delay, "pre_loading");
        return true;
    }
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
};
