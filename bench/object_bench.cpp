// Fixed objects on a full store: a tap's hit test over 300 objects with armatures (the pixel test
// runs only for objects whose rectangle holds the point), against the rectangle checks alone; one
// frame's timers of the 300 objects; a state change that keeps the movement.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectFactory.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// A floor decoration of the sample data; every copy shows the bench armature.
constexpr int kObjectNo = 340010100;
constexpr int kCount = 300;

void writeArmature(const std::string& path) {
    std::ofstream(path)
        << "{\"armature_data\": [{\"name\": \"obj_bench\", \"bone_data\": [{\"name\": \"body\", "
           "\"y\": 40, \"display_data\": [{\"name\": \"obj_bench_body.png\"}]}]}], "
           "\"animation_data\": [{\"name\": \"obj_bench\", \"mov_data\": ["
           "{\"name\": \"build\", \"dr\": 20}, {\"name\": \"ready\", \"dr\": 20}]}]}";
}

void addFrame() {
    // 128 x 80, opaque but for the lower-left quarter.
    const int w = 128, h = 80;
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4, 200);
    for (int row = h / 2; row < h; ++row)
        for (int x = 0; x < w / 2; ++x) rgba[(static_cast<size_t>(row) * w + x) * 4 + 3] = 0;
    Image* image = new Image();
    image->initWithRawData(rgba.data(), w, h);
    Texture2D* texture = new Texture2D();
    texture->initWithImage(image);
    image->release();
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, w, h)),
                                                    "obj_bench_body.png");
    texture->release();
}

struct Fixture {
    Scene* scene = nullptr;
    std::vector<FixedObject*> objects;  // front (drawn last) first
    Vec2 tap;

    Fixture() {
        TestDriver::reset();
        setLogToStdout(false);
        TestDriver::setFrameSize(1280, 720);
        auto* fu = FileUtils::getInstance();
        fu->setSearchPaths({std::string(GAME_RES_DIR) + "/"});
        FileManager::getInstance()->init();
        DownFileUtils::getInstance()->init();
        const std::string file = fu->getWritablePath() + "obj_bench.ExportJson";
        writeArmature(file);
        addFrame();
        ObjectData* row = DataDB::getInstance()->getObjectData(kObjectNo);
        if (!row) return;
        row->setImageFullPath(file);
        scene = Scene::create();
        scene->retain();
        Director::getInstance()->runWithScene(scene);
        // A 20 x 15 grid of objects overlapping by half, as on an isometric floor.
        for (int i = 0; i < kCount; ++i) {
            FixedObject* o = FixedObjectFactory::create(kObjectNo, 1, false, 0);
            if (!o) return;
            o->setPosition(Vec2(40.0f + 64.0f * (i % 20), 20.0f + 40.0f * (i / 20)));
            o->setLocalZOrder(-i / 20);
            scene->addChild(o);
            objects.insert(objects.begin(), o);
        }
        TestDriver::step();
        // In the transparent quarter of the front object at that point: the test goes on behind.
        tap = Vec2(40.0f + 64.0f * 10 - 40, 20.0f + 40.0f * 7 + 60);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

FixedObject* hitTest(Fixture& f, Touch* touch) {
    for (FixedObject* o : f.objects)
        if (o->containsTouch(touch)) return o;
    return nullptr;
}

FixedObject* rectangleTest(Fixture& f, const Vec2& point) {
    for (FixedObject* o : f.objects)
        if (o->getBoundingBox().containsPoint(o->getParent()->convertToNodeSpace(point))) return o;
    return nullptr;
}

void BM_TapHitTest(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.objects.size() != kCount) return state.SkipWithError("objects not built");
    Touch* touch = Touch::create(0, f.tap);
    touch->retain();
    for (auto _ : state) benchmark::DoNotOptimize(hitTest(f, touch));
    touch->release();
}
BENCHMARK(BM_TapHitTest)->Unit(benchmark::kMicrosecond);

// The reference: the same walk with rectangle checks only.
void BM_TapRectanglesOnly(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.objects.size() != kCount) return state.SkipWithError("objects not built");
    for (auto _ : state) benchmark::DoNotOptimize(rectangleTest(f, f.tap));
}
BENCHMARK(BM_TapRectanglesOnly)->Unit(benchmark::kMicrosecond);

void BM_ProcessAllObjects(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.objects.size() != kCount) return state.SkipWithError("objects not built");
    long now = 1700000000;
    for (auto _ : state) {
        for (FixedObject* o : f.objects) o->process(now);
        ++now;
    }
}
BENCHMARK(BM_ProcessAllObjects)->Unit(benchmark::kMicrosecond);

void BM_RefreshAnimSameMovement(benchmark::State& state) {
    Fixture& f = fixture();
    if (f.objects.size() != kCount) return state.SkipWithError("objects not built");
    for (auto _ : state)
        for (FixedObject* o : f.objects) o->refreshAnim();
}
BENCHMARK(BM_RefreshAnimSameMovement)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
