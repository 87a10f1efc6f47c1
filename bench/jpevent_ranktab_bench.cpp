// One frame at 1920 x 1080 of the dinner event's rank tab holding 50 pages (1,000 rows, as a player
// who keeps tapping "more" builds), against the same tab holding one page (20 rows), in one run.
// Pages come from the in-app test server. The goal: the long list at most twice the one page.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <string>

#include "WindowBenchSetup.h"
#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "game/manager/JpEventManager.h"
#include "game/ui/jpevent/JpEventRankTab.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "network/HttpClientHelper.h"
#include "test/TestServer.h"

using namespace engine;

namespace {

constexpr int kPage = 20;

// A page of 20 rows from `start`, of 1,000 in all.
std::string page(int start) {
    Json::Value v(Json::objectValue);
    v["result"] = "0";
    v["rank"] = "7";
    v["nick"] = "Player One";
    v["level"] = "23";
    v["point"] = "45678";
    v["reward_type"] = "0";
    v["rank_total"] = "1000";
    v["rank_list"] = Json::Value(Json::arrayValue);
    for (int i = start; i < start + kPage; ++i) {
        Json::Value e(Json::objectValue);
        e["rank"] = std::to_string(i + 1);
        e["id"] = "user-" + std::to_string(i + 1);
        e["nick"] = "Chef " + std::to_string(i + 1);
        e["level"] = std::to_string(10 + i % 90);
        e["point"] = std::to_string(100000 - i * 10);
        v["rank_list"].append(e);
    }
    return Json::FastWriter().write(v);
}

// The tab on an empty scene with `pages` pages loaded.
JpEventTabLayerDinnerRank* tabWith(int pages) {
    Scene* scene =
        benchwindow::runEmptyScene({"ui_image/ui_jpevent.plist", "ui_image/ui_jpevent_lang.plist"});
    if (!scene) return nullptr;
    GCInfo::getInstance()->setLoginServer("http://bench.invalid/");
    GCInfo::getInstance()->setSession("bench");
    PlayerUser::getInstance()->setID("bench-player");
    HttpClientHelper::getInstance()->setTestMode(true);
    TestServer::install();
    TestServer::getInstance()->setAnswer([](const std::string&, const std::string& json) {
        Json::Value body;
        Json::Reader().parse(json, body);
        return page(body["page_no"].asInt());
    });
    JpEventManager::getInstance()->clear();
    JpEventManager::getInstance()->addJpEvent(
        JpEvent::create(2, 1700000000 - 100, 1700003600, 1700007200, false));
    JpEventTabLayerDinnerRank* tab = JpEventTabLayerDinnerRank::create(2);
    if (!tab) return nullptr;
    scene->addChild(tab);
    TestDriver::step();
    for (int p = 1; p < pages; ++p) {
        tab->rankMoreCallback(nullptr);
        TestDriver::step();
    }
    TestDriver::step();
    return tab;
}

void frame(benchmark::State& state, int pages) {
    JpEventTabLayerDinnerRank* tab = tabWith(pages);
    if (!tab || tab->getRankCount() != pages * kPage) {
        state.SkipWithError("the pages did not load");
        return;
    }
    for (auto _ : state) {
        TestDriver::step();
        benchmark::DoNotOptimize(Director::getInstance()->renderScene());
    }
    state.counters["rows"] = tab->getRankCount();
}

void BM_RankTabFrameOnePage(benchmark::State& state) {
    frame(state, 1);
}
void BM_RankTabFrameFiftyPages(benchmark::State& state) {
    frame(state, 50);
}

}  // namespace

BENCHMARK(BM_RankTabFrameOnePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankTabFrameFiftyPages)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
