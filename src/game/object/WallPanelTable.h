// The four wall pieces the store lays along its walls: armature file (tile-map folder) and name.
#pragma once

namespace wallpiece {

enum class Kind { InnerEdge, OuterEdge, InnerGrid, OuterGrid };

struct Row {
    const char* file;      // under the tile-map folder
    const char* armature;  // armature name in that file
};

const Row& rowOf(Kind kind);

}  // namespace wallpiece
