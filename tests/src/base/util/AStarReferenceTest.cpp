// The indexed path finder against the list-walking one it replaced (support/ReferenceAStar.h):
// same route, g and parents on random grids, reached, capped and unreachable, and the same open and
// closed lists, node for node.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/util/AStar.h"
#include "support/ReferenceAStar.h"

namespace {

struct Step {
    int x, y, g, f;
    bool operator==(const Step& o) const { return x == o.x && y == o.y && g == o.g && f == o.f; }
};

template <class N>
std::vector<Step> walk(const N* end) {
    std::vector<Step> steps;
    for (const N* n = end; n; n = n->parent) steps.push_back({n->x, n->y, n->g, n->f});
    return steps;
}

// The finder's lists as the reference lists its own: every cell the finder holds open (or closed)
// with the cell of the node after it, in the reference's order.
ReferenceAStar::Links finderLinks(const AStar& finder, const ReferenceAStar::Links& order, bool open,
                                  int width, int height) {
    ReferenceAStar::Links out;
    for (const auto& link : order) {
        const AStarNode* n = open ? finder.isOpen(link.first.first, link.first.second)
                                  : finder.isClosed(link.first.first, link.first.second);
        if (!n) continue;
        out.push_back(
            {{n->x, n->y}, n->next ? std::make_pair(n->next->x, n->next->y) : std::make_pair(-1, -1)});
    }
    // And no cell the reference does not list.
    size_t listed = 0;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            listed += (open ? finder.isOpen(x, y) : finder.isClosed(x, y)) ? 1 : 0;
    if (listed != out.size()) out.push_back({{-2, -2}, {-2, -2}});
    return out;
}

uint32_t nextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

TEST(AStarReference, SameRoutesAsTheListWalkingFinderOnRandomGrids) {
    const int walkable[] = {0, 1, 3};  // -1 and 2 block
    int reached = 0, shortOfGoal = 0, unreachable = 0, searches = 0;
    AStar finder;  // reused across grids and searches, as the game does
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        uint32_t state = seed;
        const int width = 4 + static_cast<int>(nextRandom(state) % 49);
        const int height = 4 + static_cast<int>(nextRandom(state) % 49);
        const int blockedPercent = 10 + static_cast<int>(nextRandom(state) % 40);
        std::vector<std::vector<int>> cells(static_cast<size_t>(width),
                                            std::vector<int>(static_cast<size_t>(height), 0));
        for (auto& column : cells)
            for (int& v : column)
                v = static_cast<int>(nextRandom(state) % 100) < blockedPercent
                        ? (nextRandom(state) % 2 ? -1 : 2)
                        : walkable[nextRandom(state) % 3];
        std::vector<int*> columns;
        for (auto& column : cells) columns.push_back(column.data());
        finder.setMap(columns.data(), width, height);
        ReferenceAStar reference;
        reference.setMap(columns.data(), width, height);
        for (int search = 0; search < 8; ++search) {
            const int sx = static_cast<int>(nextRandom(state) % static_cast<uint32_t>(width));
            const int sy = static_cast<int>(nextRandom(state) % static_cast<uint32_t>(height));
            const int gx = static_cast<int>(nextRandom(state) % static_cast<uint32_t>(width));
            const int gy = static_cast<int>(nextRandom(state) % static_cast<uint32_t>(height));
            const auto* want = reference.findPath(sx, sy, gx, gy);
            const AStarNode* got = finder.findPath(sx, sy, gx, gy);
            ++searches;
            ASSERT_EQ(got == nullptr, want == nullptr) << "seed " << seed << " search " << search;
            if (!want) {
                ++unreachable;
                continue;
            }
            ASSERT_EQ(walk(got), walk(want)) << "seed " << seed << " search " << search;
            if (want->x == gx && want->y == gy)
                ++reached;
            else if (want->g > 0)
                ++shortOfGoal;  // capped, or the goal walled off
            // Every cell on the route is closed in the index, and the index knows its node.
            for (const AStarNode* n = got; n; n = n->parent) ASSERT_EQ(finder.isClosed(n->x, n->y), n);
            // Both lists as the reference left them, in the same order.
            ASSERT_EQ(finderLinks(finder, reference.openLinks(), true, width, height), reference.openLinks())
                << "seed " << seed << " search " << search;
            ASSERT_EQ(finderLinks(finder, reference.closedLinks(), false, width, height),
                      reference.closedLinks())
                << "seed " << seed << " search " << search;
        }
    }
    EXPECT_EQ(searches, 3200);
    // The grids cover every outcome, each many times.
    EXPECT_GT(reached, 300);
    EXPECT_GT(shortOfGoal, 100);
    EXPECT_GT(unreachable, 50);
}

// Nodes handed in from outside, many more than the grid has cells, some lowered while open (as an
// improvement lowers them): the open list keeps the order of the reference's insertion rule.
TEST(AStarReference, HandedInNodesKeepTheListOrderPastTheGridsRoom) {
    std::vector<int> column(4, 0);
    int* columns[] = {column.data()};
    AStar finder;
    finder.setMap(columns, 1, 4);
    std::vector<AStarNode*> open;  // the reference list: the rule applied to a plain sequence
    uint32_t state = 7;
    for (int k = 0; k < 3000; ++k) {
        auto* node = new AStarNode();
        node->x = 10 + k;  // off the grid: found by the lists alone
        node->f = static_cast<int>(nextRandom(state) % 400);
        auto at = std::find_if(open.begin(), open.end(), [&](const AStarNode* n) { return n->f >= node->f; });
        open.insert(at, node);
        finder.insertNode(node);
        if (nextRandom(state) % 4 == 0) {
            AStarNode* lowered = open[nextRandom(state) % open.size()];
            lowered->f -= std::min(lowered->f, static_cast<int>(nextRandom(state) % 200));
        }
    }
    // The finder's list starts at the reference's first node (the look-up walks it from its start).
    ASSERT_EQ(finder.isOpen(open[0]->x, 0), open[0]);
    for (size_t i = 0; i < open.size(); ++i)
        ASSERT_EQ(open[i]->next, i + 1 < open.size() ? open[i + 1] : nullptr) << "place " << i;
    const int lastX = open.back()->x;
    finder.resetPath();  // deletes the handed-in nodes
    EXPECT_EQ(finder.isOpen(lastX, 0), nullptr);
}

}  // namespace
