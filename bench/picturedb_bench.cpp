// The picture cache: opening a full cache (999 pictures of 64x64) from its file, writing it back
// through the temporary file, and a picture read from the in-memory database against one answered
// by the texture cache.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "base/util/FileManager.h"
#include "engine/2d/Image.h"
#include "engine/2d/TextureCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "game/manager/PictureDB.h"

namespace {

// A store of 999 pictures is built once per process by prepare(), and the three benchmarks then
// work on it through the PictureDB singleton. Each closes its instance with destroyInstance(), so
// the next benchmark's getInstance() opens the store again. The two read benchmarks differ in
// whether the texture for the key is still in TextureCache when getItemTexture() is called.
std::vector<unsigned char> g_png;

bool prepare() {
    static bool done = false;
    if (done) return true;
    // A writable array, because mkdtemp replaces the X's in place with the name it chose.
    char tmpl[] = "/tmp/picturedb-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    auto* files = engine::FileUtils::getInstance();
    // Set before FileManager and PictureDB are first used, so that what they write goes to the
    // temporary folder.
    files->setWritablePath(std::string(tmpl) + "/");
    FileManager::getInstance()->init();
    engine::setLogToStdout(false);
    std::vector<unsigned char> rgba(64 * 64 * 4);
    // Alpha varies too, and since 256 * 7 is a multiple of 256 the pattern repeats every 256
    // bytes, making all 64 rows alike.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i * 7);
    auto* image = new engine::Image();
    image->initWithRawData(rgba.data(), 64, 64);
    const std::string path = files->getWritablePath() + "p.png";
    image->saveToFile(path);
    image->release();
    engine::Data bytes = files->getDataFromFile(path);
    g_png.assign(bytes.begin(), bytes.end());
    PictureDB* db = PictureDB::getInstance();
    for (int i = 0; i < 999; ++i) {
        db->setItem("user" + std::to_string(i), g_png.data(), static_cast<int>(g_png.size()), i);
    }
    // Ends set-up with neither an open instance nor cached textures, so the first timed open has
    // to load the file.
    PictureDB::destroyInstance();
    engine::TextureCache::getInstance()->removeAllTextures();
    done = true;
    return !g_png.empty();
}

void BM_OpenAndWriteBack(benchmark::State& state) {
    if (!prepare()) state.SkipWithError("set-up failed");
    for (auto _ : state) {
        benchmark::DoNotOptimize(PictureDB::getInstance()->getItemCount());
        PictureDB::destroyInstance();
    }
}

void BM_ReadFromDatabase(benchmark::State& state) {
    if (!prepare()) state.SkipWithError("set-up failed");
    PictureDB* db = PictureDB::getInstance();
    auto* cache = engine::TextureCache::getInstance();
    int i = 0;
    for (auto _ : state) {
        // Cycles through user0 to user998, the keys stored by prepare(), so no lookup asks for an
        // unknown one.
        const std::string key = "user" + std::to_string(i++ % 999);
        benchmark::DoNotOptimize(db->getItemTexture(key));
        // Without this, each key would be answered by the texture cache from its second turn on,
        // after 999 iterations; the removal is part of the measured time.
        cache->removeTextureForKey(key);
    }
    PictureDB::destroyInstance();
}

void BM_ReadFromTextureCache(benchmark::State& state) {
    if (!prepare()) state.SkipWithError("set-up failed");
    PictureDB* db = PictureDB::getInstance();
    // An untimed first read puts the texture in the cache, so that even the first iteration finds
    // it there.
    db->getItemTexture("user1");
    for (auto _ : state) benchmark::DoNotOptimize(db->getItemTexture("user1"));
    PictureDB::destroyInstance();
    engine::TextureCache::getInstance()->removeAllTextures();
}

}  // namespace

BENCHMARK(BM_OpenAndWriteBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFromDatabase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadFromTextureCache)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
