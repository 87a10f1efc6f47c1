// The own shop with the buddy panel open: one frame (step and draw) on 1,000 buddies against the
// same on 14 (the grid lays out and draws only the rows in sight, so the larger list should cost at
// most 1.3 times the smaller), and the time to apply a buddy list refresh that adds 300 buddies to a
// built panel (each addition runs the list update as the buddy observers fire).
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "OwnShopBenchSetup.h"
#include "base/util/DownFileUtils.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"
#include "game/manager/BuddyManager.h"
#include "game/ui/buddy/BuddyMenuBar.h"
#include "network/HttpClientHelper.h"
#include "network/requests/SocialRequests.h"
#include "scene/UserGame.h"
#include "test/TestServer.h"

namespace {

void setUp() {
    // The scene's own requests fail: the shop stays as the bench builds it.
    benchshop::setUpOnce();
}

// n buddies of mixed relations, visits and closeness.
void setBuddies(int n) {
    std::vector<BuddyInfo*> list;
    for (int i = 0; i < n; ++i)
        list.push_back(BuddyInfo::create("b" + std::to_string(i), "nick" + std::to_string(i), 0, i % 4,
                                         1 + i % 90, i % 3 == 0, i % 5 == 0, false, "", (i * 37) % 101,
                                         1690000000 + i, 0, i % 2 == 0));
    BuddyManager::getInstance()->setBuddyList(list);
}

// The own shop past its deferred setup with the panel open on n buddies.
BuddyMenuBar* openPanel(int n) {
    UserGameFlags::getInstance()->beforeLogin = true;
    engine::Scene* scene = UserGame::createScene();
    engine::Director::getInstance()->replaceScene(scene);
    engine::TestDriver::advance(1.0f);
    auto* game = dynamic_cast<UserGame*>(scene->getChildren().front());
    BuddyMenuBar* bar = game ? game->getBuddyMenuBar() : nullptr;
    if (!bar) return nullptr;
    setBuddies(n);
    bar->expandSub();
    engine::TestDriver::advance(0.5f);
    return bar;
}

void frames(benchmark::State& state, int n) {
    setUp();
    BuddyMenuBar* bar = openPanel(n);
    if (!bar) {
        state.SkipWithError("no buddy panel in the own shop");
        return;
    }
    // A step alone draws nothing: each frame is stepped and then drawn, as the render benchmarks do.
    engine::Color4B probe;
    for (auto _ : state) {
        engine::TestDriver::step();
        std::unique_ptr<engine::Renderer> frame(engine::Director::getInstance()->renderScene());
        probe = frame->pixelAtPoint(engine::Vec2(960, 540));
        benchmark::DoNotOptimize(probe);
    }
    if (probe.a != 255) state.SkipWithError("nothing drawn at the window centre");
    state.counters["cards"] = static_cast<double>(bar->getListLayer()->getShownCards().size());
}

void BM_BuddyPanelFrame14(benchmark::State& state) {
    frames(state, 14);
}
void BM_BuddyPanelFrame1000(benchmark::State& state) {
    frames(state, 1000);
}

Json::Value refreshReply(int added) {
    Json::Value v(Json::objectValue);
    v["result"] = "0";
    v["promotion"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < added; ++i) {
        Json::Value e(Json::objectValue);
        e["id"] = "new" + std::to_string(i);
        e["nick"] = "new" + std::to_string(i);
        e["type"] = "0";
        e["level"] = std::to_string(1 + i % 50);
        e["relation"] = std::to_string(i % 4);
        e["point"] = std::to_string(i % 70);
        e["login_time"] = std::to_string(1690000000 + i);
        e["visit"] = std::to_string(i % 2);
        e["help"] = "0";
        e["alba"] = "0";
        e["minigame"] = "0";
        e["photo_time"] = "0";
        v["buddy_list"].append(e);
    }
    return v;
}

void BM_BuddyRefreshAdding300(benchmark::State& state) {
    setUp();
    BuddyMenuBar* bar = openPanel(14);
    if (!bar) {
        state.SkipWithError("no buddy panel in the own shop");
        return;
    }
    const Json::Value reply = refreshReply(300);
    for (auto _ : state) {
        state.PauseTiming();
        setBuddies(14);
        RequestHandler* request = BuddyListHandler::create(nullptr);
        request->setResponseData(reply);
        state.ResumeTiming();
        bar->getListLayer()->onRecvDataRefreshBuddy(request);
    }
    state.counters["cards"] = static_cast<double>(bar->getListLayer()->getShownCards().size());
}

}  // namespace

BENCHMARK(BM_BuddyPanelFrame14)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuddyPanelFrame1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuddyRefreshAdding300)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
