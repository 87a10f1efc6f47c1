// The notice popups' frames: the evaluate, exit and review buttons, the title table, ornament and title
// pictures of the area-expansion and store-opening notices, the ad gacha's title bar and buttons, and the
// close and disabled OK buttons the other popup families share; the ad gacha's information button
// carries the information mark, small in the middle of its touch area: the window centres it 45 in
// from the table's left edge, so a larger mark would lie over the table's border.
#include "Marks.h"
#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& popupNoticeFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_popup", {"popup_btn_later", 200, 80, true, false}},
        {"ui_popup", {"popup_btn_homepage", 200, 80, true, false}},
        {"ui_popup", {"popup_btn_moregame", 200, 80, true, false}},
        {"ui_popup", {"popup_btn_reivew", 200, 80, true, false}},
        {"ui_popup", {"popup_btn_close", 200, 80, true, false}},
        {"ui_popup", {"popup_btn_ok_d", 200, 80, false, false}},
        {"ui_popup", {"popup_titletable_flower_1000", 1000, 60, false, false}},
        {"ui_popup", {"popup_titletable_green_1000", 1000, 129, false, false}},
        {"ui_popup", {"popup_btn_ad", 300, 100, true, false}},
        {"ui_popup",
         {"popup_info", 90, 90, false, false,
          [](cairo_t* cr, double w, double h) {
              const double side = 44;
              cairo_translate(cr, (w - side) / 2, (h - side) / 2);
              drawMark(cr, "desc", side, side);
          }}},
        {"ui_popupetc", {"popupetc_titletable9", 60, 60, false, false}},
        {"ui_popupetc", {"popupetc_areaexpand_title", 420, 110, false, false}},
        {"ui_popupetc", {"popupetc_storeopen_title", 420, 110, false, false}},
    };
    return kFrames;
}

}  // namespace assets
