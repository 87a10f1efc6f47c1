#include <cmath>

#include "Marks.h"
#include "SheetFrames.h"

namespace assets {
namespace {

// The shop management's part-timer bar: the game writes the part-timer count at x 225 and the ticket
// count at x 557; a person stands before the first and a part-timer ticket before the second.
void albaInfoBar(cairo_t* cr, double w, double h) {
    // Pale blue, so the counts the game writes in dark grey read on it.
    drawFramed(cr, 0, 0, w, h, {0.80, 0.88, 0.98}, 4);
    const double s = h * 0.8;
    cairo_save(cr);
    cairo_translate(cr, 80 - s / 2, (h - s) / 2);
    drawMark(cr, "user", s, s);
    cairo_restore(cr);
    // The ticket: a gold slip with notched ends and a star.
    const double x = 440, tw = h * 1.1, th = h * 0.6, y = (h - th) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + tw, y);
    cairo_arc_negative(cr, x + tw, y + th / 2, th * 0.2, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, x + tw, y + th);
    cairo_line_to(cr, x, y + th);
    cairo_arc_negative(cr, x, y + th / 2, th * 0.2, M_PI / 2, -M_PI / 2);
    cairo_close_path(cr);
    fillOutlined(cr, {1.0, 0.82, 0.25}, 3);
    drawStar(cr, x + tw / 2, y + th / 2, th * 0.32, {0.95, 0.45, 0.2});
}

}  // namespace

// The profile card, the part-timer counters and the buddy panel: its toggle, header buttons, list
// frames and the cards' state icons and rank marks.
const std::vector<SheetFrame>& hudBuddyFrames() {
    static const std::vector<SheetFrame> kFrames = {
        // Tall enough that the level over the cover (265 above the bottom) stands below the
        // window's top when the card hangs 47 above it.
        {"ui_main", {"profilebar_table", 230, 360, false, false}},
        // The level (43 high, centred 265 above the card's bottom) reads in dark digits on this pale
        // plate, which rises from 231 to 296 so the whole line stands on it.
        {"ui_main",
         {"profilebar_cover", 205, 65, false, false,
          [](cairo_t* cr, double w, double h) {
              drawFramed(cr, 0, 0, w, h, {0.98, 0.93, 0.74}, 4);
          }}},
        {"ui_main", {"albainfo_bar", 640, 64, false, false, albaInfoBar}},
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
