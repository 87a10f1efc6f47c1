// Stand-in: MyGame of the game scenes, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class MyGame : public engine::Layer {
public:
    virtual void setElapsedTime(int seconds) { elapsedTime = seconds; }

protected:
    int elapsedTime = 0;
};
