// Which map cells an object's place markers and flat view mark, and how each marker sits on its
// cell, from the object's fixed type, direction, footprint and tile. Shared by both views.
#pragma once

#include <vector>

#include "engine/Types.h"

namespace placemarker {

// One visited footprint cell, in visiting order (outer i, inner j; index k = i * inner + j).
struct Cell {
    int column = 0;
    int row = 0;
    bool marked = false;  // false: a wall kind's cell off its wall line (no picture)
};

struct Layout {
    bool built = false;          // false: this fixed type and direction build nothing
    bool wall = false;           // wall pictures instead of floor ones
    bool rotated = false;        // the lists of directions 2 and 3
    engine::Vec2 anchor;         // of every marker
    engine::Vec2 offsetInTiles;  // added to the cell centre, in map tile widths and heights
    bool flipped = false;        // mirrored horizontally
    int outer = 0;               // bound of i
    int inner = 0;               // bound of j
    std::vector<Cell> cells;
};

bool isWallKind(int fixedType);
bool isInnerWallKind(int fixedType);
bool isOuterWallKind(int fixedType);

// The orientation group of a direction: 0 for directions 0 and 1, 1 for 2 and 3, -1 for others.
int orientationGroup(int direction);

// The layout for an object of `width` x `height` cells (unrotated) whose footprint corner of largest
// column and row is `tile`. Wall kinds build only in directions 1 and 3; a zero width or height
// builds nothing.
Layout layoutFor(int fixedType, int direction, int width, int height, const engine::Vec2& tile);

// The marker position of a cell whose centre (in the marker's space) is `centre`.
engine::Vec2 markerPosition(const Layout& layout, const engine::Vec2& centre, const engine::Size& tileSize);

// Sprite frames.
const char* flatFrame(bool wall);
const char* placeFrame(bool wall, bool enabled);

}  // namespace placemarker
