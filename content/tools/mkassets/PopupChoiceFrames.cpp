#include "SheetFrames.h"

namespace assets {

// The part-timer type toggles (a column of three, a grid of four in the Japanese edition), the
// buddy rows and their check toggle, the buddy choice's complete button and the refusal's edit button.
const std::vector<SheetFrame>& popupChoiceFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_popup", {"popup_checkbtn_albaselect_0", 640, 110, true, false}},
        {"ui_popup", {"popup_checkbtn_albaselect_1", 640, 110, true, false}},
        {"ui_popup", {"popup_checkbtn_albaselect_2", 640, 110, true, false}},
        {"ui_popup", {"popup_checkbtn_albaselect2_0", 420, 150, true, false}},
        {"ui_popup", {"popup_checkbtn_albaselect2_1", 420, 150, true, false}},
        {"ui_popup", {"popup_checkbtn_albaselect2_2", 420, 150, true, false}},
        {"ui_popup", {"popup_checkbtn_albaselect2_3", 420, 150, true, false}},
        {"ui_popup", {"popup_checkbtn", 70, 70, true, false}},
        {"ui_popup", {"popup_btn_complete", 200, 80, true, true}},
        {"ui_popup", {"popup_btn_msgedit", 300, 90, true, false}},
    };
    return kFrames;
}

}  // namespace assets
