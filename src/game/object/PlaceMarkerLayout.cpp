/*
 * Turns an object's fixed type, direction and footprint into the list of cells to mark and the way
 * a marker sits on them. In layoutFor, orientationGroup and the wall tests choose the shape, then
 * a double loop walks the footprint down from its corner of largest column and row. markerPosition
 * applies the layout's offset to a cell centre, and the two frame functions pick the picture. No
 * state is kept, so equal arguments give equal results.
 */
#include "game/object/PlaceMarkerLayout.h"

namespace placemarker {

bool isInnerWallKind(int fixedType) {
    return fixedType == 5 || fixedType == 6;
}
bool isOuterWallKind(int fixedType) {
    return fixedType == 9 || fixedType == 10;
}
bool isWallKind(int fixedType) {
    return isInnerWallKind(fixedType) || isOuterWallKind(fixedType);
}

int orientationGroup(int direction) {
    if (direction == 0 || direction == 1) return 0;
    if (direction == 2 || direction == 3) return 1;
    return -1;
}

namespace {

// Which visited cells a wall kind marks: the inner walls lie on the map's row 0 (direction 1) or
// column 0 (direction 3), the outer walls on the footprint's first row or column.
bool wallMarks(int fixedType, int direction, int i, int j, int column, int row) {
    // Inner walls test map coordinates while outer walls test loop indices, so an inner wall whose
    // footprint does not reach row or column 0 has no marked cell.
    if (isInnerWallKind(fixedType)) return direction == 1 ? row == 0 : column == 0;
    return direction == 1 ? j == 0 : i == 0;
}

}  // namespace

Layout layoutFor(int fixedType, int direction, int width, int height, const engine::Vec2& tile) {
    Layout layout;
    const int group = orientationGroup(direction);
    if (group < 0 || width <= 0 || height <= 0) return layout;
    layout.wall = isWallKind(fixedType);
    // Walls in directions 0 and 2 stop here with wall already true but built false and no cells,
    // so built is the flag to test.
    if (layout.wall && direction != 1 && direction != 3) return layout;
    layout.built = true;
    layout.rotated = group == 1;
    layout.outer = layout.rotated ? height : width;
    layout.inner = layout.rotated ? width : height;
    if (layout.wall) {
        layout.anchor = engine::Vec2(0, 0);
        layout.flipped = direction == 3;
        if (isInnerWallKind(fixedType))
            layout.offsetInTiles = direction == 1 ? engine::Vec2(0, 0) : engine::Vec2(-0.5f, 0);
        else
            layout.offsetInTiles = direction == 1 ? engine::Vec2(-0.5f, -0.5f) : engine::Vec2(0, -0.5f);
    } else {
        layout.anchor = engine::Vec2(0.5f, 0.5f);
    }
    layout.cells.reserve(static_cast<size_t>(layout.outer) * static_cast<size_t>(layout.inner));
    // Example: an inner wall in direction 3, width 2, height 3, tile (2, 4) gives outer 3 and
    // inner 2. Columns run 2, 1, 0 and rows 4, 3; only i = 2 reaches column 0, so cells 4 and 5
    // are marked.
    for (int i = 0; i < layout.outer; ++i) {
        for (int j = 0; j < layout.inner; ++j) {
            Cell cell;
            cell.column = static_cast<int>(tile.x - static_cast<float>(i));
            cell.row = static_cast<int>(tile.y - static_cast<float>(j));
            cell.marked = !layout.wall || wallMarks(fixedType, direction, i, j, cell.column, cell.row);
            layout.cells.push_back(cell);
        }
    }
    return layout;
}

engine::Vec2 markerPosition(const Layout& layout, const engine::Vec2& centre, const engine::Size& tileSize) {
    // An offset of -0.5 on a tile 100 wide moves a centre at x 300 to 250.
    return engine::Vec2(centre.x + layout.offsetInTiles.x * tileSize.width,
                        centre.y + layout.offsetInTiles.y * tileSize.height);
}

const char* flatFrame(bool wall) {
    return wall ? "flattile_wall.png" : "flattile_bottom.png";
}

const char* placeFrame(bool wall, bool enabled) {
    if (wall) return enabled ? "edittile_wall_enable.png" : "edittile_wall_disable.png";
    return enabled ? "edittile_bottom_enable.png" : "edittile_bottom_disable.png";
}

}  // namespace placemarker
