// A built storage list taking one removal notice: the card taken out, the strip rebuilt and its
// scroll position put back. The list of 500 cards against the same on 50, in the same iteration; the
// rebuild is linear, so the goal is at most 15 times the small list's figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "WindowBenchSetup.h"
#include "base/util/DownFileUtils.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "engine/ui/ListView.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenSortManager.h"
#include "game/ui/inven/ObjectInvenItemLayer.h"

using namespace engine;

namespace {

constexpr int kSmall = 50;
constexpr int kLarge = 500;
constexpr int kGrill = 510010100;  // a cook station of sub-category 12101
constexpr long kFirstEnd = 1800000000;

Scene* setUpOnce() {
    static Scene* scene = nullptr;
    if (scene) return scene;
    scene = benchwindow::runEmptyScene({"ui_image/ui_shop.plist", "ui_image/ui_shop_lang.plist",
                                        "ui_image/ui_inven.plist", "ui_image/ui_inven_lang.plist",
                                        "ui_image/ui_popupetc.plist", "ui_image/ui_share.plist"});
    InvenSortManager::getInstance()->setType(0);
    return scene;
}

using Clock_ = std::chrono::steady_clock;

// A list of `cards` grills of distinct end times, built, scrolled to its middle; the time of one
// removal notice (the card in the middle sold).
double timeOneRemoval(Scene* scene, int cards) {
    InvenObjectManager* objects = InvenObjectManager::getInstance();
    objects->clear();
    for (int i = 0; i < cards; ++i) objects->setNum(kGrill, kFirstEnd + i, 1);
    ObjectInvenItemLayer* list = ObjectInvenItemLayer::create(12101, nullptr, nullptr, nullptr);
    if (!list) return -1;
    scene->addChild(list);
    ui::ListView* view = list->getListView();
    view->setInnerContainerPosition(Vec2(-view->getInnerContainerSize().width / 2, 0));
    const auto start = Clock_::now();
    objects->setNum(kGrill, kFirstEnd + cards / 2, 0);
    const double seconds = std::chrono::duration<double>(Clock_::now() - start).count();
    const bool ok = static_cast<int>(view->getItems().size()) == cards - 1;
    list->removeFromParent();
    TestDriver::step();  // the list is released at the frame's end and stops observing
    objects->clear();
    return ok ? seconds : -1;
}

void BM_StorageListRemovalNotice(benchmark::State& state) {
    Scene* scene = setUpOnce();
    double small = 0, large = 0;
    for (auto _ : state) {
        const double s = timeOneRemoval(scene, kSmall);
        const double l = timeOneRemoval(scene, kLarge);
        if (s < 0 || l < 0) {
            state.SkipWithError("the list did not take the removal");
            return;
        }
        small += s;
        large += l;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cards50_ms"] = small / n * 1e3;
    state.counters["cards500_ms"] = large / n * 1e3;
    state.counters["ratio"] = small > 0 ? large / small : 0;
}
BENCHMARK(BM_StorageListRemovalNotice)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
