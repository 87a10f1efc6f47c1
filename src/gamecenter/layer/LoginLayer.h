#pragma once

#include "engine/Layer.h"

class LoginLayer : public engine::Layer {
public:
    static LoginLayer* create() { return engine::createWithInit<LoginLayer>(); }
};
