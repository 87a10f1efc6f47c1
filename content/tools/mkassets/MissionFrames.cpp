// The mission windows' frames: the description windows' title tables, the reward titles and
// buttons, the complete marks, the rows' alpha table and the event time icon; the menus' overflow
// arrows in the share sheet.
#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& missionFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_mission", {"levelmission_desc_titletable", 1000, 120, false, false}},
        {"ui_mission", {"dailymission_desc_titletable", 1000, 120, false, false}},
        {"ui_mission", {"eventmission_desc_titletable", 1000, 120, false, false}},
        {"ui_mission", {"mission_mark_complete_l", 180, 130, false, false}},
        {"ui_mission", {"mission_mark_complete_s", 130, 96, false, false}},
        {"ui_mission", {"share_itemtable9_alpha", 60, 60, false, false}},
        {"ui_mission", {"jpevent_icon_time", 40, 40, false, false}},
        {"ui_mission_lang", {"mission_reward_title", 300, 60, false, false}},
        {"ui_mission_lang", {"mission_reward_title_all", 300, 60, false, false}},
        {"ui_mission_lang", {"popup_btn_reward", 290, 100, true, false}},
        {"ui_mission_lang", {"popup_btn_pass", 290, 100, true, false}},
        {"ui_mission_lang", {"mission_btn_reward", 220, 84, true, false}},
        {"ui_mission_lang", {"mission_btn_reward_all", 220, 84, true, false}},
        {"ui_mission_lang", {"mission_btn_skip", 180, 84, true, false}},
        {"ui_mission_lang", {"mission_btn_link", 180, 84, true, false}},
        {"ui_share", {"share_arrowbtn_blue_u", 90, 50, false, false}},
        {"ui_share", {"share_arrowbtn_blue_d", 90, 50, false, false}},
    };
    return kFrames;
}

}  // namespace assets
