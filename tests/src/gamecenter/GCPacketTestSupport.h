// Fixture of the framework packet tests: the tests' loopback server plays the system, game, image
// and content servers (paths of their own under one port), reads the framed requests with the shared
// own table and answers each script as the test sets it.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GCSceneTest.h"
#include "base/util/Edition.h"
#include "base/util/SecretMask.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCBase64P.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "host/ScriptedHost.h"
#include "network/HttpClientHelper.h"
#include "support/GameServerBase.h"
#include "support/LoopbackServer.h"
#include "support/SeamLog.h"

namespace gcpackettest {

inline std::string encodeOwn(const std::string& text) {
    char* out = nullptr;
    const int n = GCBase64P::base64_encode(text.data(), static_cast<int>(text.size()), &out);
    std::string e = n > 0 ? std::string(out, static_cast<size_t>(n)) : std::string();
    delete[] out;
    return e;
}

inline std::string decodeOwn(const std::string& text) {
    std::vector<unsigned char> buf(text.size() + 1);
    const int n = GCBase64P::base64_decode(text.c_str(), buf.data());
    return n < 0 ? std::string() : std::string(reinterpret_cast<char*>(buf.data()), static_cast<size_t>(n));
}

// The framework's reply line for a JSON text (any text: the tests also send broken ones).
inline std::string replyLine(const std::string& jsonText, int ret = 0) {
    const std::string e = encodeOwn(jsonText);
    return "ret=" + std::to_string(ret) + ",size=" + std::to_string(e.size()) + ",data=" + e;
}

inline Json::Value parse(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(engine::parseJson(text, &v)) << text;
    return v;
}

// One request as the server read it.
struct Seen {
    std::string method, path, raw;
    bool framed = false;
    Json::Value body;  // the decoded JSON of a framed request, or the upload's JSON
};

}  // namespace gcpackettest

class GCPacketTest : public GCSceneTest {
protected:
    using Reply = LoopbackServer::Reply;

    void SetUp() override {
        host::ScriptedHost::reset();
        GCSceneTest::SetUp();
        edition::set(edition::Korea);
        host::ScriptedHost::deviceText("getUUID", "uuid-9");
        host::ScriptedHost::deviceText("getDeviceId", "dev-7");
        server =
            std::make_unique<LoopbackServer>([this](const LoopbackServer::Request& r) { return answer(r); });
        pointInfoAtServer();
        GCHttpClientHelper::setTimeouts(1000, 1000);
        SeamLog::getInstance()->clear();
    }
    void TearDown() override {
        GCHttpClientHelper::resetTimeouts();
        server.reset();
        GCSceneTest::TearDown();
    }

    // The session store's servers are the loopback server's paths; the session is "u-1" / "s-1".
    void pointInfoAtServer() {
        GCInfo* info = GCInfo::getInstance();
        info->setServerBasesForTest(server->url("/sys/"), server->url("/cdn/"));
        gametest::nameGameServer(server->url("/game/"));
        info->setImageServer(server->url("/img/"));
        info->setUserId("u-1");
        info->setSession("s-1");
        info->setPlatformId("pid-3");
        info->setPlatformType(1);
    }

    // The reply of a script (its file name), until set again.
    void answerWith(const std::string& script, const Reply& reply) {
        std::lock_guard<std::mutex> lock(mutex);
        replies[script] = reply;
    }
    void answerJson(const std::string& script, const std::string& jsonText) {
        answerWith(script, Reply{200, gcpackettest::replyLine(jsonText)});
    }

    std::vector<gcpackettest::Seen> seen() {
        std::lock_guard<std::mutex> lock(mutex);
        return requests;
    }
    // The requests the server read for one script, in order.
    std::vector<gcpackettest::Seen> sent(const std::string& script) {
        std::vector<gcpackettest::Seen> out;
        for (const auto& s : seen())
            if (s.path.substr(s.path.rfind('/') + 1) == script) out.push_back(s);
        return out;
    }
    gcpackettest::Seen last() {
        std::lock_guard<std::mutex> lock(mutex);
        return requests.empty() ? gcpackettest::Seen() : requests.back();
    }

    // Waits for every exchange out and runs the frame that delivers the replies.
    void deliver() {
        ASSERT_TRUE(engine::HttpClient::getInstance()->waitForAnswers(15000));
        engine::TestDriver::step();
    }

    // A screen of class T in the running scene.
    template <class T>
    T* shown(T* node) {
        scene->addChild(node);
        return node;
    }

    // The popups of the running scene with this text.
    bool popupShows(const std::string& text) { return gctest::hasLabel(scene, text); }
    bool seamCalled(const std::string& call) { return SeamLog::getInstance()->count(call) > 0; }
    bool logged(const std::string& needle) { return engine::Journal::instance().contains("log", needle); }
    bool loadingShown() { return scene->getChildByTag(10000000) != nullptr; }

    std::unique_ptr<LoopbackServer> server;

private:
    Reply answer(const LoopbackServer::Request& r) {
        gcpackettest::Seen s;
        s.method = r.method;
        s.path = r.path;
        s.raw = r.body;
        const size_t d = r.body.find("&data=");
        if (r.body.rfind("tag=1&size=", 0) == 0 && d != std::string::npos) {
            s.framed = engine::parseJson(gcpackettest::decodeOwn(r.body.substr(d + 6)), &s.body);
        } else if (r.body.rfind("photo=", 0) == 0) {
            engine::parseJson(r.body.substr(6), &s.body);
        }
        const std::string script = r.path.substr(r.path.rfind('/') + 1);
        std::lock_guard<std::mutex> lock(mutex);
        requests.push_back(s);
        auto it = replies.find(script);
        if (it != replies.end()) return it->second;
        return Reply{200, gcpackettest::replyLine(R"({"result":"0"})")};
    }

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<gcpackettest::Seen> requests;
};
