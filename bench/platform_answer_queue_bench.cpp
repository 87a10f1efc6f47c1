// Cost of the answer queue: a frame with every queue manager paused, and the drain of a burst of
// login answers delivered through the native entry.
#include <benchmark/benchmark.h>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "host/NativeEntries.h"
#include "host/ScriptedHost.h"
#include "platform/FacebookManager.h"
#include "platform/GameCenterManager.h"
#include "platform/GuestManager.h"
#include "platform/IgawManager.h"
#include "platform/PushManager.h"
#include "platform/RidivManager.h"

namespace {

// Each benchmark starts from a reset engine and host, with an empty scene running and the six
// managers created by their first getInstance() call. One frame is stepped before timing, so
// start-up work stays out of the figures. After that a timed iteration is one frame, either with
// nothing delivered or with a burst of answers sent just before it.
void setUp() {
    engine::TestDriver::reset();
    host::ScriptedHost::reset();
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    RidivManager::getInstance();
    FacebookManager::getInstance();
    GameCenterManager::getInstance();
    GuestManager::getInstance();
    PushManager::getInstance();
    IgawManager::getInstance();
    engine::TestDriver::step();
}

void BM_FrameWithPausedQueues(benchmark::State& state) {
    setUp();
    for (auto _ : state) engine::TestDriver::step();
}
BENCHMARK(BM_FrameWithPausedQueues);

void BM_DrainLoginAnswers(benchmark::State& state) {
    setUp();
    const std::string answer =
        R"({"status":1,"data":{"type":1,"id":"r-1","nickname":"Kim","accessToken":"t"}})";
    // Built once outside the loop, so that only delivery and draining are timed.
    host::NativeCall call{host::natives::kRidivComplete, {host::HostValue::ofString(answer)}};
    for (auto _ : state) {
        // The whole burst is delivered before the single step, so 16 answers share one frame's
        // fixed cost.
        for (int k = 0; k < state.range(0); ++k) host::callNative(call);
        engine::TestDriver::step();
    }
    // Counts answers, not frames: 1,000 iterations with bursts of 16 report 16,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrainLoginAnswers)->Arg(1)->Arg(16);

}  // namespace

BENCHMARK_MAIN();
