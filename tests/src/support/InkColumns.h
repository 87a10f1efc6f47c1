// Where a node draws along x: the node drawn alone, read back column by column over its box.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/Node.h"
#include "engine/TestDriver.h"

namespace testsupport {

// A run of world columns [from, to).
struct ColumnRun {
    int from = 0, to = 0;
    int width() const { return to - from; }
};

// The node's world box and, per column of it, whether the node alone draws there (a pixel above
// `alpha` in any row of the box). The picture is written to `path`.
struct InkColumns {
    int left = 0, bottom = 0, top = 0;
    std::vector<bool> ink;

    static InkColumns of(engine::Node* node, const std::string& path, int alpha = 64) {
        InkColumns c;
        engine::Image image;
        if (!node || !engine::TestDriver::renderNodeToPNG(node, path) || !image.initWithImageFile(path))
            return c;
        const engine::Size size = node->getContentSize();
        const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2::ZERO);
        const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
        const int w = image.getWidth(), h = image.getHeight();
        c.left = std::max(0, static_cast<int>(std::floor(low.x)));
        c.bottom = std::max(0, static_cast<int>(std::floor(low.y)));
        c.top = std::min(h, static_cast<int>(std::ceil(high.y)));
        const int right = std::min(w, static_cast<int>(std::ceil(high.x)));
        for (int x = c.left; x < right; ++x) {
            bool any = false;
            for (int y = c.bottom; y < c.top && !any; ++y) any = image.getPixel(x, h - 1 - y).a > alpha;
            c.ink.push_back(any);
        }
        return c;
    }
    // The first and the last column with ink, as a run; empty when there is none.
    ColumnRun span() const {
        ColumnRun r;
        for (size_t i = 0; i < ink.size(); ++i)
            if (ink[i]) {
                if (r.width() == 0) r.from = left + static_cast<int>(i);
                r.to = left + static_cast<int>(i) + 1;
            }
        return r;
    }
    // The runs without ink between the first and the last inked column, left to right.
    std::vector<ColumnRun> gaps() const {
        std::vector<ColumnRun> runs;
        const ColumnRun s = span();
        for (int x = s.from; x < s.to; ++x) {
            if (ink[static_cast<size_t>(x - left)]) continue;
            if (runs.empty() || runs.back().to != x) runs.push_back({x, x});
            runs.back().to = x + 1;
        }
        return runs;
    }
};

}  // namespace testsupport
