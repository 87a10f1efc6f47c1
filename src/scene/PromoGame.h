// Stand-in: PromoGame of the game scenes, with only what the landed code calls.
#pragma once

#include <string>

#include "scene/MyGame.h"
#include "scene/SceneStandIn.h"

class PromoGame : public MyGame {
public:
    static engine::Scene* createScene(const std::string&) {
        return scene_standin::sceneWith(engine::createWithInit<PromoGame>(), "PromoGame",
                                        engine::Color4B(230, 120, 160, 255));
    }
};
