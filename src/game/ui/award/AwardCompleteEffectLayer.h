// The celebration of reached award steps: for three seconds bursts pop up at random points of the
// screen, each with its sound, then the layer removes itself. Taps pass through to the scene.
#pragma once

#include "engine/Layer.h"

class AwardCompleteEffectLayer : public engine::Layer {
public:
    static constexpr int kParticleBurst = 504;
    static constexpr int kSoundEnter = 37;
    static constexpr int kSoundBurst = 49;
    static constexpr float kLifetime = 3.0f;
    static constexpr float kBurstSeconds = 2.0f;

    static AwardCompleteEffectLayer* create();
    bool init() override;

    void onEnter() override;
    // Removes the layer with what stands on it.
    void mainStep(float dt);
    // One burst, then the next pause drawn anew in [0.2, 0.5) s.
    void effectStep(float dt);

private:
    void scheduleBurst();
};
