// Stand-in: SocialLayerJp of the framework screens, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class SocialLayerJp : public engine::Layer {
public:
    static SocialLayerJp* create(int page) { return engine::createWithInit<SocialLayerJp>(page); }
    bool init(int) { return engine::Layer::init(); }
};
