// Path finding on a store-sized grid and the number and duration formatters.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/util/AStar.h"
#include "base/util/StringUtil.h"

namespace {

// 52 x 52 cells, a third of them blocked by a fixed pseudo-random pattern; the two opposite corners
// and their neighbours stay open. Patterns 1, 4, 6, 8 and 11 let the walker reach the far corner;
// in 3, 5 and 10 it is cut off and the search runs to its cap of 1000 expansions.
struct BenchGrid {
    static constexpr int kSize = 52;
    explicit BenchGrid(uint32_t seed) {
        cells.assign(kSize, std::vector<int>(kSize, 0));
        uint32_t state = seed;
        int blocked = 0;
        const int target = kSize * kSize / 3;
        while (blocked < target) {
            state = state * 1664525u + 1013904223u;
            int x = static_cast<int>((state >> 8) % kSize);
            state = state * 1664525u + 1013904223u;
            int y = static_cast<int>((state >> 8) % kSize);
            bool corner = (x <= 1 && y <= 1) || (x >= kSize - 2 && y >= kSize - 2);
            if (corner || cells[x][y] == -1) continue;
            cells[x][y] = -1;
            ++blocked;
        }
        for (auto& column : cells) columns.push_back(column.data());
    }
    std::vector<std::vector<int>> cells;
    std::vector<int*> columns;
};

void BM_AStarCornerToCorner(benchmark::State& state) {
    BenchGrid grid(static_cast<uint32_t>(state.range(0)));
    AStar finder;
    finder.setMap(grid.columns.data(), BenchGrid::kSize, BenchGrid::kSize);
    bool reached = false;
    int steps = 0;
    for (auto _ : state) {
        // A const pointer: DoNotOptimize then takes it by const reference and cannot change it.
        AStarNode* const end = finder.findPath(0, 0, BenchGrid::kSize - 1, BenchGrid::kSize - 1);
        benchmark::DoNotOptimize(end);
        reached = end && end->x == BenchGrid::kSize - 1 && end->y == BenchGrid::kSize - 1;
        steps = end ? end->g : -1;
    }
    state.counters["reached"] = reached ? 1 : 0;
    state.counters["steps"] = steps;
}
BENCHMARK(BM_AStarCornerToCorner)
    ->ArgName("pattern")
    ->Args({1})
    ->Args({4})
    ->Args({6})
    ->Args({8})
    ->Args({11})
    ->Args({3})
    ->Args({5})
    ->Args({10})
    ->Unit(benchmark::kMicrosecond);

void BM_AStarOpenGrid(benchmark::State& state) {
    std::vector<std::vector<int>> cells(BenchGrid::kSize, std::vector<int>(BenchGrid::kSize, 0));
    std::vector<int*> columns;
    for (auto& c : cells) columns.push_back(c.data());
    AStar finder;
    finder.setMap(columns.data(), BenchGrid::kSize, BenchGrid::kSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.findPath(0, 0, BenchGrid::kSize - 1, BenchGrid::kSize - 1));
}
BENCHMARK(BM_AStarOpenGrid)->Unit(benchmark::kMicrosecond);

void BM_CommifyStr(benchmark::State& state) {
    int values[] = {0, 7, 999, 1000, 123456, -1234567, 2147483647};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(commifyStr(values[i % 7]));
        ++i;
    }
}
BENCHMARK(BM_CommifyStr);

void BM_CommifyStr64(benchmark::State& state) {
    long long v = 1000000000000LL;
    for (auto _ : state) benchmark::DoNotOptimize(commifyStr(v++));
}
BENCHMARK(BM_CommifyStr64);

void BM_TimeStr(benchmark::State& state) {
    long values[] = {0, 59, 3599, 3600, 86399, 90061, -90};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(timeStr(values[i % 7]));
        ++i;
    }
}
BENCHMARK(BM_TimeStr);

void BM_TimeStrBM(benchmark::State& state) {
    long s = 0;
    for (auto _ : state) benchmark::DoNotOptimize(timeStrBM(s += 97));
}
BENCHMARK(BM_TimeStrBM);

}  // namespace

BENCHMARK_MAIN();
