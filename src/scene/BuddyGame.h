// Stand-in: BuddyGame of the game scenes, with only what the landed code calls.
#pragma once

#include <string>

#include "scene/MyGame.h"
#include "scene/SceneStandIn.h"

class BuddyGame : public MyGame {
public:
    static engine::Scene* createScene(const std::string&) {
        return scene_standin::sceneWith(engine::createWithInit<BuddyGame>(), "BuddyGame",
                                        engine::Color4B(90, 140, 200, 255));
    }
};
