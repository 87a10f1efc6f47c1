// One frame of a tree of 10,000 nodes with 1,000 running actions.
#include <benchmark/benchmark.h>

#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"

using namespace engine;

static void BM_FrameOf10kNodes1kActions(benchmark::State& state) {
    TestDriver::reset();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    TestDriver::step();
    // 100 groups of 99 nodes (10,000 nodes in all); ten nodes of each group move back and forth forever.
    int made = 0;
    for (int g = 0; g < 100; ++g) {
        Node* group = Node::create();
        scene->addChild(group, g % 7);
        for (int i = 0; i < 99; ++i, ++made) {
            Node* n = Node::create();
            n->setPosition(static_cast<float>(i), static_cast<float>(g));
            group->addChild(n, i % 5);
            if (i < 10)
                n->runAction(RepeatForever::create(Sequence::create(
                    MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0)), nullptr)));
        }
    }
    TestDriver::step();
    for (auto _ : state) Director::getInstance()->mainLoop(1.0f / 60);
    state.counters["nodes"] = 100 + made;
    TestDriver::reset();
}
BENCHMARK(BM_FrameOf10kNodes1kActions)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
