// Stand-in: Intro of the game scenes, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"
#include "engine/UserDefault.h"
#include "scene/SceneStandIn.h"

class Intro : public engine::Layer {
public:
    static bool IsPlayed() {
        return engine::UserDefault::getInstance()->getBoolForKey("gm_intro_played", false);
    }
    static engine::Scene* createScene() {
        return scene_standin::sceneWith(engine::createWithInit<Intro>(), "Intro",
                                        engine::Color4B(250, 220, 150, 255));
    }
};
