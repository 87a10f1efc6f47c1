// Fixture of the chat and join-request tests: the loopback server answers each script from the
// replies in tests/data/franchise/chat.json (or by a rule over the decoded request body), keeps the
// decoded bodies in arrival order, and can hold its answers until the test lets them go, so that a
// reply arrives after a later request was sent.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "base/util/Edition.h"
#include "engine/Json.h"
#include "engine/TestDriver.h"
#include "src/gamecenter/GCPacketTestSupport.h"
#include "support/TestPaths.h"

namespace franchisechattest {

// One reply of the fixture file as JSON text.
inline std::string fixture(const std::string& key) {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/franchise/chat.json");
    std::stringstream all;
    all << in.rdbuf();
    Json::Value root;
    EXPECT_TRUE(engine::parseJson(all.str(), &root)) << "chat.json";
    EXPECT_TRUE(root.isMember(key)) << key;
    return jsonwire::compact(root[key]);
}

inline Json::Value fixtureValue(const std::string& key) {
    return gcpackettest::parse(fixture(key));
}

}  // namespace franchisechattest

class FranChiseChatTest : public GCPacketTest {
protected:
    // The reply text for a decoded request body.
    using Rule = std::function<std::string(const Json::Value& body)>;

    void SetUp() override {
        GCPacketTest::SetUp();
        engine::TestDriver::setFrameSize(1920, 1080);
        // A held answer must not time out on a busy machine.
        GCHttpClientHelper::setTimeouts(10000, 10000);
        server =
            std::make_unique<LoopbackServer>([this](const LoopbackServer::Request& r) { return reply(r); });
        pointInfoAtServer();
    }
    void TearDown() override {
        release();
        edition::set(edition::Korea);
        GCPacketTest::TearDown();
    }

    void answer(const std::string& script, const std::string& key) {
        const std::string text = franchisechattest::fixture(key);
        answerBy(script, [text](const Json::Value&) { return text; });
    }
    void answerText(const std::string& script, const std::string& text) {
        answerBy(script, [text](const Json::Value&) { return text; });
    }
    void answerBy(const std::string& script, const Rule& rule) {
        std::lock_guard<std::mutex> lock(mutex);
        rules[script] = rule;
    }
    // Requests arriving from now on wait for release() (at most 5 s of wall time).
    void hold() {
        std::lock_guard<std::mutex> lock(mutex);
        held = true;
    }
    void release() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            held = false;
        }
        changed.notify_all();
    }
    // The decoded bodies the server read for one script, in arrival order.
    std::vector<Json::Value> bodies(const std::string& script) {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Json::Value> out;
        for (const auto& r : arrived)
            if (r.first == script) out.push_back(r.second);
        return out;
    }
    // Waits until `count` requests of the script have reached the server.
    bool waitForRequests(const std::string& script, size_t count) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] {
            size_t n = 0;
            for (const auto& r : arrived) n += r.first == script;
            return n >= count;
        });
    }
    // Steps the virtual clock by whole half seconds.
    static void advance(float seconds) { engine::TestDriver::advance(seconds, 0.5f); }

private:
    LoopbackServer::Reply reply(const LoopbackServer::Request& r) {
        Json::Value body;
        const size_t d = r.body.find("&data=");
        if (d != std::string::npos) engine::parseJson(gcpackettest::decodeOwn(r.body.substr(d + 6)), &body);
        const std::string script = r.path.substr(r.path.rfind('/') + 1);
        std::unique_lock<std::mutex> lock(mutex);
        arrived.emplace_back(script, body);
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(5), [this] { return !held; });
        auto it = rules.find(script);
        const std::string text = it != rules.end() ? it->second(body) : std::string(R"({"result":"0"})");
        return LoopbackServer::Reply{200, gcpackettest::replyLine(text)};
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    std::map<std::string, Rule> rules;
    std::vector<std::pair<std::string, Json::Value>> arrived;
};
