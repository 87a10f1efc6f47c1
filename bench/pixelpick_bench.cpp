// The pixel-exact touch test: one touch on a placed object's picture and on an armature (each
// test renders the node once into a render texture of its own size).
#include <benchmark/benchmark.h>

#include <vector>

#include "base/util/MyUtil.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureData.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {

// Both benchmarks put one node into a retained scene and ask MyUtil for the pixel at a fixed point
// again and again, emptying the autorelease pool after each test. objectPicture() supplies the
// node for the first, a square sprite of the requested size; the second loads an armature from the
// bench data. The image and texture made on the way give up their creation references, so the
// returned sprite is what keeps the texture alive.
Sprite* objectPicture(int w, int h) {
    // Every byte is 200, alpha included, so no point of the picture is fully transparent.
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4, 200);
    Image* image = new Image();
    image->initWithRawData(rgba.data(), w, h);
    Texture2D* texture = new Texture2D();
    texture->initWithImage(image);
    image->release();
    Sprite* sprite = Sprite::createWithTexture(texture);
    texture->release();
    return sprite;
}

void BM_PixelTestOnPicture(benchmark::State& state) {
    TestDriver::reset();
    const int side = static_cast<int>(state.range(0));
    Scene* scene = Scene::create();
    // The loop empties the autorelease pool, which would otherwise free the scene and the sprite
    // in it during the first iteration.
    scene->retain();
    Sprite* sprite = objectPicture(side, side);
    sprite->setPosition(Vec2(500, 400));
    scene->addChild(sprite);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MyUtil::getPixelColorAt(sprite, Vec2(500, 400)));
        // The frame's end releases the test's render texture.
        AutoreleasePool::instance().clear();
    }
    scene->release();
    AutoreleasePool::instance().clear();
}
// Side lengths: 512 has 16 times the pixels of 128 (262,144 against 16,384), which shows how the
// cost grows with the node's size.
BENCHMARK(BM_PixelTestOnPicture)->Arg(128)->Arg(512);

void BM_PixelTestOnArmature(benchmark::State& state) {
    TestDriver::reset();
    // The data must be registered first, since Armature::create looks up "hero" by name.
    ArmatureDataManager::getInstance()->addArmatureFileInfo(std::string(BENCH_DATA_DIR) +
                                                            "/armature/hero.ExportJson");
    Scene* scene = Scene::create();
    scene->retain();
    Armature* hero = Armature::create("hero");
    if (!hero) {
        state.SkipWithError("test armature missing");
        // The early exit has to give back the reference taken above, as the normal end does.
        scene->release();
        return;
    }
    hero->setPosition(Vec2(100, 100));
    scene->addChild(hero);
    for (auto _ : state) {
        // The point is offset by (-10, +10) from the armature's position.
        benchmark::DoNotOptimize(MyUtil::getPixelColorAtArmature(hero, Vec2(90, 110)));
        AutoreleasePool::instance().clear();
    }
    scene->release();
    AutoreleasePool::instance().clear();
}
BENCHMARK(BM_PixelTestOnArmature);

}  // namespace

BENCHMARK_MAIN();
