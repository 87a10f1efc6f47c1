// Fixture of the own shop's command tests: a shop whose login chain waits, the farm (current) and
// the store on demand, the windows asked for at the seams and the windows on the running scene.
#pragma once

#include <string>

#include "SceneTestSupport.h"
#include "engine/Director.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/manager/AreaManager.h"
#include "game/ui/mission/DailyMissionDescLayer.h"
#include "game/ui/mission/EventMissionDescLayer.h"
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
    // The mission windows built on the running scene ("DailyMissionDescLayer(9);",
    // "EventMissionDescLayer(8);").
    static std::string windowTrail() {
        std::string trail;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* d = dynamic_cast<DailyMissionDescLayer*>(child))
                trail += "DailyMissionDescLayer(" + std::to_string(d->getMissionNo()) + ");";
            if (auto* e = dynamic_cast<EventMissionDescLayer*>(child))
                trail += "EventMissionDescLayer(" + std::to_string(e->getMissionNo()) + ");";
        }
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

// Daily missions of these numbers, each with one sub-mission, for the scene tests' data.
inline std::string dailyMissionSql(std::initializer_list<int> nos) {
    std::string sql =
        "CREATE TABLE IF NOT EXISTS t_daily_quest (no INTEGER PRIMARY KEY, quest_type INTEGER, day_of_week "
        "INTEGER, name TEXT, reward_gold INTEGER, reward_xp INTEGER, reward_type_3 INTEGER, reward_no_3 "
        "INTEGER, "
        "reward_count_3 INTEGER, reward_type_4 INTEGER, reward_no_4 INTEGER, reward_count_4 INTEGER, "
        "reward_type_5 INTEGER, reward_no_5 INTEGER, reward_count_5 INTEGER, is_all_clear INTEGER, "
        "sort_order "
        "INTEGER);"
        "CREATE TABLE IF NOT EXISTS t_daily_sub_quest (no INTEGER PRIMARY KEY, daily_quest_no INTEGER, "
        "show_order INTEGER, description TEXT, target_type INTEGER, target_no INTEGER, target_count INTEGER, "
        "reward_type INTEGER, reward_no INTEGER, reward_count INTEGER, icon_resource TEXT);";
    for (int no : nos) {
        const std::string n = std::to_string(no);
        sql += "INSERT INTO t_daily_quest VALUES (" + n +
               ", 1, 0, 'daily', 10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);";
        sql +=
            "INSERT INTO t_daily_sub_quest VALUES (" + n + "1, " + n + ", 1, 'cook', 2, 0, 5, 2, 0, 10, '');";
    }
    return sql;
}

}  // namespace scenetest
