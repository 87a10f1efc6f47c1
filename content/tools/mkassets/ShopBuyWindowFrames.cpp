// The small buy windows' and the storage cards' frames: the object buy windows' red arrows, and the
// storage cards' action menu table and buttons.
#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& shopBuyWindowFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_share", {"share_arrowbtn_red_l", 90, 130, true, false}},
        {"ui_share", {"share_arrowbtn_red_r", 90, 130, true, false}},
        {"ui_inven", {"inven_menu_table", 337, 230, false, false}},
        {"ui_inven", {"inven_menu_table9", 60, 60, false, false}},
        {"ui_inven", {"inven_btn_place", 290, 84, true, false}},
        {"ui_inven", {"inven_btn_enchant", 290, 84, true, false}},
        {"ui_inven", {"inven_btn_sell", 290, 84, true, false}},
        {"ui_inven", {"inven_btn_apply", 290, 84, true, false}},
    };
    return kFrames;
}

}  // namespace assets
