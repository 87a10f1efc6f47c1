// Stand-in: GCLogOutPopUp of the framework popups, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class GCLogOutPopUp : public engine::Layer {
public:
    static GCLogOutPopUp* create() { return engine::createWithInit<GCLogOutPopUp>(); }
};
