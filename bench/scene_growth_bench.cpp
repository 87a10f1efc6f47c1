// Engine costs that must grow with the scene, not faster: each benchmark runs at 360 and 3,600
// nodes so the two figures of one run can be compared (the larger should stay within 12x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Layer.h"
#include "engine/Scheduler.h"
#include "engine/TestDriver.h"

using namespace engine;

namespace {

// A running scene with `count` sibling nodes under one area node.
struct Area {
    explicit Area(int count) {
        TestDriver::reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        TestDriver::step();
        area = Node::create();
        scene->addChild(area);
        for (int i = 0; i < count; ++i) {
            Node* n = Node::create();
            area->addChild(n, i % 50);
            nodes.push_back(n);
        }
    }
    ~Area() {
        TestDriver::reset();
        AutoreleasePool::instance().clear();
    }
    Scene* scene = nullptr;
    Node* area = nullptr;
    std::vector<Node*> nodes;
};

// 60 walkers change depth every frame.
void BM_WalkersChangeDepth(benchmark::State& state) {
    Area a(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        for (int w = 0; w < 60; ++w)
            a.nodes[static_cast<size_t>(w) * 5]->setLocalZOrder((frame + w * 7) % 50);
        ++frame;
    }
    benchmark::DoNotOptimize(a.area->getChildren().data().data());
}
BENCHMARK(BM_WalkersChangeDepth)->Arg(360)->Arg(3600)->Unit(benchmark::kMicrosecond);

// Every node has a per-frame update; 60 schedule-once / unschedule pairs a frame come on top.
void BM_ScheduleOncePairs(benchmark::State& state) {
    Area a(static_cast<int>(state.range(0)));
    for (Node* n : a.nodes) n->scheduleUpdate();
    Scheduler* s = Director::getInstance()->getScheduler();
    for (auto _ : state) {
        for (int w = 0; w < 60; ++w) {
            Node* n = a.nodes[static_cast<size_t>(w) * 5];
            s->scheduleOnce([](float) {}, n, 1.0f, false, "walk");
            s->unschedule("walk", n);
        }
    }
}
BENCHMARK(BM_ScheduleOncePairs)->Arg(360)->Arg(3600)->Unit(benchmark::kMicrosecond);

// A touch offered to a scene where every node listens and none claims.
void BM_TouchThroughScene(benchmark::State& state) {
    Area a(static_cast<int>(state.range(0)));
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    for (Node* n : a.nodes) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [](Touch*, Event*) { return false; };
        d->addEventListenerWithSceneGraphPriority(l, n);
    }
    Touch* touch = new Touch();
    touch->setTouchInfo(0, Vec2(10, 10));
    for (auto _ : state) d->dispatchTouch(EventTouch::EventCode::BEGAN, touch);
    touch->release();
}
BENCHMARK(BM_TouchThroughScene)->Arg(360)->Arg(3600)->Unit(benchmark::kMicrosecond);

// Building and tearing down an area: nodes with a per-frame update, a timer and a running action.
Node* buildArea(Scene* scene, int count) {
    Node* area = Node::create();
    scene->addChild(area);
    for (int i = 0; i < count; ++i) {
        Node* n = Node::create();
        area->addChild(n, i % 50);
        n->scheduleUpdate();
        n->schedule([](float) {}, "tick");
        n->runAction(RepeatForever::create(MoveBy::create(1.0f, Vec2(1, 0))));
    }
    // As the first frame finds it: the children in drawing order (any sorting counts here).
    benchmark::DoNotOptimize(area->getChildren().data().data());
    return area;
}

// Set-up and teardown are timed over 3,600 nodes per timing pause: one area of 3,600 or ten of 360
// side by side, so each figure is the same work measured the same way and the small one is not
// mostly the clock and the pause. The "area" counter is the time per area (compare the two sizes
// by it); the time column is per 3,600 nodes.
constexpr int kNodesPerPause = 3600;

int areasPerPause(int count) {
    return std::max(1, kNodesPerPause / count);
}

void countPerArea(benchmark::State& state, int areas) {
    state.counters["area"] = benchmark::Counter(
        areas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_AreaSetUp(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int areas = areasPerPause(count);
    Area a(0);
    std::vector<Node*> built(static_cast<size_t>(areas));
    for (auto _ : state) {
        for (Node*& area : built) area = buildArea(a.scene, count);
        state.PauseTiming();
        for (Node* area : built) area->removeFromParentAndCleanup(true);
        Director::getInstance()->mainLoop(1.0f / 60);
        state.ResumeTiming();
    }
    countPerArea(state, areas);
}
BENCHMARK(BM_AreaSetUp)->Arg(360)->Arg(3600)->Unit(benchmark::kMicrosecond);

void BM_AreaTearDown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int areas = areasPerPause(count);
    Area a(0);
    std::vector<Node*> built(static_cast<size_t>(areas));
    for (auto _ : state) {
        state.PauseTiming();
        for (Node*& area : built) area = buildArea(a.scene, count);
        Director::getInstance()->mainLoop(1.0f / 60);
        state.ResumeTiming();
        for (Node* area : built) area->removeFromParentAndCleanup(true);
        Director::getInstance()->mainLoop(1.0f / 60);
    }
    countPerArea(state, areas);
}
BENCHMARK(BM_AreaTearDown)->Arg(360)->Arg(3600)->Unit(benchmark::kMicrosecond);

}  // namespace

// By default each figure is run five times, both sizes in turns and in a shuffled order, so a machine
// busy with other work slows both alike; compare the medians. Flags given on the command line come
// after these and win.
int main(int argc, char** argv) {
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char repetitions[] = "--benchmark_repetitions=5";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, {interleave, repetitions});
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
