// The game-login reply of a full shop: a farm and five stores with floor tiles on every cell, walls
// and fields (about 2,000 placed-object records), against one with a fifth of the records, applied
// through the own shop's reply handler; and the JSON parse of the larger reply alone. Applying is
// linear in the records: the larger should cost no more than 6 times the smaller.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <string>

#include "OwnShopBenchSetup.h"
#include "ShopReplyGen.h"
#include "base/util/DownFileUtils.h"
#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "gamecenter/GCInfo.h"
#include "network/HttpClientHelper.h"
#include "network/requests/LoginRequests.h"
#include "scene/GameLoginObjects.h"
#include "scene/UserGame.h"
#include "test/TestServer.h"

namespace {

using benchreply::reply;

void setUp() {
    // The scene's own login request fails, so only the reply given below is applied.
    benchshop::setUpOnce();
}

// A fresh own shop past its deferred setup, logged in from no reply yet.
UserGame* freshShop() {
    UserGameFlags::getInstance()->beforeLogin = true;
    engine::Scene* scene = UserGame::createScene();
    engine::Director::getInstance()->replaceScene(scene);
    engine::TestDriver::advance(1.0f);
    return dynamic_cast<UserGame*>(scene->getChildren().front());
}

size_t placedCount() {
    size_t n = 0;
    for (Area* a : AreaManager::getInstance()->getList()) n += a->getObjectList().size();
    return n;
}

void applyReply(benchmark::State& state, int every) {
    setUp();
    const Json::Value v = reply(every);
    state.counters["records"] = static_cast<double>(placedobj::recordCount(v));
    size_t placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UserGame* game = freshShop();
        GameLoginHandler* request = GameLoginHandler::create("bench", nullptr);
        request->setResponseData(v);
        state.ResumeTiming();
        game->onRecvDataGameLogin(request);
        state.PauseTiming();
        placed = placedCount();
        state.ResumeTiming();
    }
    state.counters["placed"] = static_cast<double>(placed);
}

void BM_GameLoginFull(benchmark::State& state) {
    applyReply(state, 1);
}
void BM_GameLoginFifth(benchmark::State& state) {
    applyReply(state, 5);
}
void BM_GameLoginParseFull(benchmark::State& state) {
    benchreply::timeParse(state, 1);
}

}  // namespace

BENCHMARK(BM_GameLoginFifth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameLoginFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameLoginParseFull)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
