// The event windows' frames: the page top, the nine-slice panels, dividers, tabs and sub-tab toggles; the
// point-reward rows and buttons; the rank rows, marks and buttons. Words go in the _lang sheet.
#include "SheetFrames.h"

namespace assets {
namespace {

// A rank mark: a medal of its own colour carrying its number.
DrawFn rankMark(int rank, Rgb fill) {
    return [rank, fill](cairo_t* cr, double w, double h) {
        roundedRectPath(cr, 2, 2, w - 4, h - 4, w / 2 - 2);
        fillOutlined(cr, fill, 3);
        drawNumberCentred(cr, rank, w, h, h * 0.5, {0.1, 0.1, 0.1});
    };
}

}  // namespace

const std::vector<SheetFrame>& jpEventFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_jpevent", {"jpevent_bg_top", 1920, 150, false, false}},
        {"ui_jpevent", {"jpevent_table9_y", 90, 90, false, false}},
        {"ui_jpevent", {"jpevent_table9_y2", 90, 90, false, false}},
        {"ui_jpevent", {"jpevent_table9_y3", 90, 90, false, false}},
        {"ui_jpevent", {"jpevent_line_table", 8, 600, false, false}},
        {"ui_jpevent", {"jpevent_line_list", 1100, 6, false, false}},
        {"ui_jpevent_lang", {"jpevent_tap_0", 180, 90, true, false}},
        {"ui_jpevent_lang", {"jpevent_tap_1", 180, 90, true, false}},
        {"ui_jpevent_lang", {"jpevent_btn_food", 300, 80, true, false}},
        {"ui_jpevent_lang", {"jpevent_btn_achieve_reward", 300, 80, true, false}},
        {"ui_jpevent_lang", {"jpevent_btn_franchise", 300, 80, true, false}},
        {"ui_jpevent_lang", {"jpevent_btn_group_rank", 300, 80, true, false}},
        {"ui_jpevent_lang", {"jpevent_btn_helper", 300, 80, true, false}},
        {"ui_jpevent", {"jpevent_listtable_achieve", 1178, 110, false, false}},
        {"ui_jpevent", {"jpevent_listtable_achieve_total", 1178, 110, false, false}},
        {"ui_jpevent", {"jpevent_mark_clear", 150, 80, false, false}},
        {"ui_jpevent_lang", {"jpevent_btn_reward", 180, 80, true, false}},
        {"ui_jpevent_lang", {"jpevent_btn_reward_all", 220, 80, true, false}},
        {"ui_jpevent_lang", {"jpevent_btn_quest_curr", 220, 80, true, false}},
        {"ui_jpevent", {"jpevent_listtable_rank", 1178, 110, false, false}},
        {"ui_jpevent", {"jpevent_listtable_rank_player", 1178, 110, false, false}},
        {"ui_jpevent", {"jpevent_rankmark_player", 36, 36, false, false}},
        {"ui_jpevent", {"jpevent_rankmark_1", 36, 36, false, false, rankMark(1, {0.95, 0.80, 0.20})}},
        {"ui_jpevent", {"jpevent_rankmark_2", 36, 36, false, false, rankMark(2, {0.80, 0.82, 0.86})}},
        {"ui_jpevent", {"jpevent_rankmark_3", 36, 36, false, false, rankMark(3, {0.80, 0.52, 0.30})}},
        {"ui_jpevent", {"jpevent_rankmark_4", 36, 36, false, false, rankMark(4, {0.45, 0.70, 0.90})}},
        {"ui_jpevent", {"jpevent_rankmark_5", 36, 36, false, false, rankMark(5, {0.55, 0.85, 0.55})}},
        {"ui_jpevent_lang", {"jpevent_btn_rank_rank_p", 180, 80, false, false}},
        {"ui_jpevent_lang", {"jpevent_btn_rank_rewardinfo", 180, 80, true, false}},
        {"ui_jpevent_lang", {"jpevent_btn_rank_reward", 180, 80, true, true}},
        {"ui_jpevent_lang", {"jpevent_btn_rank_reward_complete", 180, 80, false, false}},
        {"ui_jpevent_lang", {"jpevent_btn_more", 1100, 90, true, false}},
    };
    return kFrames;
}

}  // namespace assets
