// The UI sprite sheets under code_fix/ui/ui_image/: flat distinct colours, visible borders and
// nine-slice frames with thick borders, so that pixel probes tell the frames apart.
#include <string>
#include <vector>

#include "Assets.h"

namespace assets {
namespace {

struct FrameRow {
    const char* name;  // without ".png"
    int w, h;
    bool pressed;           // also "<name>_p.png"
    bool disabled;          // also "<name>_d.png"
    DrawFn draw = nullptr;  // the flat default when unset
};

// The placement grid of one floor tile: a translucent diamond outline filling the 128 x 64 frame.
void drawTileGrid(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2, 1.5);
    cairo_line_to(cr, w - 1.5, h / 2);
    cairo_line_to(cr, w / 2, h - 1.5);
    cairo_line_to(cr, 1.5, h / 2);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The end of the wall at the floor's side corners: a brick-coloured post as high as a wall panel.
void drawWallEdge(cairo_t* cr, double w, double h) {
    drawFramed(cr, 0, 0, w, h, Rgb{0.55, 0.27, 0.18}, 3);
}

struct SheetRow {
    const char* base;
    std::vector<FrameRow> frames;
};

const std::vector<SheetRow>& sheets() {
    static const std::vector<SheetRow> kSheets = {
        {"ui_shop",
         {{"shop_table9", 90, 90, false, false},
          {"shop_tableinner9", 60, 60, false, false},
          {"shop_tab_1", 180, 90, true, true},
          {"shop_tab_2", 180, 90, true, true},
          {"shop_tab_3", 180, 90, true, true},
          {"shop_tab_4", 180, 90, true, true},
          {"shop_subtab_1", 120, 60, true, true},
          {"shop_subtab_2", 120, 60, true, true},
          {"shop_subtab_3", 120, 60, true, true},
          {"shop_subtab_4", 120, 60, true, true},
          {"shop_subtab_5", 120, 60, true, true},
          {"shop_subtab_6", 120, 60, true, true},
          {"shop_subtab_7", 120, 60, true, true},
          {"shop_subtab_8", 120, 60, true, true},
          {"shop_subtab_9", 120, 60, true, true},
          {"shop_subtab_10", 120, 60, true, true}}},
        {"ui_shop_lang", {}},
        {"ui_jpevent", {}},
        {"ui_jpevent_lang", {}},
        {"ui_main",
         {{"baricon_gold", 48, 48, false, false},
          {"baricon_ruby", 48, 48, false, false},
          {"baricon_cash", 48, 48, false, false},
          {"baricon_xp", 48, 48, false, false},
          {"baricon_heart", 48, 48, false, false},
          {"baricon_level", 48, 48, false, false},
          {"mainbar_value", 260, 60, false, false},
          {"mainbar_gauge", 260, 60, false, false},
          {"tilemap_grid_b", 128, 64, false, false, drawTileGrid},
          {"tilemap_wall_edge", 18, 192, false, false, drawWallEdge}}},
        {"ui_main_lang", {}},
        {"ui_popup",
         {{"popup_table9", 90, 90, false, false},
          {"popup_listtable9", 60, 60, false, false},
          {"popup_titletable9", 60, 60, false, false},
          {"popup_titletable_star_1314", 400, 100, false, false},
          {"popup_tabledeco_levelup", 300, 80, false, false},
          {"popup_btn_buy", 200, 80, true, true},
          {"popup_btn_sell", 200, 80, true, true},
          {"popup_btn_ok", 200, 80, true, false},
          {"popup_btn_cancel", 200, 80, true, false},
          {"popup_btn_yes", 200, 80, true, false},
          {"popup_btn_no", 200, 80, true, false},
          {"popup_btn_cashshop", 200, 80, true, false},
          {"popup_arrow_l", 70, 70, true, false},
          {"popup_arrow_r", 70, 70, true, false},
          {"popup_sliderTrack", 400, 24, false, false},
          {"popup_sliderProgress", 400, 24, false, false},
          {"popup_sliderThumb", 48, 48, false, false},
          {"popup_checkbtn_287", 287, 80, true, false},
          {"popup_textbtn", 220, 70, true, false},
          {"popup_textbtn2", 220, 70, true, false}}},
        {"ui_popup_lang", {}},
        {"ui_popupetc", {}},
        {"ui_popupetc_lang", {}},
        {"ui_share",
         {{"btn_close", 80, 80, true, false},
          {"btn_filter", 120, 70, true, false},
          {"btn_sort", 120, 70, true, false},
          {"share_title_npc", 200, 200, false, false},
          {"share_tutoarrow_d", 60, 60, false, false},
          {"share_tutoarrow_u", 60, 60, false, false},
          {"share_tutoarrow_r", 60, 60, false, false},
          {"share_tutoarrow_l", 60, 60, false, false},
          {"userbar_table", 400, 120, false, false},
          {"userbar_nametable", 240, 50, false, false},
          {"userbar_cover_none", 120, 120, false, false},
          {"userbar_cover_following", 120, 120, false, false},
          {"userbar_cover_follower", 120, 120, false, false},
          {"userbar_cover_each", 120, 120, false, false},
          {"userbar_cover_gm", 120, 120, false, false}}},
        {"ui_toast", {}},
        {"ui_inven", {}},
        {"ui_inven_lang", {}},
    };
    return kSheets;
}

}  // namespace

bool makeUiSheets(const Output& out) {
    for (const SheetRow& row : sheets()) {
        Sheet sheet;
        for (const FrameRow& f : row.frames) {
            const std::string name = f.name;
            if (f.draw)
                sheet.add(name + ".png", f.w, f.h, f.draw);
            else
                sheet.addFlat(name + ".png", f.w, f.h);
            if (f.pressed) sheet.addFlat(name + "_p.png", f.w, f.h);
            if (f.disabled) sheet.addFlat(name + "_d.png", f.w, f.h);
        }
        if (!sheet.write(out, "download/files/gm/code_fix/ui/ui_image", row.base)) return false;
    }
    return true;
}

}  // namespace assets
