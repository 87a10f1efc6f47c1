// The path finder on 52 x 52 grids with a third of the cells blocked, against the list-walking
// finder it replaced, in the same run: searches that hit the expansion cap and searches that reach
// their goal, each timed per search.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "../tests/support/ReferenceAStar.h"
#include "base/util/AStar.h"

namespace {

constexpr int kSide = 52;

struct Search {
    int sx, sy, gx, gy;
};

struct Grid {
    std::vector<std::vector<int>> cells;
    std::vector<int*> columns;
    std::vector<Search> capped;
    std::vector<Search> reached;
};

uint32_t nextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// Forty grids of the values the areas use (-1 and 2 block; 1 and 3 walk), each with searches sorted
// by what the reference does with them: capped at 1000 expansions, or the goal reached.
const std::vector<Grid>& grids() {
    static const std::vector<Grid> all = [] {
        std::vector<Grid> out(40);
        uint32_t state = 12345;
        for (Grid& grid : out) {
            grid.cells.assign(kSide, std::vector<int>(kSide, 1));
            for (auto& column : grid.cells)
                for (int& v : column)
                    v = nextRandom(state) % 3 == 0 ? (nextRandom(state) % 2 ? -1 : 2)
                                                   : 1 + 2 * int(nextRandom(state) % 2);
            for (auto& column : grid.cells) grid.columns.push_back(column.data());
            ReferenceAStar reference;
            reference.setMap(grid.columns.data(), kSide, kSide);
            for (int tries = 0; tries < 400 && (grid.capped.size() < 4 || grid.reached.size() < 4); ++tries) {
                Search s{int(nextRandom(state) % kSide), int(nextRandom(state) % kSide),
                         int(nextRandom(state) % kSide), int(nextRandom(state) % kSide)};
                const auto* end = reference.findPath(s.sx, s.sy, s.gx, s.gy);
                if (!end) continue;
                if (end->x == s.gx && end->y == s.gy) {
                    if (grid.reached.size() < 4) grid.reached.push_back(s);
                } else if (reference.closedLinks().size() == size_t(AStar::kMaxExpansions)) {
                    if (grid.capped.size() < 4) grid.capped.push_back(s);
                }
            }
        }
        return out;
    }();
    return all;
}

// Microseconds per search of one finder over every grid's searches of one kind. The finder is given
// each grid's map before its clock starts (an area sets its map once and then searches on it).
template <class Finder>
double timeSearches(bool capped, int rounds) {
    Finder finder;
    size_t searches = 0;
    std::chrono::duration<double, std::micro> spent{0};
    for (const Grid& grid : grids()) {
        finder.setMap(const_cast<int**>(grid.columns.data()), kSide, kSide);
        const auto begin = std::chrono::steady_clock::now();
        for (int round = 0; round < rounds; ++round)
            for (const Search& s : capped ? grid.capped : grid.reached) {
                benchmark::DoNotOptimize(finder.findPath(s.sx, s.sy, s.gx, s.gy));
                ++searches;
            }
        spent += std::chrono::steady_clock::now() - begin;
    }
    return searches ? spent.count() / double(searches) : 0;
}

// The finder and the reference alternately in one timing; the counters give each one's time per
// search and the ratio finder / reference.
void againstReference(benchmark::State& state, bool capped) {
    double finder = 0, reference = 0;
    for (auto _ : state) {
        finder += timeSearches<AStar>(capped, 5);
        reference += timeSearches<ReferenceAStar>(capped, 1);
    }
    const double n = double(state.iterations());
    state.counters["finder_us"] = finder / n;
    state.counters["reference_us"] = reference / n;
    state.counters["ratio"] = reference > 0 ? finder / reference : 0;
}

void BM_PathCappedAgainstReference(benchmark::State& state) {
    againstReference(state, true);
}
BENCHMARK(BM_PathCappedAgainstReference)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PathReachedAgainstReference(benchmark::State& state) {
    againstReference(state, false);
}
BENCHMARK(BM_PathReachedAgainstReference)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
