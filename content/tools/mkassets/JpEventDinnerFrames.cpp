// The dinner play's frames: the help-send button and its lock, the guest's timer and reward plates,
// the result stamps and their buttons, the food cards' table, marks and buttons, and the dinner
// popups' items and buttons. Words go in the _lang sheet.
#include <cmath>

#include "SheetFrames.h"

namespace assets {
namespace {

// A round mark of its own colour with a white tick (cleared) or a dot (can be given).
DrawFn mark(Rgb fill, bool tick) {
    return [fill, tick](cairo_t* cr, double w, double h) {
        cairo_new_path(cr);
        cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 3, 0, 2 * M_PI);
        fillOutlined(cr, fill, 3);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, std::min(w, h) / 9);
        if (tick) {
            cairo_move_to(cr, w * 0.28, h * 0.52);
            cairo_line_to(cr, w * 0.45, h * 0.70);
            cairo_line_to(cr, w * 0.74, h * 0.32);
            cairo_stroke(cr);
        } else {
            cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 7, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    };
}

// A padlock over the help-send button.
void lock(cairo_t* cr, double w, double h) {
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.15, 0.55);
    roundedRectPath(cr, 0, 0, w, h, 12);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_set_line_width(cr, 8);
    cairo_set_source_rgb(cr, 0.95, 0.8, 0.2);
    cairo_arc(cr, w / 2, h * 0.42, h * 0.16, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    roundedRectPath(cr, w / 2 - h * 0.24, h * 0.42, h * 0.48, h * 0.34, 6);
    fillOutlined(cr, {0.95, 0.8, 0.2}, 3);
}

// The helper's plate: clear but for a teal frame about the picture's place, 61 above its bottom.
void helperPlate(cairo_t* cr, double w, double h) {
    const double side = 92, cy = h - 61;
    roundedRectPath(cr, w / 2 - side / 2, cy - side / 2, side, side, 14);
    fillOutlined(cr, {0.25, 0.78, 0.70}, 4);
}

// A stamp: a tilted band of its colour.
DrawFn stamp(Rgb fill) {
    return [fill](cairo_t* cr, double w, double h) {
        roundedRectPath(cr, 6, 6, w - 12, h - 12, h / 4);
        fillOutlined(cr, fill, 8);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 6);
        roundedRectPath(cr, 22, 22, w - 44, h - 44, h / 6);
        cairo_stroke(cr);
    };
}

}  // namespace

const std::vector<SheetFrame>& jpEventDinnerFrames() {
    static const std::vector<SheetFrame> kFrames = {
        // 200 wide: centred 1747 in, the button ends 10 short of the food panel's right edge, and
        // clear of the guest's balloon that reaches 1636.
        {"ui_jpevent_lang", {"jpevent_btn_help_send", 200, 110, true, true}},
        {"ui_jpevent", {"jpevent_btn_help_send_lock", 200, 110, false, false, lock}},
        {"ui_jpevent", {"jpevent_timetable", 284, 56, false, false}},
        {"ui_jpevent", {"jpevent_dinner_rewardtable", 220, 130, false, false}},
        {"ui_jpevent_lang", {"jpevent_dinner_fail", 420, 200, false, false, stamp({0.85, 0.2, 0.2})}},
        {"ui_jpevent_lang", {"jpevent_dinner_clear", 420, 200, false, false, stamp({0.2, 0.7, 0.3})}},
        {"ui_jpevent_lang", {"jpevent_btn_nextguest", 300, 100, true, false}},
        {"ui_jpevent_lang", {"jpevent_btn_reward3", 300, 100, true, false}},
        {"ui_jpevent", {"jpevent_dinner_itemtable", 236, 220, false, false}},
        {"ui_jpevent", {"jpevent_dinner_mark_enable", 52, 52, false, false, mark({0.2, 0.6, 0.95}, false)}},
        {"ui_jpevent", {"jpevent_dinner_mark_clear", 150, 150, false, false, mark({0.25, 0.75, 0.3}, true)}},
        {"ui_jpevent_lang", {"jpevent_btn_help_request", 64, 64, true, false}},
        {"ui_jpevent_lang", {"jpevent_btn_skip", 200, 80, true, false}},
        {"ui_jpevent_lang", {"jpevent_btn_reward2", 200, 80, true, false}},
        // The helper's plate is stretched to 135 x 159 at the card's top right: drawn on a picture
        // this large, the helper's 70-square picture (61 above the plate's bottom) comes out 47
        // wide at the card's right, beside the food, framed by a small round square.
        {"ui_jpevent", {"jpevent_dinner_item_usertable", 200, 236, false, false, helperPlate}},
        {"ui_jpevent", {"jpevent_dinner_itemtable2", 180, 180, false, false}},
        {"ui_jpevent", {"jpevent_listtable9", 90, 90, false, false}},
        // The event points' coin: its "P" comes from the captions.
        {"ui_jpevent",
         {"jpevent_icon_pt", 100, 100, false, false,
          [](cairo_t* cr, double w, double h) {
              cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 3, 0, 2 * M_PI);
              fillOutlined(cr, {0.95, 0.7, 0.1}, 3);
          }}},
        {"ui_jpevent_lang", {"jpevent_btn_nextguest2", 360, 100, true, false}},
        {"ui_jpevent_lang", {"btn_help_instantly", 300, 110, true, false}},
    };
    return kFrames;
}

}  // namespace assets
