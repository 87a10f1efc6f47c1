// The enchant window's screens: the select and main screens' slots, level rows, chance bar and cost
// buttons, the success and failure screens' tables and texts; with the shared inner panel and the
// star title table they stand on.
#include <vector>

#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& enchantFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_objectenchant", {"objectenchant_select_bg", 1100, 760, false, false}},
        {"ui_objectenchant", {"objectenchant_select_character", 360, 620, false, false}},
        {"ui_objectenchant", {"objectenchant_slot_empty", 500, 560, false, false}},
        {"ui_objectenchant", {"objectenchant_slot_selected", 500, 560, false, false}},
        // A level not reached yet: pale under its grey title.
        {"ui_objectenchant",
         {"objectenchant_desctable_incompleted", 1100, 140, false, false,
          [](cairo_t* cr, double w, double h) {
              drawFramed(cr, 0, 0, w, h, Rgb{0.93, 0.88, 0.98}, 4);
          }}},
        // A level reached: deep green, so its outlined orange title and white effect read on it.
        {"ui_objectenchant",
         {"objectenchant_desctable_completed", 1100, 140, false, false,
          [](cairo_t* cr, double w, double h) {
              drawFramed(cr, 0, 0, w, h, Rgb{0.16, 0.42, 0.30}, 4);
          }}},
        {"ui_objectenchant", {"objectenchant_probabilitybar_table", 220, 36, false, false}},
        {"ui_objectenchant", {"objectenchant_probabilitybar_gauge", 212, 28, false, false}},
        {"ui_objectenchant", {"objectenchant_btn_ehcnat", 480, 96, true, true}},
        {"ui_objectenchant", {"objectenchant_btn_ehcnat_max", 480, 150, false, false}},
        {"ui_objectenchant", {"objectenchant_success_itemtable", 330, 400, false, false}},
        {"ui_objectenchant", {"objectenchant_success_desctable_before", 560, 130, false, false}},
        {"ui_objectenchant", {"objectenchant_success_desctable_after", 560, 130, false, false}},
        {"ui_objectenchant", {"objectenchant_success_desctable_arrow", 80, 60, false, false}},
        // Inside the success frame from 121 left of its right end, clear of its border.
        {"ui_objectenchant_lang", {"objectenchant_succ_text", 92, 64, false, false}},
        {"ui_objectenchant_lang", {"objectenchant_fail_text", 500, 100, false, false}},
        {"ui_share", {"share_listtableinner9_2", 60, 60, false, false}},
        {"ui_popup", {"popup_titletable_star_1000", 1000, 129, false, false}},
    };
    return kFrames;
}

}  // namespace assets
