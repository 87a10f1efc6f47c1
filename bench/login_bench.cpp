// The known player's way in against a loopback server that answers at once: terms stored, nothing
// to download, no purchases; frames stepped without pause from the login scene's creation to the
// hand-over to the game. The reference sends the same five requests as bare engine-client requests
// to the same server in the same run. Goal: the login road at most 100 ms of wall time beyond the
// bare requests ("extra_ms").
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "../tests/support/LoopbackServer.h"
#include "FrameworkReplyLine.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/FileManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "engine/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/layer/LoginLayer.h"
#include "host/ScriptedHost.h"
#include "support/TestPaths.h"

namespace {

using Clock = std::chrono::steady_clock;

// The login layer whose hand-over to the game only marks the end of the road.
class BenchLoginLayer : public LoginLayer {
public:
    static BenchLoginLayer* create() { return engine::createWithInit<BenchLoginLayer>(); }
    void goGame() override { reached = true; }
    static bool reached;
};
bool BenchLoginLayer::reached = false;

struct Road {
    LoopbackServer server;
    std::string base;
    Road() : server([this](const LoopbackServer::Request& r) { return answer(r); }) {
        base = server.url("/");
        engine::TestDriver::reset();
        engine::setLogToStdout(false);  // after the reset, which turns it on: the figures alone
        engine::TestDriver::setFrameSize(1920, 1080);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        DownFileUtils::getInstance()->init();
        const std::string texts = FileManager::getInstance()->getWritablePath() + "files/gc/db/";
        files->createDirectory(texts);
        FileManager::getInstance()->copyFile(GAME_RES_DIR + "/download/files/gc/db/GCDownDb",
                                             texts + "GCDownDb");
        host::ScriptedHost::reset();
        edition::set(edition::Korea);
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setBoolForKey("terms_left", true);
        store->setBoolForKey("terms_right", true);
        GCInfo* info = GCInfo::getInstance();
        info->setServerBasesForTest(server.url("/sys/"), server.url("/cdn/"));
        info->setUserId("u-1");
        info->setPlatformType(4);
        host::ScriptedHost::ridivLoginSucceeds("r-1");
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        engine::TestDriver::step();
    }
    LoopbackServer::Reply answer(const LoopbackServer::Request& r) {
        const std::string script = r.path.substr(r.path.rfind('/') + 1);
        std::string json = R"({"result":"0"})";
        if (script == "1_issue.php") json = R"({"result":"101"})";
        if (script == "1_update.php")
            json = R"({"result":"0","app_type":"1","game_svr":")" + base + R"(game/","img_svr":")" + base +
                   R"(img/","new_version":"1.0","new_url":"","db_version":"0"})";
        if (script == "3_notify.php") json = R"({"result":"0","notice":[]})";
        if (script == "2_search.php") json = R"({"result":"0","user_id":"u-1"})";
        if (script == "4_app_login.php")
            json = R"({"result":"0","session":"sess-1","user_type":"1","cfg_game":[]})";
        return LoopbackServer::Reply{200, benchsupport::frameworkReplyLine(json)};
    }
};

Road& road() {
    static Road r;
    return r;
}

// One known player's road; false when it did not reach the game.
bool runRoad() {
    BenchLoginLayer::reached = false;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(BenchLoginLayer::create());
    engine::Director::getInstance()->replaceScene(scene);
    // A frame is stepped only once every request out has its answer: on a loaded machine the road's
    // own time-outs, counted in frames, would otherwise run out before the loopback server answers.
    engine::HttpClient* client = engine::HttpClient::getInstance();
    for (int frame = 0; frame < 100000 && !BenchLoginLayer::reached; ++frame) {
        if (!client->waitForAnswers(30000)) return false;
        engine::TestDriver::step();
    }
    return BenchLoginLayer::reached;
}

// The five requests of the road, one after the other, as bare engine-client requests.
bool runBare() {
    Road& r = road();
    const char* const paths[5] = {"sys/1_issue.php", "sys/1_update.php", "game/3_notify.php",
                                  "game/2_search.php", "game/4_app_login.php"};
    const std::string body = GCHttpClientHelper::frameRequest(R"({"user_id":"u-1","session":""})");
    engine::HttpClient* client = engine::HttpClient::getInstance();
    int answered = 0;
    for (const char* path : paths) {
        auto* request = new engine::HttpRequest();
        request->setUrl(r.base + path);
        request->setRequestType(engine::HttpRequest::Type::POST);
        request->setRequestData(body.data(), body.size());
        request->setResponseCallback([&answered](engine::HttpClient*, engine::HttpResponse*) { ++answered; });
        client->send(request);
        request->release();
        const int before = answered;
        while (answered == before) {
            if (!client->waitForAnswers(5000)) return false;
            engine::TestDriver::step();
        }
    }
    return answered == 5;
}

// Both in turn within each repetition: "extra_ms" is the road's wall time less the bare requests'.
void BM_KnownPlayerRoadAgainstBareRequests(benchmark::State& state) {
    road();
    double roadSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point a = Clock::now();
        if (!runRoad()) state.SkipWithError("the road did not reach the game");
        const Clock::time_point b = Clock::now();
        if (!runBare()) state.SkipWithError("the bare requests failed");
        const Clock::time_point c = Clock::now();
        roadSeconds += std::chrono::duration<double>(b - a).count();
        bareSeconds += std::chrono::duration<double>(c - b).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["road_ms"] = roadSeconds / n * 1000;
    state.counters["bare_ms"] = bareSeconds / n * 1000;
    state.counters["extra_ms"] = (roadSeconds - bareSeconds) / n * 1000;
}
BENCHMARK(BM_KnownPlayerRoadAgainstBareRequests)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
