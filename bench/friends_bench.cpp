// The friends screen filling a reply of 60 friends on a 1920-wide screen, every picture from the
// picture cache: as the first page, and as the tenth (540 friends already listed). The first page is
// the reference: the tenth should cost at most 1.5 times as much, and the first stay within the
// 16.7 ms of one 60 fps frame.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <string>

#include "FrameworkScreenBench.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Pool.h"
#include "engine/TestDriver.h"
#include "game/manager/PictureDB.h"
#include "gamecenter/layer/FriendsManagerLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

using Screen = benchsupport::FrameworkScreen;

// 60 friends of ids f-0 ... f-59, each small picture in the cache.
Json::Value sixtyFriends() {
    const std::string png =
        FileUtils::getInstance()->getStringFromFile(GAME_RES_DIR + "/download/files/gc/img/social/rank1.png");
    Json::Value r;
    r["result"] = "0";
    r["today_count"] = "3";
    for (int i = 0; i < 60; ++i) {
        Json::Value e;
        e["id"] = "f-" + std::to_string(i);
        e["nick"] = "friend" + std::to_string(i);
        e["level"] = "12";
        e["type"] = "1";
        e["relation"] = std::to_string(1 + i % 4);
        e["visit"] = "1";
        r["buddy_list"].append(e);
        PictureDB::getInstance()->setItem("PSf-" + std::to_string(i),
                                          reinterpret_cast<const unsigned char*>(png.data()),
                                          static_cast<int>(png.size()), 1);
    }
    return r;
}

// Fills the page after `pagesBefore` pages already listed.
void fillPage(benchmark::State& state, int pagesBefore) {
    Screen screen;
    const Json::Value reply = sixtyFriends();
    int listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FriendsManagerLayer* m = FriendsManagerLayer::create();
        screen.scene->addChild(m);
        for (int page = 0; page < pagesBefore; ++page) m->setJsonFriendsListData(reply);
        state.ResumeTiming();
        m->setJsonFriendsListData(reply);
        state.PauseTiming();
        listed = m->getListedFriends();
        m->removeFromParent();
        AutoreleasePool::instance().clear();
        state.ResumeTiming();
    }
    state.counters["listed"] = listed;
    if (listed != 60 * (pagesBefore + 1)) state.SkipWithError("the page was not listed");
}

void BM_FriendsFirstPage(benchmark::State& state) {
    fillPage(state, 0);
}
void BM_FriendsTenthPage(benchmark::State& state) {
    fillPage(state, 9);
}

}  // namespace

BENCHMARK(BM_FriendsFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FriendsTenthPage)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
