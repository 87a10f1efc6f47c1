// Stand-in: PromoGame of the game scenes, with only what the landed code calls.
#pragma once

#include <string>

#include "app/SceneManager.h"
#include "game/manager/GameManager.h"
#include "scene/SceneStandIn.h"
#include "scene/VisitGameStandIn.h"

class PromoGame : public VisitGameStandIn<3> {
public:
    static engine::Scene* createScene(const std::string&) {
        return scene_standin::sceneWith(engine::createWithInit<PromoGame>(), "PromoGame",
                                        engine::Color4B(230, 120, 160, 255));
    }
    void menuRefreshCallback(engine::Ref*) override {
        SceneManager::getInstance()->goBuddyGame(GameManager::getInstance()->getVisitBuddyId());
    }
    // The promotion shop has nothing to refresh.
    void updateFactoryInfo() override {}
};
