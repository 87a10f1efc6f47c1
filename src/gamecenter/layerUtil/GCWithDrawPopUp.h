// Stand-in: GCWithDrawPopUp of the framework popups, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class GCWithDrawPopUp : public engine::Layer {
public:
    static GCWithDrawPopUp* create() { return engine::createWithInit<GCWithDrawPopUp>(); }
};
