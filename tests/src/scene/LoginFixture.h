// The login reply fixtures of tests/data/login over the packaged sample data, with the clock fixed at
// the fixtures' time.
#pragma once

#include <json/json.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "app/SceneManager.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "game/manager/GameManager.h"
#include "game/ui/popup/FranRewardPopupLayer.h"
#include "game/ui/popup/TimeOverListPopupLayer.h"
#include "gamecenter/GCInfo.h"
#include "network/HttpClientHelper.h"
#include "scene/UserGame.h"
#include "src/base/ui/UiFixture.h"
#include "support/TestPaths.h"
#include "test/TestServer.h"

namespace logintest {

constexpr long kNow = 1700000000;

inline Json::Value readReply(const std::string& name) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/login/" + name);
    std::stringstream text;
    text << in.rdbuf();
    Json::Value v;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream stream(text.str());
    EXPECT_TRUE(Json::parseFromStream(builder, stream, &v, &errors)) << name << ": " << errors;
    return v;
}

inline int countJournal(const std::string& channel, const std::string& needle) {
    int n = 0;
    for (const std::string& line : engine::Journal::instance().lines(channel))
        n += line.find(needle) != std::string::npos;
    return n;
}

// Signs the fixtures' session in, puts the transport in test mode and sets the fixture replies of
// both logins in `replies` (the game login from `gameLogin`).
inline void signIn(std::map<std::string, Json::Value>& replies,
                   const std::string& gameLogin = "game_login.json") {
    GCInfo::getInstance()->setSession("sess-1");
    GCInfo::getInstance()->setUserId("gc-user-9");
    HttpClientHelper::getInstance()->setTestMode(true);
    TestServer::install();
    replies["4_before_login.php"] = readReply("before_login.json");
    replies["4_game_login.php"] = readReply(gameLogin);
}

// Has the in-app test server answer each script, given its parsed body, with what `answer` gives.
using Answer = std::function<Json::Value(const std::string& script, const Json::Value& body)>;
inline void answerWith(const Answer& answer) {
    TestServer::getInstance()->setAnswer([answer](const std::string& url, const std::string& json) {
        const std::string script = url.substr(url.rfind('/') + 1);
        Json::Value body;
        Json::Reader().parse(json, body);
        Json::StreamWriterBuilder w;
        w["indentation"] = "";
        return Json::writeString(w, answer(script, body));
    });
}

// The entry of `replies` for a script, result "0" when none.
inline Json::Value replyFor(const std::map<std::string, Json::Value>& replies, const std::string& script) {
    auto it = replies.find(script);
    if (it != replies.end()) return it->second;
    Json::Value ok(Json::objectValue);
    ok["result"] = "0";
    return ok;
}

// Signs a session in and has the in-app test server answer each script with its entry in
// `replies` (result "0" when none), the fixture replies of both logins set first; `onSend` sees each
// script before it is answered, `onBody` its body text.
inline void answerWithFixtures(std::map<std::string, Json::Value>& replies,
                               std::function<void(const std::string&)> onSend = {},
                               std::function<void(const std::string&, const std::string&)> onBody = {}) {
    signIn(replies);
    TestServer::getInstance()->setAnswer(
        [&replies, onSend, onBody](const std::string& url, const std::string& body) {
            const std::string script = url.substr(url.rfind('/') + 1);
            if (onSend) onSend(script);
            if (onBody) onBody(script, body);
            Json::StreamWriterBuilder w;
            w["indentation"] = "";
            return Json::writeString(w, replyFor(replies, script));
        });
}

// The own shop through the scene manager, stepped until the login reply has built it and the
// entering zoom has ended; null when it never came.
inline UserGame* comeUpOwnShop() {
    SceneManager::getInstance()->goUserGame();
    UserGame* game = nullptr;
    for (int i = 0; i < 40 && !game; ++i) {
        engine::TestDriver::advance(0.1f);
        game = dynamic_cast<UserGame*>(GameManager::getInstance()->getCurrentGame());
    }
    engine::TestDriver::advance(3.0f);
    // The login lists the fixture's expired units and its franchise reward over the shop; closed
    // so the shop shows.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    const engine::Vector<engine::Node*> children =
        running ? running->getChildren() : engine::Vector<engine::Node*>();
    for (engine::Node* child : children)
        if (dynamic_cast<TimeOverListPopupLayer*>(child) || dynamic_cast<FranRewardPopupLayer*>(child))
            child->removeFromParent();
    return game;
}

}  // namespace logintest

class LoginFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Clock::setFixed(logintest::kNow);
        engine::Journal::instance().clear();
    }
};
