#include "SheetFrames.h"

namespace assets {

// The event bars' item frame (stretched to the item size) and the next button left of each bar.
const std::vector<SheetFrame>& hudEventFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_main", {"eventbar_table9", 60, 60, false, false}},
        {"ui_jpevent", {"jpevent_mainbar_btn_next", 50, 80, true, false}},
    };
    return kFrames;
}

}  // namespace assets
