#pragma once

#include "engine/Layer.h"

class AreaShop : public engine::Layer {
public:
    void focusCategory(int) {}
};
