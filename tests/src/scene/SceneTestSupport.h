// Fixture of the game-scene tests: the area tables and maps of a farm (1) and a store (2), a
// signed-in player and a session, and the transport's in-app test server answering each script
// with the reply the test set for it (result "0" when none), recording every request.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../game/GameTestSupport.h"
#include "../game/area/AreaTestSupport.h"
#include "../game/ui/popup/PopupTestSupport.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "game/manager/GMKeyBackManager.h"
#include "game/manager/GameManager.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "network/HttpClientHelper.h"
#include "support/GameServerBase.h"
#include "support/SeamLog.h"
#include "test/TestServer.h"

namespace scenetest {

struct Sent {
    std::string script;
    Json::Value body;
};

// The popup rows the scenes open: the buddy-list failure, the server-check codes and the exit box.
inline const char* kSceneRowsSql = R"SQL(
INSERT INTO t_popup VALUES (3, 0, 'Busy', 'Later', '', 'ok', '', 7, 0, 0),
                           (95, 0, 'Closed', 'Service ended', '', 'ok', '', 7, 0, 0),
                           (98, 0, 'Check', 'Server check', '', 'ok', '', 7, 0, 0),
                           (99, 0, 'Again', 'Log in again', '', 'ok', '', 7, 0, 0),
                           (5001, 0, 'Exit', 'Leave the game?', '', 'no', 'yes', 7, 7, 0);
)SQL";

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        gametest::resetState(1700000000, areatest::areaSql({{1, 1, 20, 20}, {2, 1, 20, 20}}) +
                                             popuptest::kPopupSql + kSceneRowsSql);
        areatest::writeMap(1, 1, 20, 20);
        areatest::writeMap(2, 1, 20, 20);
        GCInfo* gc = GCInfo::getInstance();
        gametest::nameGameServer("http://game.test/");
        gc->setSession("sess-1");
        gc->setUserId("gc-user");
        PlayerUser::getInstance()->setID("player-1");
        HttpClientHelper::getInstance()->setTestMode(true);
        TestServer::install();
        TestServer::getInstance()->setAnswer([this](const std::string& url, const std::string& json) {
            const std::string script = url.substr(url.find_last_of('/') + 1);
            Json::Value body;
            Json::Reader().parse(json, body);
            sent.push_back({script, body});
            auto found = replies.find(script);
            Json::Value reply(Json::objectValue);
            reply["result"] = "0";
            if (found != replies.end()) reply = found->second;
            return Json::FastWriter().write(reply);
        });
    }
    void TearDown() override {
        GMKeyBackManager::getInstance()->clearKeyBackLayers();
        engine::TestDriver::step();
    }

    // Runs `scene` and lets the deferred setup (0.5 s after entry) run.
    void runAndSetUp(engine::Scene* scene) {
        engine::Director::getInstance()->runWithScene(scene);
        engine::TestDriver::step();
        engine::TestDriver::advance(0.6f);
    }
    int sentCount(const std::string& script) const {
        int n = 0;
        for (const Sent& s : sent) n += s.script == script;
        return n;
    }
    // Message boxes shown of one popup-table row.
    static int popupsShown(int row) { return popuptest::count("popup", " row " + std::to_string(row)); }
    static int seamCalls(const std::string& call) { return SeamLog::getInstance()->count(call); }
    static Json::Value parse(const std::string& text) {
        Json::Value v;
        Json::Reader().parse(text, v);
        return v;
    }

    std::map<std::string, Json::Value> replies;
    std::vector<Sent> sent;
};

}  // namespace scenetest
