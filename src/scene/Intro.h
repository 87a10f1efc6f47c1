// The first-run intro: the story armature plays once over the window, with a skip button; its end
// or the skip stores "gm_intro_played", stops the music and opens the own shop.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/armature/ArmatureAnimation.h"

class Intro : public engine::Layer {
public:
    static engine::Scene* createScene();
    static Intro* create();
    // The stored "gm_intro_played".
    static bool IsPlayed();

    Intro();
    ~Intro() override;
    bool init() override;
    void onEnter() override;
    void play();
    void menuSkipCallback(engine::Ref* sender);
    // Only a loop complete ends the intro: the end of the looping movement's first pass.
    void onPlayAnimationEvent(engine::Armature* armature, engine::MovementEventType type,
                              const std::string& movement);
    void skip();
    void next();
};
