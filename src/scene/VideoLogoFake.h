// The splash as an armature with a sound instead of a video; it opens the logo sequence when its
// movement completes.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/armature/ArmatureAnimation.h"

class VideoLogoFake : public engine::Layer {
public:
    static engine::Scene* createScene();
    static VideoLogoFake* create();

    VideoLogoFake();
    ~VideoLogoFake() override;
    bool init() override;
    void onEnter() override;
    // Complete or loop complete ends it.
    void onPlayAnimationEvent(engine::Armature* armature, engine::MovementEventType type,
                              const std::string& movement);
    void next();
};
