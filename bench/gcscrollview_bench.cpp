// The framework list at 300 rows shaped like the message-list row (picture button, two labels, a
// scroll menu): appending a page of 20 rows, each append a relayout, against the 16.7 ms of one
// 60 fps frame; one culling pass against 1 % of it. The reference is one engine frame of the same
// scene, run in the same program.
#include <benchmark/benchmark.h>

#include <vector>

#include "FrameworkScreenBench.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

struct List {
    List() {
        TestDriver::reset();
        FileUtils::getInstance()->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        view = GCScrollView::create(Size(1730, 900), 10, false);
        view->setDirection(extension::ScrollView::Direction::VERTICAL);
        view->setAnchorPoint(Vec2(0, 0));
        view->setPosition(Vec2(95, 90));
        scene->addChild(view);
        for (int i = 0; i < 300; ++i) {
            Node* r = benchsupport::messageListRow(i);
            r->retain();
            rows.push_back(r);
        }
        for (int i = 0; i < 280; ++i) view->getItems().pushBack(rows[static_cast<size_t>(i)]);
        view->reloadItem();
        view->scrollTop();
        TestDriver::step();
    }
    ~List() {
        for (Node* r : rows) r->release();
        TestDriver::reset();
        AutoreleasePool::instance().clear();
    }
    Scene* scene = nullptr;
    GCScrollView* view = nullptr;
    std::vector<Node*> rows;
};

void BM_AppendPageOf20(benchmark::State& state) {
    List list;
    for (auto _ : state) {
        for (size_t i = 280; i < 300; ++i) list.view->addItem(list.rows[i]);
        state.PauseTiming();
        for (int i = 0; i < 20; ++i) list.view->getItems().popBack();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AppendPageOf20)->Unit(benchmark::kMillisecond);

void BM_CullingPass300(benchmark::State& state) {
    List list;
    for (size_t i = 280; i < 300; ++i) list.view->addItem(list.rows[i]);
    for (auto _ : state) list.view->checkScrollVisible(0);
}
BENCHMARK(BM_CullingPass300)->Unit(benchmark::kMicrosecond);

// Reference: one engine frame (schedules with the culling, then the scene drawn) of the same
// 300-row scene.
void BM_ReferenceFrame(benchmark::State& state) {
    List list;
    for (size_t i = 280; i < 300; ++i) list.view->addItem(list.rows[i]);
    for (auto _ : state) {
        TestDriver::step();
        benchmark::DoNotOptimize(Director::getInstance()->renderScene());
    }
}
BENCHMARK(BM_ReferenceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
