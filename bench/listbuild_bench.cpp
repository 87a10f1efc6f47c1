// Building a framework list from one reply, at 100 and at 1,000 rows: the followers popup after the
// game login, the friends screen's recommended players (two a row), and the plain list with the
// rows of the message-list shape. Every picture comes from the picture cache. Goal: 1,000 rows
// cost at most 12 times 100 rows in each (the list grows linearly with its rows).
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "FrameworkScreenBench.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Pool.h"
#include "engine/TestDriver.h"
#include "game/manager/PictureDB.h"
#include "gamecenter/layer/FriendsManagerLayer.h"
#include "gamecenter/layerUtil/GCAddFriendsPopUp.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

using Screen = benchsupport::FrameworkScreen;

// `count` players under `key`, ids p-0 ... with their small pictures in the cache.
Json::Value players(const char* key, int count) {
    const std::string png =
        FileUtils::getInstance()->getStringFromFile(GAME_RES_DIR + "/download/files/gc/img/social/rank1.png");
    Json::Value r;
    r["result"] = "0";
    for (int i = 0; i < count; ++i) {
        Json::Value e;
        e["idx"] = std::to_string(100 + i);
        e["id"] = "p-" + std::to_string(i);
        e["nick"] = "player" + std::to_string(i);
        e["level"] = "12";
        e["relation"] = std::to_string(i % 4);
        e["buddy"] = std::to_string(i % 2);
        r[key].append(e);
        PictureDB::getInstance()->setItem("PSp-" + std::to_string(i),
                                          reinterpret_cast<const unsigned char*>(png.data()),
                                          static_cast<int>(png.size()), 1);
    }
    return r;
}

void BM_FollowersPopUp(benchmark::State& state) {
    Screen screen;
    const int count = static_cast<int>(state.range(0));
    const Json::Value reply = players("follower", count);
    GCAddFriendsPopUp* popup = GCAddFriendsPopUp::create(players("follower", 1), nullptr);
    screen.scene->addChild(popup);
    for (auto _ : state) {
        popup->pareseJson(reply);
        state.PauseTiming();
        if (popup->getScrollView()->getItemSize() != count) state.SkipWithError("the rows were not listed");
        popup->getScrollView()->removeAllItem();
        AutoreleasePool::instance().clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FollowersPopUp)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// `rows` list rows of two players each.
void BM_RecommendedPlayers(benchmark::State& state) {
    Screen screen;
    const int rows = static_cast<int>(state.range(0));
    const Json::Value reply = players("buddy_list", 2 * rows);
    for (auto _ : state) {
        state.PauseTiming();
        FriendsManagerLayer* m = FriendsManagerLayer::create();
        screen.scene->addChild(m);
        state.ResumeTiming();
        m->setJsonRecommendListData(reply);
        state.PauseTiming();
        if (m->getScrollView()->getItemSize() != rows) state.SkipWithError("the rows were not listed");
        m->removeFromParent();
        AutoreleasePool::instance().clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecommendedPlayers)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The rows made before the timing: only the list's own work is measured.
void BM_PlainList(benchmark::State& state) {
    Screen screen;
    const int count = static_cast<int>(state.range(0));
    std::vector<Node*> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back(benchsupport::messageListRow(i));
        rows.back()->retain();
    }
    GCScrollView* view = GCScrollView::create(Size(1730, 900), 10, false);
    view->setDirection(extension::ScrollView::Direction::VERTICAL);
    screen.scene->addChild(view);
    for (auto _ : state) {
        {
            GCScrollView::Batch batch(view);
            for (Node* r : rows) view->addItem(r);
        }
        view->scrollTop();
        state.PauseTiming();
        view->removeAllItem();
        state.ResumeTiming();
    }
    for (Node* r : rows) r->release();
}
BENCHMARK(BM_PlainList)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
