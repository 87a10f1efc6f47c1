// Fixture of the own shop's action tests: a scene logged in from the login fixtures of tests/data/login
// over the packaged sample data, the in-app test server answering each script with the reply the
// test set for it (result "0" when none) and recording every request with its body.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/LocalPushManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "host/ScriptedHost.h"
#include "network/HttpClientHelper.h"
#include "platform/MyDevice.h"
#include "scene/UserGame.h"
#include "src/scene/LoginFixture.h"
#include "test/TestServer.h"

namespace shoptest {

struct Sent {
    std::string script;
    Json::Value body;
};

class OwnShopActionTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        logintest::signIn(replies);
        logintest::answerWith([this](const std::string& script, const Json::Value& body) {
            sent.push_back({script, body});
            if (onSend) onSend(script);
            return logintest::replyFor(replies, script);
        });
    }
    void TearDown() override {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        engine::TestDriver::step();
        LoginFixture::TearDown();
    }

    // A new own shop, logged in from the fixtures.
    UserGame* enter() {
        engine::Scene* s = UserGame::createScene();
        engine::Director::getInstance()->replaceScene(s);
        engine::TestDriver::advance(1.0f);
        game = nullptr;
        for (engine::Node* child : s->getChildren()) {
            if (auto* g = dynamic_cast<UserGame*>(child)) game = g;
        }
        return game;
    }
    // The fixture's producers have finished by the login's server clock: these start a run that ends
    // `seconds` from now, with the notification the login would have scheduled for it.
    static void grow(FixedObjectMaterial* field, long seconds) {
        const long now = logintest::kNow;
        field->setProduce(2, now - 10, now + seconds, 3, "buddy-7", "Mina", now - 5, now + 100);
        ConfigManager::getInstance()->setNightMode(false);
        ConfigManager::getInstance()->setPushMaterialComplete(true);
        LocalPushManager::getInstance()->setGrowComplete(field->getLocalPushId(), now + seconds, "field");
    }
    static void cook(FixedObjectCook* station, long seconds) {
        const long now = logintest::kNow;
        station->startProduce(now - 10, now + seconds);
        ConfigManager::getInstance()->setNightMode(false);
        ConfigManager::getInstance()->setPushFoodComplete(true);
        LocalPushManager::getInstance()->setCookComplete(station->getLocalPushId(), now + seconds, "station");
    }
    static Area* area(int no) { return AreaManager::getInstance()->getArea(no); }
    // The placed object of that number on the area, the n-th in list order.
    static FixedObject* placed(Area* a, int objectNo, size_t n = 0) {
        if (!a) return nullptr;
        for (FixedObject* o : a->getObjectList()) {
            if (o->getNo() == objectNo && n-- == 0) return o;
        }
        return nullptr;
    }
    int sentCount(const std::string& script) const {
        int n = 0;
        for (const Sent& s : sent) n += s.script == script;
        return n;
    }
    // The body of the last request of that script (null when none went out).
    Json::Value lastBody(const std::string& script) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->script == script) return it->body;
        return Json::Value();
    }
    static Json::Value parse(const std::string& text) {
        Json::Value v;
        Json::Reader().parse(text, v);
        return v;
    }
    // Every request body carries the player and the session.
    static void expectPlayerAndSession(const Json::Value& body) {
        EXPECT_EQ(body["user_id"].asString(), PlayerUser::getInstance()->getID());
        EXPECT_EQ(body["session"].asString(), "sess-1");
    }
    // Popups shown of one popup-table row.
    static int popupsShown(int row) {
        const std::string tail = " row " + std::to_string(row);
        int n = 0;
        for (const std::string& line : engine::Journal::instance().lines("popup"))
            n +=
                line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
        return n;
    }
    static bool pushed(int id) { return MyDevice::getInstance()->isLocalPush(id); }
    // The end time of the last local notification scheduled under `id` (-1 when none).
    static int64_t pushTime(int id) {
        int64_t time = -1;
        for (const host::HostCall& c : host::ScriptedHost::callsTo(host::classes::kMyDevice, "setLocalPush"))
            if (c.args.size() > 2 && c.args[0].i == id) time = c.args[2].i;
        return time;
    }

    std::map<std::string, Json::Value> replies;
    std::vector<Sent> sent;
    std::function<void(const std::string&)> onSend;
    UserGame* game = nullptr;
};

}  // namespace shoptest
