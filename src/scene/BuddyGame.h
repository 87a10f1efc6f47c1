// Stand-in: BuddyGame of the game scenes, with only what the landed code calls.
#pragma once

#include <string>

#include "app/SceneManager.h"
#include "game/manager/GameManager.h"
#include "scene/SceneStandIn.h"
#include "scene/VisitGameStandIn.h"

class BuddyGame : public VisitGameStandIn<2> {
public:
    static engine::Scene* createScene(const std::string&) {
        return scene_standin::sceneWith(engine::createWithInit<BuddyGame>(), "BuddyGame",
                                        engine::Color4B(90, 140, 200, 255));
    }
    void menuRefreshCallback(engine::Ref*) override {
        SceneManager::getInstance()->goBuddyGame(GameManager::getInstance()->getVisitBuddyId());
    }
    void updateFactoryInfo() override {
        sendDataFactoryInfo(GameManager::getInstance()->getVisitBuddyId(),
                            AreaManager::getInstance()->getCurrArea());
    }
};
