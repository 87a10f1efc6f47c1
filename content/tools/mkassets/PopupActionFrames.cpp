#include <algorithm>

#include "SheetFrames.h"

namespace assets {

// The reward, cook-fast, staff-upgrade and confirmation popups, and the pieces the other popup
// families share: the check toggle, the inner tables and the item tables.
const std::vector<SheetFrame>& popupActionFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_popup", {"btn_check", 64, 64, true, false}},
        {"ui_popup", {"popup_btn", 260, 110, true, false}},
        {"ui_popup", {"popup_btn_harvestall", 300, 100, true, false}},
        {"ui_popup", {"popup_innertable9", 60, 60, false, false}},
        {"ui_popup", {"popup_innertable29", 60, 60, false, false}},
        // The missions', awards', mailbox's, collection's and buddy rows: pale blue, so their dark
        // hints and timers and their outlined orange or white texts all read on it.
        {"ui_popup",
         {"share_itemtable9", 60, 60, false, false,
          [](cairo_t* cr, double w, double h) {
              drawFramed(cr, 0, 0, w, h, {0.82, 0.90, 0.98}, std::min(w, h) / 4);
          }}},
        {"ui_popupetc", {"popup_arrow_upgrade", 120, 100, false, false}},
        {"ui_popupetc", {"popup_mark_commingsoon", 200, 246, false, false}},
        {"ui_shop", {"shop_itemtable", 340, 535, false, false}},
        {"ui_shop", {"shop_itemtable_small", 300, 356, false, false}},
        {"ui_rewardinfo", {"rewardinfo_desctable", 120, 120, false, false}},
    };
    return kFrames;
}

}  // namespace assets
