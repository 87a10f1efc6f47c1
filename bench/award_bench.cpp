// The award window with a list reply of 400 awards: applying the reply (every row built, sorted and
// shown) against one filter change on the built window, which only re-fills the list with the
// containers it has. Both are timed in the same iteration; the goal is a filter change at most a
// tenth of the reply.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <chrono>
#include <string>

#include "WindowBenchSetup.h"
#include "base/util/DownFileUtils.h"
#include "db/DataDB.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "game/manager/AwardFilterManager.h"
#include "game/ui/award/AwardLayer.h"
#include "network/requests/MissionRequests.h"

using namespace engine;

namespace {

constexpr int kAwards = 400;

Scene* setUpOnce() {
    static Scene* scene = nullptr;
    if (scene) return scene;
    scene = benchwindow::runEmptyScene(
        {"ui_image/ui_main.plist", "ui_image/ui_popup.plist", "ui_image/ui_share.plist"});
    return scene;
}

// 400 entries over the sample's awards in every step and look.
Json::Value listReply() {
    const int steps[][3] = {{1, 3, 10}, {2, 3, 50}, {3, 2, 100000}, {11, 4, 100}, {14, 5, 10}};
    Json::Value reply;
    reply["result"] = "0";
    for (int i = 0; i < kAwards; ++i) {
        const int* a = steps[i % 5];
        const int step = 1 + (i / 5) % a[1];
        Json::Value e;
        e["no"] = std::to_string(a[0]);
        e["level"] = std::to_string(step);
        e["state"] = i % 7 == 0 ? "3" : "1";
        e["count"] = std::to_string(i % 2 ? a[2] * 100 : 0);
        reply["award_list"].append(e);
    }
    return reply;
}

using Steady = std::chrono::steady_clock;
double secondsSince(Steady::time_point start) {
    return std::chrono::duration<double>(Steady::now() - start).count();
}

void BM_AwardListReplyAndFilterChange(benchmark::State& state) {
    Scene* scene = setUpOnce();
    const Json::Value reply = listReply();
    double apply = 0, filter = 0;
    size_t rows = 0;
    for (auto _ : state) {
        AwardFilterManager::getInstance()->set(false, false, false, false);
        AwardLayer* window = AwardLayer::create();
        AwardHandler* handler = AwardHandler::create([](RequestHandler*) {});
        if (!window || !handler) {
            state.SkipWithError("no award window");
            return;
        }
        window->retain();
        handler->retain();
        handler->setResponseData(reply);

        auto start = Steady::now();
        window->onRecvDataAward(handler);
        apply += secondsSince(start);

        start = Steady::now();
        AwardFilterManager::getInstance()->set(true, false, true, false);
        filter += secondsSince(start);

        rows = window->getRows().size();
        handler->release();
        window->release();
        TestDriver::step();
    }
    (void)scene;
    const double n = static_cast<double>(state.iterations());
    state.counters["reply_ms"] = apply / n * 1e3;
    state.counters["filter_ms"] = filter / n * 1e3;
    state.counters["ratio"] = apply > 0 ? filter / apply : 0;
    state.counters["rows"] = static_cast<double>(rows);
    if (rows < kAwards) state.SkipWithError("fewer rows than awards in the reply");
}
BENCHMARK(BM_AwardListReplyAndFilterChange)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
