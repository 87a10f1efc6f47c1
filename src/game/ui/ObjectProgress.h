// The round gauge over an object whose action waits for the server: it fills from 0 to 100 % over
// a given time; cancelled, it runs back to 0 % and takes itself off its parent.
#pragma once

#include "engine/2d/Sprite.h"

namespace engine {
class Label;
class ProgressTimer;
}  // namespace engine

class ObjectProgress : public engine::Sprite {
public:
    // Null when the dial's frame is missing.
    static ObjectProgress* create();
    // The dial, the ring and the label at 0 %; false without the dial's frame. (The sprite's own
    // init stays as it is: the sprite's initialisers call it.)
    bool initProgress();

    // 0 %, then filling to 100 % over `seconds`; the label follows the ring every frame.
    void start(float seconds);
    // Stops the filling, 100 %, then back to 0 % over `seconds`; at 0 the gauge leaves its parent.
    void cancel(float seconds);
    void startStep(float dt);
    void cancelStep(float dt);

    engine::ProgressTimer* getGauge() const { return _gauge; }
    engine::Label* getPercentLabel() const { return _percentLabel; }

private:
    void showPercent(int percent);

    engine::ProgressTimer* _gauge = nullptr;
    engine::Label* _percentLabel = nullptr;
};
