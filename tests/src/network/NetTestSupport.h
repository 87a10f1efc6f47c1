// Fixture of the game-server protocol tests: fresh game state, a running scene, the loopback game
// server as the game-server base, a signed-in player and a session.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/ui/TouchBlockLayer.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpClient.h"
#include "game/manager/GMKeyBackManager.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "host/ScriptedHost.h"
#include "network/HttpClientHelper.h"
#include "network/RequestHandler.h"
#include "src/game/GameTestSupport.h"
#include "src/game/ui/popup/PopupTestSupport.h"
#include "support/GameServerBase.h"
#include "support/GameServerStub.h"

class NetTest : public ::testing::Test {
protected:
    static constexpr const char* kSession = "sess-7f3a";
    static constexpr const char* kPlayer = "player-1";
    static constexpr const char* kGcUser = "gc-user-9";

    void SetUp() override {
        host::ScriptedHost::reset();
        gametest::resetState(1700000000,
                             std::string(popuptest::kPopupSql) +
                                 "INSERT INTO t_popup VALUES (99, 0, 'No answer', 'The server is silent', "
                                 "'', 'ok', '', 2, 0, 0);");
        GMKeyBackManager::getInstance()->clearKeyBackLayers();
        engine::destroyAllSingletons();
        server = std::make_unique<GameServerStub>();
        GCInfo* gc = GCInfo::getInstance();
        gametest::nameGameServer(server->base());
        gc->setSession(kSession);
        gc->setUserId(kGcUser);
        PlayerUser::getInstance()->setID(kPlayer);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::TestDriver::step();
        engine::TestDriver::clearJournal();
    }
    void TearDown() override {
        GMKeyBackManager::getInstance()->clearKeyBackLayers();
        engine::HttpClient::getInstance()->discardUnanswered();
        engine::TestDriver::step();
        engine::destroyAllSingletons();
        server.reset();
    }

    // Lets every request in the air be answered and runs the frame that delivers the callbacks.
    void pump() {
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitForAnswers(10000))
            << "the loopback server did not answer";
        engine::TestDriver::step();
    }
    std::string url(const std::string& script) const { return server->base() + script; }
    static std::vector<std::string> logLines() { return engine::TestDriver::journal("log"); }
    static int countLog(const std::string& needle) {
        int n = 0;
        for (const auto& line : logLines())
            if (line.find(needle) != std::string::npos) ++n;
        return n;
    }
    // Message popups and toasts shown of one popup-table row.
    static int popupsShown(int row) {
        int n = 0;
        const std::string tail = " row " + std::to_string(row);
        for (const auto& line : engine::TestDriver::journal("popup"))
            if (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
                ++n;
        return n;
    }
    static int popupsShown() { return static_cast<int>(engine::TestDriver::journal("popup").size()); }
    // Touch-block layers of blocking requests on the scene (windows not counted).
    int blocksOnScene() const {
        int n = 0;
        for (auto* child : scene->getChildren()) n += typeid(*child) == typeid(TouchBlockLayer);
        return n;
    }
    static Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
        Json::Value v(Json::objectValue);
        for (const auto& m : members) v[m.first] = m.second;
        return v;
    }

    std::unique_ptr<GameServerStub> server;
    engine::Scene* scene = nullptr;
};

// Owns one reference of a Ref made with new (a stand-in object the test keeps for its length).
template <class T>
class Owned {
public:
    explicit Owned(T* p) : _p(p) {}
    ~Owned() { _p->release(); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T* get() const { return _p; }
    T* operator->() const { return _p; }

private:
    T* _p;
};

// Records the callbacks that ran, with the reply each held; `inspect` runs inside the callback
// (the request is released once its reply has been handled).
struct CallbackSpy {
    std::vector<Json::Value> replies;
    std::function<void(RequestHandler*)> inspect;
    size_t count() const { return replies.size(); }
    RequestHandler::Callback callback() {
        return [this](RequestHandler* h) {
            replies.push_back(h->getResponseData());
            if (inspect) inspect(h);
        };
    }
};
