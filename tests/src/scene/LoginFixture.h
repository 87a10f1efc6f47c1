// The login reply fixtures of tests/data/login over the packaged sample data, with the clock fixed at
// the fixtures' time.
#pragma once

#include <json/json.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/Random.h"
#include "gamecenter/GCInfo.h"
#include "network/HttpClientHelper.h"
#include "src/base/ui/UiFixture.h"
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

// Signs a session in and has the in-app test server answer each script with its entry in
// `replies` (result "0" when none), the fixture replies of both logins set first; `onSend` sees each
// script before it is answered.
inline void answerWithFixtures(std::map<std::string, Json::Value>& replies,
                               std::function<void(const std::string&)> onSend = {},
                               std::function<void(const std::string&, const std::string&)> onBody = {}) {
    GCInfo::getInstance()->setSession("sess-1");
    GCInfo::getInstance()->setUserId("gc-user-9");
    HttpClientHelper::getInstance()->setTestMode(true);
    replies["4_before_login.php"] = readReply("before_login.json");
    replies["4_game_login.php"] = readReply("game_login.json");
    TestServer::getInstance()->setAnswer(
        [&replies, onSend, onBody](const std::string& url, const std::string& body) {
            const std::string script = url.substr(url.rfind('/') + 1);
            if (onSend) onSend(script);
            if (onBody) onBody(script, body);
            auto it = replies.find(script);
            if (it == replies.end()) return std::string("{\"result\":\"0\"}");
            Json::StreamWriterBuilder w;
            w["indentation"] = "";
            return Json::writeString(w, it->second);
        });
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
