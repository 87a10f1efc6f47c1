// Stand-in: SocialLayer of the framework screens, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class SocialLayer : public engine::Layer {
public:
    static SocialLayer* create() { return engine::createWithInit<SocialLayer>(); }
};
