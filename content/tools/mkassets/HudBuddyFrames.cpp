#include "SheetFrames.h"

namespace assets {

// The profile card, the part-timer counters and the buddy panel: its toggle, header buttons, list
// frames and the cards' state icons and rank marks.
const std::vector<SheetFrame>& hudBuddyFrames() {
    static const std::vector<SheetFrame> kFrames = {
        // Tall enough that the level over the cover (265 above the bottom) stands below the
        // window's top when the card hangs 47 above it.
        {"ui_main", {"profilebar_table", 230, 360, false, false}},
        {"ui_main", {"profilebar_cover", 205, 40, false, false}},
        {"ui_main", {"albainfo_bar", 640, 64, false, false}},
        {"ui_main", {"buddymenu_btn", 220, 150, true, false}},
        {"ui_main", {"buddymenuexpand_btn_add", 170, 90, true, false}},
        {"ui_main", {"buddymenuexpand_btn_refresh", 90, 90, true, false}},
        {"ui_main", {"buddymenuexpand_btn_ridiv", 170, 90, true, false}},
        {"ui_main", {"buddymenuexpand_btn_share", 170, 90, true, false}},
        {"ui_main", {"buddymenuexpand_btn_social_invite", 170, 90, true, false}},
        {"ui_share", {"share_listtable9", 90, 90, false, false}},
        // The full-screen windows' inner panel, pale: the shop management's area figures stand on it
        // in blue.
        {"ui_share",
         {"share_listtableinner9", 60, 60, false, false,
          [](cairo_t* cr, double w, double h) {
              drawFramed(cr, 0, 0, w, h, {0.94, 0.97, 1.0}, 15);
          }}},
        {"ui_share", {"buddyitem_stateicon_help", 60, 60, false, false}},
        {"ui_share", {"buddyitem_stateicon_promohelp", 60, 60, false, false}},
        {"ui_share", {"buddyitem_stateicon_alba", 60, 60, false, false}},
        {"ui_share", {"buddyitem_stateicon_promoalba", 60, 60, false, false}},
        {"ui_share", {"buddyitem_stateicon_minigame", 60, 60, false, false}},
        {"ui_share", {"buddyitem_rankmark_1", 70, 70, false, false}},
        {"ui_share", {"buddyitem_rankmark_2", 70, 70, false, false}},
        {"ui_share", {"buddyitem_rankmark_3", 70, 70, false, false}},
    };
    return kFrames;
}

}  // namespace assets
