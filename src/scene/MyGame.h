#pragma once

#include "engine/Layer.h"

class MyGame : public engine::Layer {
public:
    virtual void setElapsedTime(int seconds) { elapsedTime = seconds; }

protected:
    int elapsedTime = 0;
};
