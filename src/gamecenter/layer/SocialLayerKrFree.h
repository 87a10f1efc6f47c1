// Stand-in: SocialLayerKrFree of the framework screens, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class SocialLayerKrFree : public engine::Layer {
public:
    static SocialLayerKrFree* create(int page) { return engine::createWithInit<SocialLayerKrFree>(page); }
    bool init(int) { return engine::Layer::init(); }
};
