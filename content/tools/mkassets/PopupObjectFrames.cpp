// The object popups' frames: the build complete and time-over cards with the cost gauge, the rebuy
// and remove buttons with the not-for-sale mark, and the age-group buttons of the purchase check.
#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& popupObjectFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_shop", {"shop_producttable_533", 340, 533, false, false}},
        {"ui_shop", {"shop_producttable_348", 300, 348, false, false}},
        {"ui_shop", {"shop_itemtable_gaugetable", 280, 36, false, false}},
        {"ui_shop", {"shop_itemtable_gauge", 272, 28, false, false}},
        {"ui_popup", {"popup_btn_rebuy", 260, 110, true, true}},
        {"ui_popup", {"popup_btn_remove", 260, 110, true, false}},
        {"ui_popup", {"share_mark_x", 60, 60, false, false}},
        {"ui_popupetc", {"popupetc_btn_chargeage_1", 300, 110, true, false}},
        {"ui_popupetc", {"popupetc_btn_chargeage_2", 300, 110, true, false}},
        {"ui_popupetc", {"popupetc_btn_chargeage_3", 300, 110, true, false}},
    };
    return kFrames;
}

}  // namespace assets
