// The game-login reply of a full shop: a farm and five stores with floor tiles on every cell, walls
// and fields (about 2,000 placed-object records), against one with a fifth of the records, applied
// through the own shop's reply handler; and the JSON parse of the larger reply alone. Applying is
// linear in the records: the larger should cost no more than 6 times the smaller.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <memory>
#include <sstream>
#include <string>

#include "OwnShopBenchSetup.h"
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

constexpr int kStores = 5;

Json::Value record(int storeNo, int x, int y, int objectNo) {
    Json::Value r(Json::objectValue);
    if (storeNo > 0) r["store_no"] = std::to_string(storeNo);
    r["x_no"] = std::to_string(x);
    r["y_no"] = std::to_string(y);
    r["obj_no"] = std::to_string(objectNo);
    r["obj_dir"] = "1";
    r["obj_time"] = "0";
    r["obj_state"] = "1";
    return r;
}

// Every `every`-th cell of a width x height map gets a record, so a fifth of the cells gives a fifth
// of the records.
Json::Value reply(int every) {
    Json::Value v(Json::objectValue);
    v["result"] = "0";
    v["user_id"] = "bench";
    v["level"] = "30";
    v["farm_info"][0]["level"] = "5";
    v["farm_info"][0]["obj_no"] = "0";
    int n = 0;
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            if (n++ % every == 0) v["farm_tile"].append(record(0, x, y, 370010100));
    for (int s = 0; s < kStores; ++s) {
        const int no = s + 2;
        Json::Value info(Json::objectValue);
        info["no"] = std::to_string(no);
        info["level"] = "5";
        info["obj_no"] = "0";
        v["store_info"].append(info);
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 16; ++y)
                if (n++ % every == 0) v["store_tile"].append(record(no, x, y, 740010100));
        for (int x = 0; x < 16; ++x)
            if (n++ % every == 0) v["store_wall"].append(record(no, x, 0, 750010100));
    }
    return v;
}

std::string text(const Json::Value& v) {
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    return Json::writeString(w, v);
}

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
    const std::string body = text(reply(1));
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (auto _ : state) {
        Json::Value out;
        std::string errors;
        reader->parse(body.data(), body.data() + body.size(), &out, &errors);
        benchmark::DoNotOptimize(out);
    }
    state.counters["bytes"] = static_cast<double>(body.size());
}

}  // namespace

BENCHMARK(BM_GameLoginFifth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameLoginFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameLoginParseFull)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
