// Stand-in: AreaShop of the shops, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class AreaShop : public engine::Layer {
public:
    void focusCategory(int) {}
};
