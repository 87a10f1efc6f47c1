// Stand-in: UserGame of the game scenes, with only what the landed code calls.
#pragma once

#include "game/ui/shop/AreaShop.h"
#include "scene/MyGame.h"
#include "scene/SceneStandIn.h"

class UserGame : public MyGame {
public:
    AreaShop* createAreaShop(int) { return nullptr; }
    static engine::Scene* createScene() {
        return scene_standin::sceneWith(engine::createWithInit<UserGame>(), "UserGame",
                                        engine::Color4B(110, 170, 80, 255));
    }
};
