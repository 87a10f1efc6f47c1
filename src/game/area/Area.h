#pragma once

#include "engine/Layer.h"

class Area : public engine::Layer {
public:
    int getType() const { return 0; }
};
