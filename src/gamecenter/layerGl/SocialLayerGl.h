// Stand-in: SocialLayerGl of the framework screens, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class SocialLayerGl : public engine::Layer {
public:
    static SocialLayerGl* create(int page) { return engine::createWithInit<SocialLayerGl>(page); }
    bool init(int) { return engine::Layer::init(); }
};
