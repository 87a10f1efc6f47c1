#include "SheetFrames.h"

namespace assets {

// The award, shop-management, auto-help and manito windows: their tops, titles, tabs, rows and
// buttons, and the award reward popup's table, deco and ribbon.
const std::vector<SheetFrame>& manageAwardFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_award", {"award_bg_top", 1920, 180, false, false}},
        {"ui_award", {"award_star", 64, 64, false, false}},
        {"ui_award", {"award_star_empty", 64, 64, false, false}},
        {"ui_award", {"award_gaugetable", 400, 56, false, false}},
        {"ui_award", {"award_gauge", 392, 48, false, false}},
        {"ui_award", {"award_reward_table", 300, 200, false, false}},
        {"ui_award_lang", {"award_title", 320, 80, false, false}},
        {"ui_award_lang", {"award_btn_reward", 300, 90, true, false}},
        {"ui_award_lang", {"award_mark_complete", 260, 260, false, false}},
        {"ui_manageinfo", {"manageinfo_bg_top", 1920, 180, false, false}},
        // Under the area tab's five lines of figures, 111 apart from 60 above its foot; near white:
        // the figures' blue names and dark blue values stand on it.
        {"ui_manageinfo",
         {"manageinfo_area_table", 1700, 560, false, false,
          [](cairo_t* cr, double w, double h) {
              drawFramed(cr, 0, 0, w, h, {0.98, 0.99, 1.0}, 3);
          }}},
        // A sent part-timer's row: pale lavender, so its dark time left reads beside the outlined
        // name and rewards.
        {"ui_manageinfo",
         {"manageinfo_alba_listtable", 1760, 150, false, false,
          [](cairo_t* cr, double w, double h) {
              drawFramed(cr, 0, 0, w, h, {0.90, 0.88, 0.99}, 3);
          }}},
        {"ui_manageinfo", {"manageinfo_alba_icontable", 120, 120, false, false}},
        {"ui_manageinfo_lang", {"manageinfo_title", 320, 80, false, false}},
        {"ui_manageinfo_lang", {"manageinfo_tap_0", 200, 90, false, false}},
        {"ui_manageinfo_lang", {"manageinfo_tap_0_p", 200, 90, false, false}},
        {"ui_manageinfo_lang", {"manageinfo_tap_1", 200, 90, false, false}},
        {"ui_manageinfo_lang", {"manageinfo_tap_1_p", 200, 90, false, false}},
        {"ui_manageinfo_lang", {"manageinfo_tap_2", 200, 90, false, false}},
        {"ui_manageinfo_lang", {"manageinfo_tap_2_p", 200, 90, false, false}},
        {"ui_manageinfo_lang", {"manageinfo_area_subtab_0", 160, 70, true, false}},
        {"ui_manageinfo_lang", {"manageinfo_area_subtab_1", 160, 70, true, false}},
        {"ui_manageinfo_lang", {"manageinfo_area_subtab_2", 160, 70, true, false}},
        {"ui_manageinfo_lang", {"manageinfo_alba_subtab_0", 160, 70, true, false}},
        {"ui_manageinfo_lang", {"manageinfo_alba_subtab_1", 160, 70, true, false}},
        {"ui_manageinfo_lang", {"manageinfo_alba_btn_albacancel", 200, 80, true, false}},
        {"ui_autohelp", {"autohelp_bg_top", 1920, 180, false, false}},
        {"ui_autohelp", {"autohelp_deco", 300, 120, false, false}},
        {"ui_autohelp", {"autohelp_check", 80, 80, false, false}},
        {"ui_autohelp_lang", {"autohelp_title", 320, 80, false, false}},
        {"ui_autohelp_lang", {"autohelp_btn_help", 200, 80, true, false}},
        {"ui_manito", {"manito_bg_top", 1920, 180, false, false}},
        {"ui_manito", {"manito_deco", 300, 120, false, false}},
        {"ui_manito", {"manito_check", 80, 80, false, false}},
        {"ui_manito_lang", {"manito_title", 320, 80, false, false}},
        {"ui_manito_lang", {"manito_btn_help", 200, 80, true, false}},
        {"ui_popup", {"popup_reward_table9", 90, 90, false, false}},
        {"ui_popup", {"popup_reward_tabledeco", 600, 300, false, false}},
        {"ui_popup", {"popup_reward_titletable_greenribbon_m", 700, 110, false, false}},
    };
    return kFrames;
}

}  // namespace assets
