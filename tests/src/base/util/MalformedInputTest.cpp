// Path finding asked for ends off the grid: every such request is refused with a logged report and
// no route, whatever the distance between the ends.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "base/util/AStar.h"
#include "engine/Log.h"
#include "engine/TestDriver.h"

namespace {

TEST(AStarMalformedInput, EndsOffTheGridGiveNoRoute) {
    engine::TestDriver::reset();
    engine::setLogToStdout(false);
    const int width = 4, height = 3;
    std::vector<std::vector<int>> cells(width, std::vector<int>(height, 0));
    std::vector<int*> columns;
    for (auto& column : cells) columns.push_back(column.data());
    AStar finder;
    finder.setMap(columns.data(), width, height);
    struct Case {
        int sx, sy, gx, gy;
    } cases[] = {
        {width, 0, 0, 0},    // start just beside the grid, next to open cells
        {0, height, 0, 0},   // start just below the grid
        {INT_MAX, 0, 0, 0},  // far-off start
        {0, INT_MAX, 0, 0},  //
        {0, 0, -1, 0},       // goal left of the grid
        {0, 0, 0, -1},       // goal above the grid
        {0, 0, INT_MIN, 0},  // far-off goal
        {0, 0, 0, INT_MIN},  //
        {INT_MAX, INT_MAX, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        engine::Journal::instance().clear();
        EXPECT_EQ(finder.findPath(c.sx, c.sy, c.gx, c.gy), nullptr)
            << c.sx << "," << c.sy << " -> " << c.gx << "," << c.gy;
        EXPECT_TRUE(engine::Journal::instance().contains("log", "src/base/util/AStar.cpp function:findPath"));
    }
    engine::setLogToStdout(true);
    // The corners themselves are on the grid.
    AStarNode* end = finder.findPath(width - 1, height - 1, 0, 0);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->x, 0);
    EXPECT_EQ(end->y, 0);
}

}  // namespace
