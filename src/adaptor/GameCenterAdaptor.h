#pragma once

#include <functional>

#include "engine/Layer.h"

class GameCenterAdaptor {
public:
    static engine::Layer* createPasswordEdit(const std::function<void()>&) { return engine::Layer::create(); }
};
