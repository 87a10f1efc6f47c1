// Frames added to the UI sheets by family: each family lists its frames, with the sheet they go
// into, in a file of its own; SheetFrames.def names the families.
#pragma once

#include <vector>

#include "Assets.h"

namespace assets {

struct FrameRow {
    const char* name;  // without ".png"
    int w, h;
    bool pressed;           // also "<name>_p.png"
    bool disabled;          // also "<name>_d.png"
    DrawFn draw = nullptr;  // the flat default when unset
};

struct SheetFrame {
    const char* sheet;  // the sheet's base name, e.g. "ui_main"
    FrameRow frame;
};

#define FRAME_FAMILY(fn) const std::vector<SheetFrame>& fn();
#include "SheetFrames.def"
#undef FRAME_FAMILY

// The shops' sub-tabs stand 697 up and the main tabs from 829 up: a sub-tab frame 140 high keeps its
// face below this clear strip at its top, so the two rows of tabs do not overlap.
constexpr double kSubTabClearTop = 10;

// Every family's list, in the order of SheetFrames.def.
const std::vector<const std::vector<SheetFrame>*>& frameFamilies();

}  // namespace assets
