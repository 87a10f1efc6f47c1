// The buddy visit reply of a full shop (a farm and five stores filled to their maps, about 2,000
// placed-object records) against one with a fifth of the records, applied through the buddy
// scene's reply handler; and the JSON parse of the larger reply alone. Building is linear in the
// records: the larger should cost no more than 6 times the smaller.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <string>

#include "OwnShopBenchSetup.h"
#include "ShopReplyGen.h"
#include "engine/Director.h"
#include "engine/TestDriver.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "network/requests/SocialRequests.h"
#include "scene/BuddyGame.h"
#include "scene/GameLoginObjects.h"

namespace {

// A fresh buddy scene past its set-up; its own visit request failed, so nothing is built yet.
BuddyGame* freshVisit() {
    engine::Scene* scene = BuddyGame::createScene("bench");
    engine::Director::getInstance()->replaceScene(scene);
    engine::TestDriver::advance(1.0f);
    return dynamic_cast<BuddyGame*>(scene->getChildren().front());
}

size_t placedCount() {
    size_t n = 0;
    for (Area* a : AreaManager::getInstance()->getList()) n += a->getObjectList().size();
    return n;
}

void applyReply(benchmark::State& state, int every) {
    benchshop::setUpOnce();
    const Json::Value v = benchreply::reply(every);
    state.counters["records"] = static_cast<double>(placedobj::recordCount(v));
    size_t placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BuddyGame* game = freshVisit();
        BuddyVisitHandler* request = BuddyVisitHandler::create("bench", nullptr);
        request->setResponseData(v);
        state.ResumeTiming();
        game->onRecvDataVisitBuddy(request);
        state.PauseTiming();
        placed = placedCount();
        state.ResumeTiming();
    }
    state.counters["placed"] = static_cast<double>(placed);
    // Without the packaged tree the reply builds nothing and only the failure road is measured.
    if (placed == 0) state.SkipWithError("the reply placed nothing");
}

void BM_VisitBuddyFull(benchmark::State& state) {
    applyReply(state, 1);
}
void BM_VisitBuddyFifth(benchmark::State& state) {
    applyReply(state, 5);
}
void BM_VisitParseFull(benchmark::State& state) {
    benchreply::timeParse(state, 1);
}

}  // namespace

BENCHMARK(BM_VisitBuddyFifth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisitBuddyFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisitParseFull)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
