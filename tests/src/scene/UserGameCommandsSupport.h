// Fixture of the own shop's command tests: a shop whose login chain waits, the farm (current) and
// the store on demand, the windows asked for at the seams and the windows on the running scene.
#pragma once

#include <string>

#include "SceneTestSupport.h"
#include "engine/Director.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/ui/shop/AreaShop.h"
#include "game/ui/shop/AreaShopSubTabLayer.h"
#include "game/ui/shop/AreaShopTabLayer.h"
#include "scene/UserGame.h"
#include "src/support/SceneQuery.h"

namespace scenetest {

class CommandsTest : public SceneTest {
protected:
    // A new own shop whose login chain waits (the before-login reply is never a success); the
    // seams, the requests and the popups of its build are forgotten.
    UserGame* start() {
        replies["4_before_login.php"] = Json::Value(Json::objectValue);
        engine::Scene* scene = UserGame::createScene();
        runAndSetUp(scene);
        game = testsupport::findNode<UserGame>(scene);
        forget();
        return game;
    }
    void forget() {
        engine::Journal::instance().clear("popup");
        engine::Journal::instance().clear("audio");
        engine::Journal::instance().clear("url");
        engine::Journal::instance().clear("assert");
        SeamLog::getInstance()->clear();
        sent.clear();
    }
    // The farm (current) and, when asked, the store.
    void addAreas(bool store) {
        AreaManager* areas = AreaManager::getInstance();
        areas->addArea(FarmArea::create(game, 1, 1, 101, 0));
        if (store) areas->addArea(StoreArea::create(game, 2, 1, 201, 0));
        areas->setCurrAreaByNo(1);
        forget();
    }
    // Lets the transport answer and the replies be handled.
    static void handleReplies() {
        engine::TestDriver::step();
        engine::TestDriver::step();
    }
    const Sent* lastSent(const std::string& script) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->script == script) return &*it;
        return nullptr;
    }
    // The windows asked for at the seams, in order, each followed by ";".
    static std::string seamTrail() {
        std::string trail;
        for (const std::string& call : SeamLog::getInstance()->calls()) trail += call + ";";
        return trail;
    }
    // Windows of type T on the running scene.
    template <class T>
    static int onScene() {
        int n = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }
    // The area shop on the running scene: "type/sub-tab" of its area type and shown sub-tab (0 on the
    // scene tests' data, which lists no shop categories), "" when none is up.
    static std::string areaShopShown() {
        AreaShop* shop = testsupport::findInRunningScene<AreaShop>();
        if (!shop) return "";
        AreaShopTabLayer* tab = shop->getCurrentTabLayer();
        AreaShopSubTabLayer* list = tab ? tab->getSelectedTabLayer() : nullptr;
        return std::to_string(shop->getAreaType()) + "/" + std::to_string(list ? list->getCategory2No() : 0);
    }
    static int buttonSounds() { return popuptest::count("audio", "button.ogg"); }

    UserGame* game = nullptr;
};

}  // namespace scenetest
