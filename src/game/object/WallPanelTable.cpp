/*
 * Finds a kind's row by its position in a constant table, so the rows must stand in the order of
 * Kind; both grid kinds name the same file and armature.
 */
#include "game/object/WallPanelTable.h"

namespace wallpiece {

const Row& rowOf(Kind kind) {
    static const Row kRows[] = {
        {"tilemap_anim/walltile_in_0.ExportJson", "walltile_in_0"},
        {"tilemap_anim/walltile_out_0.ExportJson", "walltile_out_0"},
        {"tilemap_anim/grid.ExportJson", "grid"},
        {"tilemap_anim/grid.ExportJson", "grid"},
    };
    return kRows[static_cast<int>(kind)];
}

}  // namespace wallpiece
