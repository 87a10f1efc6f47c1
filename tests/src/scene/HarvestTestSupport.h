// The own shop logged in from the login fixtures, with the in-app test server answering each script
// with the reply the test set (result "0" when none) and recording every request's body; helpers to
// find placed objects and to follow the object gauge on the virtual clock.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <map>
#include <string>
#include <vector>

#include "../game/ui/popup/PopupTestSupport.h"
#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ServerManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/popup/LevelUpPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "host/ScriptedHost.h"
#include "scene/UserGame.h"
#include "src/scene/LoginFixture.h"
#include "support/SeamLog.h"
#include "test/TestServer.h"

namespace harvesttest {

struct Sent {
    std::string script;
    Json::Value body;
};

inline Json::Value parse(const std::string& text) {
    Json::Value v;
    Json::Reader().parse(text, v);
    return v;
}

class OwnShopTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        logintest::answerWithFixtures(replies);
        TestServer::getInstance()->setAnswer([this](const std::string& url, const std::string& json) {
            const std::string script = url.substr(url.rfind('/') + 1);
            sent.push_back({script, parse(json)});
            Json::Value reply = parse(R"({"result":"0"})");
            auto it = replies.find(script);
            if (it != replies.end()) reply = it->second;
            Json::StreamWriterBuilder w;
            w["indentation"] = "";
            return Json::writeString(w, reply);
        });
    }
    void TearDown() override {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        engine::TestDriver::step();
        LoginFixture::TearDown();
    }

    // A new own shop logged in from the fixtures; the requests of the login are forgotten.
    UserGame* enter() {
        engine::Scene* s = UserGame::createScene();
        engine::Director::getInstance()->replaceScene(s);
        engine::TestDriver::advance(1.0f);
        for (engine::Node* child : s->getChildren())
            if (auto* g = dynamic_cast<UserGame*>(child)) game = g;
        sent.clear();
        engine::Journal::instance().clear();
        SeamLog::getInstance()->clear();
        return game;
    }
    // The first placed object of that number on any area.
    static FixedObject* placed(int objectNo) {
        AreaManager* areas = AreaManager::getInstance();
        for (int i = 0; i < areas->getAreaCount(); ++i) {
            for (FixedObject* o : areas->getAreaByIndex(i)->getObjectList())
                if (o->getNo() == objectNo) return o;
        }
        return nullptr;
    }
    // A new object of that number placed on the area's tile.
    FixedObject* place(int areaNo, int objectNo, const engine::Vec2& tile) {
        FixedObject* o = game->createObject(objectNo, false, 0);
        Area* area = AreaManager::getInstance()->getArea(areaNo);
        if (!o || !area) return nullptr;
        area->placeObjectWithTileCoord(o, tile);
        return o;
    }
    const Sent* lastSent(const std::string& script) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->script == script) return &*it;
        return nullptr;
    }
    int sentCount(const std::string& script) const {
        int n = 0;
        for (const Sent& s : sent) n += s.script == script;
        return n;
    }
    // The body every request about one object carries.
    static Json::Value objectBody(FixedObject* o) {
        Json::Value body(Json::objectValue);
        body["user_id"] = PlayerUser::getInstance()->getID();
        body["session"] = "sess-1";
        body["area_no"] = o->getArea()->getNo();
        body["x_no"] = static_cast<int>(o->getTileCoordNet().x);
        body["y_no"] = static_cast<int>(o->getTileCoordNet().y);
        body["obj_no"] = o->getNo();
        return body;
    }
    // Lets the object's gauge reach its 3 s mark, where a stored reply is handled.
    static void pastGauge() { engine::TestDriver::advance(3.1f); }
    // And the 3 s the gauge needs to run back after a failure.
    static void pastDrain() { engine::TestDriver::advance(3.1f); }
    static long deviceTime(long serverTime) { return ServerManager::getInstance()->getTime(serverTime); }
    int levelUpPopups() const {
        int n = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            n += dynamic_cast<LevelUpPopupLayer*>(child) != nullptr;
        return n;
    }
    // Experience still needed for the next level.
    static int64_t xpToNextLevel() {
        PlayerUser* p = PlayerUser::getInstance();
        return requiredXp(p->getLevel()) - p->getXp();
    }
    static int64_t requiredXp(int level) {
        LevelData* row = DataDB::getInstance()->getLevelData(level);
        return row ? row->getRequiredXp() : 0;
    }
    static int popupsShown(int row) { return popuptest::count("popup", " row " + std::to_string(row)); }
    static int sounds(int no) {
        char name[32];
        snprintf(name, sizeof name, "effect_%03d.ogg", no);
        return popuptest::count("audio", name);
    }
    static std::vector<host::HostCall> hostCalls(const char* method) {
        std::vector<host::HostCall> out;
        for (const host::HostCall& c : host::ScriptedHost::calls())
            if (c.method == method) out.push_back(c);
        return out;
    }

    std::map<std::string, Json::Value> replies;
    std::vector<Sent> sent;
    UserGame* game = nullptr;
};

}  // namespace harvesttest
