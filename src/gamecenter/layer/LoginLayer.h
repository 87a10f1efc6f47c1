// Stand-in: LoginLayer of the framework screens, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class LoginLayer : public engine::Layer {
public:
    static LoginLayer* create() { return engine::createWithInit<LoginLayer>(); }
};
