// A framework list reply of about 430 KB of JSON (10,000 short friend rows), framed and encoded,
// read by the framework transport (its receive line included, standard output silenced) and taken
// through the whole intake (parse, route by request type with no screen waiting, award check),
// against a raw jsoncpp parse of the same JSON text. Goal: each at most 3 times the raw parse. Last,
// the same reply to the friends screen that asked for it, for its figure only.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "FrameworkReplyLine.h"
#include "base/util/FileManager.h"
#include "base/util/SecretMask.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Singleton.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/FriendsManagerLayer.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "support/TestPaths.h"

namespace {

std::string replyJson() {
    Json::Value reply;
    reply["result"] = "0";
    reply["today_count"] = "3";
    Json::Value& list = reply["buddy_list"];
    for (int i = 0; i < 10000; ++i) {
        Json::Value row;
        row["id"] = std::to_string(100000 + i);
        row["nick"] = "n" + std::to_string(i);
        row["level"] = std::to_string(i % 99 + 1);
        list.append(row);
    }
    return jsonwire::compact(reply);
}

struct Fixture {
    std::string json = replyJson();
    std::string body = benchsupport::frameworkReplyLine(json);
};

const Fixture& fixture() {
    static const Fixture f;
    return f;
}

// A response holding the fixture's body, as the client hands it over.
struct Answer {
    Answer() : request(new engine::HttpRequest()), response(request) {
        request->setUrl("http://127.0.0.1/1_friend_list.php");
        response.setSucceed(true);
        response.setResponseCode(200);
        const std::string& body = fixture().body;
        response.setResponseData(std::vector<char>(body.begin(), body.end()));
    }
    ~Answer() { request->release(); }
    engine::HttpRequest* request;
    engine::HttpResponse response;
};

void BM_RawJsoncppParse(benchmark::State& state) {
    const std::string& json = fixture().json;
    for (auto _ : state) {
        Json::Value v;
        Json::Reader reader;
        benchmark::DoNotOptimize(reader.parse(json, v));
    }
    state.counters["json_bytes"] = static_cast<double>(json.size());
}
BENCHMARK(BM_RawJsoncppParse)->Unit(benchmark::kMillisecond);

void BM_GCParseData(benchmark::State& state) {
    engine::setLogToStdout(false);
    Answer answer;
    bool ok = false;
    Json::ArrayIndex rows = 0;
    for (auto _ : state) {
        int code = -1;
        Json::Value reply;
        ok = GCHttpClientHelper::parseData(&answer.response, code, reply);
        rows = reply["buddy_list"].size();
        benchmark::DoNotOptimize(reply);
        state.PauseTiming();
        engine::Journal::instance().clear();  // the receive line of each run
        state.ResumeTiming();
    }
    state.counters["ok"] = ok ? 1 : 0;
    state.counters["rows_kept"] = static_cast<double>(rows);
    state.counters["body_bytes"] = static_cast<double>(fixture().body.size());
    engine::setLogToStdout(true);
}
BENCHMARK(BM_GCParseData)->Unit(benchmark::kMillisecond);

// The friends list reply of a screen that has gone: parsed, routed to no screen, awards checked.
void BM_GCReplyIntakeNoScreen(benchmark::State& state) {
    engine::TestDriver::reset();
    engine::setLogToStdout(false);
    Answer answer;
    GCPacketUtil::Packet packet;
    packet.requestType = 29;
    packet.url = answer.request->getUrl();
    GCPacketUtil* util = GCPacketUtil::getInstance();
    for (auto _ : state) {
        util->responseData(packet, nullptr, &answer.response);
        state.PauseTiming();
        engine::Journal::instance().clear();
        state.ResumeTiming();
    }
    engine::TestDriver::reset();
    engine::setLogToStdout(true);
}
BENCHMARK(BM_GCReplyIntakeNoScreen)->Unit(benchmark::kMillisecond);

// The same reply to the friends screen that asked for it: one card per row it keeps. Not held to the
// goal (building cards is the screen's own cost); it shows what the row bound leaves to build.
void BM_GCReplyToFriendsScreen(benchmark::State& state) {
    engine::TestDriver::reset();
    engine::setLogToStdout(false);
    engine::FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
    const std::string texts = FileManager::getInstance()->getWritablePath() + "files/gc/db/";
    engine::FileUtils::getInstance()->createDirectory(texts);
    FileManager::getInstance()->copyFile(GAME_RES_DIR + "/download/files/gc/db/GCDownDb", texts + "GCDownDb");
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::TestDriver::step();
    Answer answer;
    GCPacketUtil* util = GCPacketUtil::getInstance();
    int listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FriendsManagerLayer* screen = FriendsManagerLayer::create();
        scene->addChild(screen);
        GCPacketUtil::Packet packet;
        packet.requestType = 29;
        packet.url = answer.request->getUrl();
        packet.setTarget(screen);
        state.ResumeTiming();
        util->responseData(packet, nullptr, &answer.response);
        state.PauseTiming();
        listed = screen->getListedFriends();
        packet.setTarget(nullptr);
        screen->removeFromParent();
        engine::AutoreleasePool::instance().clear();
        engine::Journal::instance().clear();
        state.ResumeTiming();
    }
    state.counters["cards"] = listed;
    GCKeyBackManager::getInstance()->clearKeyBackLayers();
    engine::TestDriver::reset();
    engine::destroyAllSingletons();
    engine::AutoreleasePool::instance().clear();
    engine::setLogToStdout(true);
}
BENCHMARK(BM_GCReplyToFriendsScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
