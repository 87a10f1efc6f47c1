// Loading a 52x52 isometric map (base64 + zlib tile data) and drawing it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"
#include "engine/tilemap/TileMap.h"
#include "support/TestPaths.h"

using namespace engine;

namespace {
const std::string kMap = std::string(BENCH_DATA_DIR) + "/tmx/big_52.tmx";

// Measures the file read and parse alone, with no map node built.
void BM_ParseTmx52(benchmark::State& state) {
    for (auto _ : state) {
        auto info = parseTileMapFile(kMap, 52, 52);
        if (!info) state.SkipWithError("map not read");
        benchmark::DoNotOptimize(info);
    }
}
BENCHMARK(BM_ParseTmx52);

void BM_LoadTileMap52(benchmark::State& state) {
    TestDriver::reset();
    for (auto _ : state) {
        TileMap* map = TileMap::create(kMap);
        if (!map) state.SkipWithError("map not created");
        benchmark::DoNotOptimize(map->getLayer("Tile Layer 1"));
        // Emptying the pool on each pass keeps autoreleased objects from piling up across
        // iterations; the cost of doing so is part of the measured time.
        AutoreleasePool::instance().clear();
    }
}
BENCHMARK(BM_LoadTileMap52);

void BM_DrawTileMap52(benchmark::State& state) {
    TestDriver::reset();
    TileMap* map = TileMap::create(kMap);
    // Holds the map through the whole loop, whatever happens to the autorelease pool, until the
    // release at the end.
    map->retain();
    Size s = map->getContentSize();
    for (auto _ : state) {
        // Draws at quarter scale with the y axis flipped: for a height of 1000, map y = 0 lands on
        // row 250 and y = 1000 on row 0. The renderer is made anew each pass, so its set-up is
        // timed too.
        Renderer r(static_cast<int>(s.width / 4), static_cast<int>(s.height / 4),
                   AffineTransform{0.25, 0, 0, -0.25, 0, s.height / 4});
        r.drawNode(map, AffineTransform::IDENTITY);
        benchmark::DoNotOptimize(r.pixelAt(0, 0));
    }
    map->release();
    AutoreleasePool::instance().clear();
}
BENCHMARK(BM_DrawTileMap52)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
