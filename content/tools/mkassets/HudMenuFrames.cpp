/*
 * Keeps one fixed table of picture frames and hands out a reference to it. A row pairs a sheet's
 * name with a frame: its own name, width, height, two flags and, for the new marks, the function
 * that draws it. Two rows on different sheets share that one function, so both marks look alike,
 * while the other rows give no function and leave that field at its default. The table is built at
 * the first call and is the same one at later calls.
 */
#include <algorithm>
#include <cmath>

#include "SheetFrames.h"

namespace assets {

namespace {

// A new mark: a red disc in a white rim, under the letter of its captions line.
void drawNewMark(cairo_t* cr, double w, double h) {
    // Drops whatever path the context still holds: cairo_arc would otherwise join the old current
    // point to the start of the circle with a straight line, and the fill would take it in.
    cairo_new_path(cr);
    // The shorter side sets the radius, so the disc stays round and inside a frame that is not
    // square. At 44 x 44 the centre is (22, 22) and the radius 44 / 2 - 2 = 20, which leaves 2 on
    // each side for the rim.
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 2, 0, 2 * M_PI);
    // The second colour is the rim's, given here because it has to be white. Cairo centres a
    // stroke on its path, so a rim 3 wide reaches 1.5 past the disc, within the 2 left free above;
    // a wider rim needs a smaller radius.
    fillOutlined(cr, {0.90, 0.16, 0.18}, {1.0, 1.0, 1.0}, 3);
}

}  // namespace

// The material bar and its panel, the game, added and edit menu bars, the area bar with its store
// fan, the fold-out switches and the new marks. The small frames go on the main sheet, lowest
// first so that they share rows; the large buttons and the panel on its language sheet.
const std::vector<SheetFrame>& hudMenuFrames() {
    // The names are string literals, which last as long as the program. A name put together at run
    // time would need storage that outlives this table, as the rows keep only a pointer to it. The
    // order of the rows matters too: on "ui_main" the heights climb 44, 48, 64, 76, so a new frame
    // there belongs beside those of its own height.
    static const std::vector<SheetFrame> kFrames = {
        {"ui_main", {"newmark_btn", 44, 44, false, false, drawNewMark}},
        {"ui_main", {"ctrlicon_bottom", 72, 48, false, false}},
        {"ui_main", {"ctrlicon_top", 72, 48, false, false}},
        {"ui_main", {"ctrlicon_fix", 72, 48, false, false}},
        {"ui_main", {"ctrlicon_left", 72, 48, false, false}},
        {"ui_main", {"ctrlicon_right", 72, 48, false, false}},
        {"ui_main", {"materialbar2_table", 250, 64, false, false}},
        {"ui_main", {"materialbar2_gauge", 250, 64, false, false}},
        {"ui_main", {"materialicon_1", 76, 76, false, false}},
        {"ui_main", {"materialicon_2", 76, 76, false, false}},
        {"ui_main", {"materialicon_3", 76, 76, false, false}},
        {"ui_main", {"materialicon_4", 76, 76, false, false}},
        {"ui_main", {"materialicon_5", 76, 76, false, false}},
        {"ui_main", {"materialicon_6", 76, 76, false, false}},
        {"ui_main", {"materialicon_7", 76, 76, false, false}},
        {"ui_main", {"materialicon_8", 76, 76, false, false}},
        {"ui_main", {"materialicon_9", 76, 76, false, false}},
        {"ui_main", {"materialicon_10", 76, 76, false, false}},
        {"ui_main", {"materialicon_11", 76, 76, false, false}},
        {"ui_main", {"materialicon_12", 76, 76, false, false}},
        {"ui_share", {"share_mark_new", 44, 44, false, false, drawNewMark}},
        {"ui_share", {"share_icon_play", 64, 64, false, false}},
        {"ui_main_lang", {"gameedit_btn_shop", 120, 120, true, false}},
        {"ui_main_lang", {"gameedit_btn_inven", 120, 120, true, false}},
        {"ui_main_lang", {"gameedit_btn_edittile", 120, 120, false, false}},
        {"ui_main_lang", {"gameedit_btn_editobject", 120, 120, false, false}},
        {"ui_main_lang", {"gameedit_btn_viewflat", 120, 120, false, false}},
        {"ui_main_lang", {"gameedit_btn_viewnormal", 120, 120, false, false}},
        {"ui_main_lang", {"gamemenu_subbtn0", 120, 120, true, false}},
        {"ui_main_lang", {"gamemenu_subbtn1", 120, 120, true, false}},
        {"ui_main_lang", {"gamemenu_subbtn2", 120, 120, true, false}},
        {"ui_main_lang", {"gamemenu_subbtn3", 120, 120, true, false}},
        {"ui_main_lang", {"gamemenu_subbtn4", 120, 120, true, false}},
        {"ui_main_lang", {"gamemenu_subbtn5", 120, 120, true, false}},
        {"ui_main_lang", {"gamemenu_subbtn6", 120, 120, true, false}},
        {"ui_main_lang", {"gamemenu_subbtn7", 120, 120, true, false}},
        {"ui_main_lang", {"gamemenu_subbtn8", 120, 120, true, false}},
        {"ui_main_lang", {"gameaddedmenu_subbtn2", 120, 120, true, false}},
        {"ui_main_lang", {"areamenu_subbtn_store0", 100, 100, true, false}},
        {"ui_main_lang", {"areamenu_subbtn_store1", 100, 100, true, false}},
        {"ui_main_lang", {"areamenu_subbtn_store2", 100, 100, true, false}},
        {"ui_main_lang", {"areamenu_subbtn_store3", 100, 100, true, false}},
        {"ui_main_lang", {"areamenu_subbtn_store4", 100, 100, true, false}},
        {"ui_main_lang", {"gamemenu_btn", 150, 150, true, false}},
        {"ui_main_lang", {"areamenu_mainbtn_store", 150, 150, true, false}},
        {"ui_main_lang", {"areamenu_mainbtn_farm", 150, 150, true, false}},
        {"ui_main_lang", {"areamenu_mainbtn2_store0", 150, 150, true, false}},
        {"ui_main_lang", {"areamenu_mainbtn2_store1", 150, 150, true, false}},
        {"ui_main_lang", {"areamenu_mainbtn2_store2", 150, 150, true, false}},
        {"ui_main_lang", {"areamenu_mainbtn2_store3", 150, 150, true, false}},
        {"ui_main_lang", {"areamenu_mainbtn2_store4", 150, 150, true, false}},
        {"ui_main_lang", {"areamenu_mainbtn2_farm", 150, 150, true, false}},
        {"ui_main_lang", {"materialinfobar_table", 340, 336, false, false}},
    };
    // The reference stays good until the program ends, since the table is static and const.
    return kFrames;
}

}  // namespace assets
