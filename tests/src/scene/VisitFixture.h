// The visit scenes entered through the scene manager over the packaged sample data, with the
// visit replies of tests/data/visit answered by the in-app test server (inside the send), each
// request recorded with its body and the loading progress at its send; or by the game server on
// loopback, whose replies come after the send.
#pragma once

#include <json/json.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/SceneManager.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpClient.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/BuddyInfo.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/GameManager.h"
#include "game/object/FixedObject.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "host/ScriptedHost.h"
#include "network/HttpClientHelper.h"
#include "scene/BuddyGame.h"
#include "scene/PromoGame.h"
#include "src/scene/LoginFixture.h"
#include "src/support/TestDataJson.h"
#include "support/GameServerBase.h"
#include "support/GameServerStub.h"
#include "test/TestServer.h"

namespace visittest {

// The touch reward is the demo server's, shared with the play.
inline Json::Value readVisit(const std::string& name) {
    if (name == "touch_ok.json") return testsupport::readDemoGameReply("19_farm_touch.php");
    return testsupport::readDataJson("visit/" + name);
}

// The buddies of tests/data/visit/buddy_list.json.
inline void holdBuddies() {
    std::vector<BuddyInfo*> list;
    const Json::Value reply = readVisit("buddy_list.json");
    for (const Json::Value& e : reply["buddy_list"])
        list.push_back(BuddyInfo::create(e["id"].asString(), e["nick"].asString(),
                                         std::stoi(e["type"].asString()), std::stoi(e["relation"].asString()),
                                         std::stoi(e["level"].asString()),
                                         e.get("help", "0").asString() == "1",
                                         e.get("alba", "0").asString() == "1", false, "", 0, 0, 0, true));
    BuddyManager::getInstance()->setBuddyList(list);
}

inline engine::Node* findNamed(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

// Visible on screen: it and all its parents.
inline bool shown(engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

inline std::vector<FixedObject*> objectsOf(Area* area, int objectNo) {
    std::vector<FixedObject*> out;
    if (!area) return out;
    for (FixedObject* o : area->getObjectList())
        if (o->getNo() == objectNo) out.push_back(o);
    return out;
}

inline std::vector<int> progress() {
    std::vector<int> out;
    for (const auto& call : host::ScriptedHost::calls())
        if (call.method == "setProgressBarPercentage" && !call.args.empty())
            out.push_back(static_cast<int>(call.args[0].i));
    return out;
}

inline int hostCalls(const std::string& method) {
    int n = 0;
    for (const auto& call : host::ScriptedHost::calls()) n += call.method == method;
    return n;
}

}  // namespace visittest

class VisitFixture : public LoginFixture {
protected:
    struct Sent {
        std::string script;
        Json::Value body;
        int progress;  // the last loading progress when it was sent
    };

    void SetUp() override {
        LoginFixture::SetUp();
        logintest::signIn(replies);
        PlayerUser::getInstance()->setID("me");
        PlayerUser::getInstance()->setNickName("Myself");
        replies["7_buddy_visit.php"] = visittest::readVisit("buddy_visit.json");
        replies["19_buddy_visit.php"] = visittest::readVisit("promo_visit.json");
        replies["7_buddy_list.php"] = visittest::readVisit("buddy_list.json");
        TestServer::getInstance()->setAnswer([this](const std::string& url, const std::string& json) {
            const std::string script = url.substr(url.rfind('/') + 1);
            Json::Value body;
            Json::Reader().parse(json, body);
            const std::vector<int> p = visittest::progress();
            sent.push_back({script, body, p.empty() ? -1 : p.back()});
            Json::Value reply = logintest::replyFor(replies, script);
            if (script == "4_factory_info.php" && !replies.count(script)) reply["area_no"] = body["area_no"];
            Json::StreamWriterBuilder w;
            w["indentation"] = "";
            return Json::writeString(w, reply);
        });
        visittest::holdBuddies();
    }
    void TearDown() override {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        engine::TestDriver::step();
        LoginFixture::TearDown();
    }

    // The visit of `id` through the scene manager, stepped until its reply has been applied (or 3 s).
    template <class Game = VisitGame>
    Game* visit(const std::string& id) {
        SceneManager::getInstance()->goBuddyGame(id);
        for (int i = 0; i < 30; ++i) {
            engine::TestDriver::advance(0.1f);
            auto* g = dynamic_cast<VisitGame*>(GameManager::getInstance()->getCurrentGame());
            if (g && g->isLogined()) break;
        }
        return dynamic_cast<Game*>(GameManager::getInstance()->getCurrentGame());
    }
    BuddyGame* buddy() { return visit<BuddyGame>("buddy_1"); }
    PromoGame* promo() { return visit<PromoGame>("promo_8"); }

    int sentCount(const std::string& script) const {
        int n = 0;
        for (const Sent& s : sent) n += s.script == script;
        return n;
    }
    std::vector<Sent> sentOf(const std::string& script) const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.script == script) out.push_back(s);
        return out;
    }
    static Area* area(int no) { return AreaManager::getInstance()->getArea(no); }

    // From here on the game server is `server` on loopback, answering from the replies set so far
    // (factory info echoing its area) on its own thread, after the send.
    void overLoopback(GameServerStub& server) {
        const std::map<std::string, Json::Value> fixed = replies;
        server.setAnswer([fixed](const std::string& script, const Json::Value& body) {
            Json::Value reply = logintest::replyFor(fixed, script);
            if (script == "4_factory_info.php" && !fixed.count(script)) reply["area_no"] = body["area_no"];
            return reply;
        });
        gametest::nameGameServer(server.base());
        HttpClientHelper::getInstance()->setTestMode(false);
    }
    // The loopback answers sent so far reach the game thread and their callbacks run.
    static void settle() {
        EXPECT_TRUE(engine::HttpClient::getInstance()->waitForAnswers(10000));
        engine::TestDriver::step();
    }
    // The visit of `id` over loopback: the pre-loading layer, the send, the reply and what its
    // handler sends in turn.
    template <class Game = VisitGame>
    Game* visitOverLoopback(const std::string& id) {
        SceneManager::getInstance()->goBuddyGame(id);
        engine::TestDriver::advance(0.6f);
        engine::TestDriver::step();
        engine::TestDriver::advance(0.6f);
        for (int i = 0; i < 3; ++i) {
            settle();
            engine::TestDriver::advance(0.1f);
        }
        return dynamic_cast<Game*>(GameManager::getInstance()->getCurrentGame());
    }
    static int receivedCount(const GameServerStub& server, const std::string& script) {
        int n = 0;
        for (const auto& r : server.received())
            n += r.path.size() >= script.size() &&
                 r.path.compare(r.path.size() - script.size(), script.size(), script) == 0;
        return n;
    }
    static int popupsShown(int row) {
        return logintest::countJournal("popup", " row " + std::to_string(row));
    }

    std::map<std::string, Json::Value> replies;
    std::vector<Sent> sent;
};
