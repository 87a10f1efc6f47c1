// Stand-in: Logo of the game scenes, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"
#include "scene/SceneStandIn.h"

class Logo : public engine::Layer {
public:
    static engine::Scene* createScene() {
        return scene_standin::sceneWith(engine::createWithInit<Logo>(), "Logo",
                                        engine::Color4B(255, 255, 255, 255));
    }
};
