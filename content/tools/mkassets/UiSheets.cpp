// The UI sprite sheets under code_fix/ui/ui_image/: flat distinct colours, visible borders and
// nine-slice frames with thick borders, so that pixel probes tell the frames apart. Frames of the
// shop objects take shapes by their name (balloons, menu ring and buttons, tile marks, the focus
// arrow, the progress dial) from the looks table.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Assets.h"
#include "Captions.h"
#include "Marks.h"
#include "SheetFrames.h"
#include "WindowLooks.h"

namespace assets {
namespace {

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

// The resource bars: a dark rounded frame with a lighter inner track, tinted by the bar's kind; the
// gauge is the inner track alone in green, clear around it, so a part-filled gauge shows the frame's
// track beyond its fill.
constexpr double kBarInset = 6;
void barPath(cairo_t* cr, double x, double y, double w, double h) {
    const double r = h / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, M_PI / 2);
    cairo_arc(cr, x + r, y + r, r, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
}
DrawFn barFrame(Rgb tint) {
    return [tint](cairo_t* cr, double w, double h) {
        barPath(cr, 1, 1, w - 2, h - 2);
        fillOutlined(cr, shade(tint, 0.45), 2);
        barPath(cr, kBarInset, kBarInset, w - 2 * kBarInset, h - 2 * kBarInset);
        const Rgb track = mix(tint, {0.1, 0.1, 0.1}, 0.6);
        cairo_set_source_rgb(cr, track.r, track.g, track.b);
        cairo_fill(cr);
    };
}
void drawBarGauge(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, kBarInset, kBarInset, w - 2 * kBarInset, h - 2 * kBarInset);
    cairo_set_source_rgb(cr, 0.35, 0.85, 0.30);
    cairo_fill(cr);
}

// The popups' list ground: a calm inset tray with a dark rim under the rows, not a loud box where a
// list has no rows.
void drawListTray(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 3, 3, w - 6, h - 6, 12);
    cairo_set_source_rgb(cr, 0.76, 0.85, 0.94);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.25, 0.36, 0.52);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The cook popup's part-timer marks: a light tag with who may cook here (any friend: three people;
// each asked: one; nobody: one struck through); the reserved one is bare, the game puts the reserved
// friend's picture and name on it.
DrawFn albaMark(int people, bool struck) {
    return [people, struck](cairo_t* cr, double w, double h) {
        roundedRectPath(cr, 3, 3, w - 6, h - 6, 18);
        fillOutlined(cr, {0.93, 0.90, 0.98}, 4);
        const double side = h * 0.5, step = people > 1 ? side * 0.9 : 0;
        for (int i = 0; i < people; ++i) {
            cairo_save(cr);
            cairo_translate(cr, w / 2 - side / 2 + (i - (people - 1) / 2.0) * step, h * 0.25);
            drawMark(cr, "user", side, side);
            cairo_restore(cr);
        }
        if (!struck) return;
        cairo_move_to(cr, w * 0.3, h * 0.82);
        cairo_line_to(cr, w * 0.7, h * 0.18);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgb(cr, 0.85, 0.15, 0.2);
        cairo_set_line_width(cr, h * 0.08);
        cairo_stroke(cr);
    };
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
         {{"mainbar_value", 260, 60, false, false},
          {"mainbar_gauge", 260, 60, false, false},
          // Resource and gauge bars of the main screen. The full-screen windows' row of five, from
          // x 235 with gaps of 40, ends at 1795, clear of the close button 8 in from the top-right
          // corner of a 1920-wide window.
          {"basebar_table", 280, 64, false, false, barFrame({0.45, 0.45, 0.55})},
          {"basebar_table_gold", 280, 64, false, false, barFrame({0.95, 0.75, 0.15})},
          {"basebar_table_ruby", 280, 64, false, false, barFrame({0.90, 0.20, 0.40})},
          {"basebar_table_heart", 280, 64, false, false, barFrame({0.95, 0.45, 0.60})},
          {"basebar_gauge", 280, 64, false, false, drawBarGauge},
          // Object balloons: the blank one holds an icon at y 104 and a count at y 48, the photo
          // ones a 106 x 105 photo down to h - 103.
          {"objectballoon_blank", 140, 160, false, false},
          {"objectballoon_bonus_table", 70, 40, false, false},
          {"objectballoon_install", 140, 160, false, false},
          {"objectballoon_cook_enable", 140, 160, false, false},
          {"objectballoon_help_enable", 140, 160, false, false},
          {"objectballoon_help_request", 140, 160, false, false},
          {"objectballoon_help_proc", 140, 160, false, false},
          {"objectballoon_alba_enable_area", 140, 160, false, false},
          {"objectballoon_alba_enable_all", 140, 160, false, false},
          {"objectballoon_alba_enable_each", 140, 160, false, false},
          {"objectballoon_alba_enable_reserved", 140, 160, false, false},
          {"objectballoon_alba_request", 140, 160, false, false},
          {"objectballoon_alba_proc", 140, 160, false, false},
          {"objectballoon_timeover", 140, 160, false, false},
          {"objectballoon_batchharvest", 140, 160, false, false},
          {"objectballoon_promohelp_enable", 140, 160, false, false},
          {"objectballoon_promoalba_enable", 140, 160, false, false},
          {"objectballoon_promoadgacha_enable", 140, 160, false, false},
          {"objectballoon_ad", 140, 160, false, false},
          {"keepfoodballoon_burger", 100, 112, false, false},
          {"keepfoodballoon_side", 100, 112, false, false},
          {"keepfoodballoon_drink", 100, 112, false, false},
          {"keepfoodballoon_special", 100, 112, false, false},
          // The object menu: a ring whose button slots reach 334 points from its centre.
          {"objectmenu_bar", 780, 780, false, false},
          {"objectmenu_btn_close", 110, 110, true, false},
          {"objectmenu_btn_rotate", 110, 110, true, false},
          {"objectmenu_btn_ok", 110, 110, true, false},
          {"objectmenu_btn_all", 110, 110, true, false},
          {"objectmenu_btn_store", 110, 110, true, false},
          {"objectmenu_btn_sell", 110, 110, true, false},
          {"objectmenu_btn_store_all", 110, 110, true, false},
          {"objectmenu_btn_buy", 110, 110, true, false},
          {"flattile_wall", 64, 192, false, false},
          {"flattile_bottom", 128, 64, false, false},
          {"edittile_wall_enable", 64, 192, false, false},
          {"edittile_wall_disable", 64, 192, false, false},
          {"edittile_bottom_enable", 128, 64, false, false},
          {"edittile_bottom_disable", 128, 64, false, false},
          {"shop_itemfocus", 60, 80, false, false},
          {"tilemap_grid_b", 128, 64, false, false, drawTileGrid},
          {"tilemap_wall_edge", 18, 192, false, false, drawWallEdge}}},
        // The game scene's own frames: the refresh bar, the play-state controls and the
        // free-standing buttons of the main screen.
        {"ui_main_lang",
         {{"share_warningtable9", 90, 90, false, false},
          {"share_mark_warning", 64, 64, false, false, markLook("warning")},
          {"btn_refresh_sync", 90, 90, true, false},
          {"gameedit_btn_return", 120, 120, true, false},
          {"gamestate_edit_descbar", 600, 90, false, false},
          {"main_btn_manageinfo", 84, 84, true, false},
          {"main_btn_capture", 84, 84, true, false},
          {"main_btn_board", 84, 84, true, false},
          {"main_btn_navercafe", 84, 84, true, false},
          // The visit scenes' buttons: home, the buddy's guestbook, messages and gift shop, the
          // promotion shop's ad gacha.
          {"homemenu_btn", 150, 150, true, false},
          {"mainbtn_gestbook", 300, 96, true, false},
          {"mainbtn_message", 300, 96, true, false},
          {"mainbtn_gift", 150, 150, true, false},
          {"adgachamenu_btn", 180, 180, true, false}}},
        // The mission windows while one is open.
        {"ui_mission", {}},
        {"ui_mission_lang", {}},
        {"ui_popup",
         {{"popup_table9", 90, 90, false, false},
          {"popup_listtable9", 60, 60, false, false, drawListTray},
          {"popup_titletable9", 60, 60, false, false},
          {"popup_titletable_star_1314", 1314, 129, false, false},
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
        // The cook start popup: the part-timer marks and its three buttons.
        {"ui_popupetc",
         {{"popup_albamark_all", 230, 170, false, false, albaMark(3, false)},
          {"popup_albamark_each", 230, 170, false, false, albaMark(1, false)},
          {"popup_albamark_reserved", 230, 170, false, false, albaMark(0, false)},
          {"popup_albamark_none", 230, 170, false, false, albaMark(1, true)},
          {"popup_btn_alba_change", 240, 90, true, false},
          {"popup_btn_enchant", 240, 90, true, false},
          {"popup_btn_cook", 240, 90, true, false}}},
        {"ui_popupetc_lang", {}},
        // Loaded by the reward information popup while it exists.
        {"ui_rewardinfo", {}},
        {"ui_share",
         {{"btn_close", 80, 80, true, false},
          // The list buttons show their text centred 195 in from the left: room for it after the icon.
          {"btn_filter", 300, 70, true, false},
          {"btn_sort", 300, 70, true, false},
          // The figure ends 184 from the window's left, short of the titles written from 202 on.
          {"share_title_npc", 166, 200, false, false},
          {"share_tutoarrow_d", 60, 60, false, false},
          {"share_tutoarrow_u", 60, 60, false, false},
          {"share_tutoarrow_r", 60, 60, false, false},
          {"share_tutoarrow_l", 60, 60, false, false},
          // 21 below the buddy list's 332-high cell, so the state icons and rank marks the card hangs
          // from 21 above its top stay inside the cell and the list's top does not cut them.
          {"userbar_table", 259, 311, false, false},
          // A dark plate under the card's orange name.
          {"userbar_nametable", 240, 50, false, false,
           [](cairo_t* cr, double w, double h) { drawFramed(cr, 0, 0, w, h, {0.20, 0.14, 0.10}, 3); }},
          // The card covers: an awning across a player card's top, hung 10 above it, and a soft light
          // at the picture's lower right under the card's dark level; they reach down to 52 above
          // the card's bottom.
          {"userbar_cover_none", 259, 269, false, false},
          {"userbar_cover_following", 259, 269, false, false},
          {"userbar_cover_follower", 259, 269, false, false},
          {"userbar_cover_each", 259, 269, false, false},
          {"userbar_cover_gm", 259, 269, false, false},
          {"share_balloontable9_0", 60, 60, false, false},
          {"share_balloontable9_0_tail_t", 24, 20, false, false},
          {"share_balloontable9_0_tail_b", 24, 20, false, false},
          {"share_balloontable9_0_tail_l", 20, 24, false, false},
          {"share_balloontable9_0_tail_r", 20, 24, false, false},
          {"share_balloontable9_1", 60, 60, false, false},
          {"share_balloontable9_1_tail_t", 24, 20, false, false},
          {"share_balloontable9_1_tail_b", 24, 20, false, false},
          {"share_balloontable9_1_tail_l", 20, 24, false, false},
          {"share_balloontable9_1_tail_r", 20, 24, false, false},
          {"share_balloontable9_2", 60, 60, false, false},
          {"share_balloontable9_2_tail_t", 24, 20, false, false},
          {"share_balloontable9_2_tail_b", 24, 20, false, false},
          {"share_balloontable9_2_tail_l", 20, 24, false, false},
          {"share_balloontable9_2_tail_r", 20, 24, false, false},
          // The intro's skip button.
          {"share_btn_skip", 160, 70, true, false}}},
        {"ui_toast", {{"toast_table", 90, 90, false, false}}},
        {"ui_inven",
         // The gauge of a request in flight is a round dial on a stalk, so it stands clear of the
         // object's own picture and of the name plates just behind it; the dial's centre is 12 points
         // above the picture's middle, where the gauge and its percentage stand.
         {{"objectprogress_table", 120, 220, false, false},
          {"objectprogress_gauge", 110, 110, false, false}}},
        {"ui_inven_lang", {}},
        // Loaded by the enchant, material, gift and collection windows while they exist.
        {"ui_objectenchant", {}},
        {"ui_objectenchant_lang", {}},
        {"ui_material", {}},
        {"ui_material_lang", {}},
        {"ui_giftmailbox", {}},
        {"ui_giftmailbox_lang", {}},
        {"ui_itemncollection", {}},
        {"ui_itemncollection_lang", {}},
        // Loaded by the award, shop-management, auto-help and manito windows while they exist.
        {"ui_award", {}},
        {"ui_award_lang", {}},
        {"ui_manageinfo", {}},
        {"ui_manageinfo_lang", {}},
        {"ui_autohelp", {}},
        {"ui_autohelp_lang", {}},
        {"ui_manito", {}},
        {"ui_manito_lang", {}},
        // Loaded by the staff shop while it exists.
        {"ui_employeeshop", {}},
        {"ui_employeeshop_lang", {}},
        // Loaded by the gift-box opening while it shows.
        {"ui_giftbox", {}},
        // Loaded by the settings windows while one is open.
        {"ui_option", {}},
        {"ui_option_lang", {}},
        // Loaded by the gacha screens and their shops while they exist.
        {"ui_jpgacha", {}},
        {"ui_jpgacha_lang", {}},
        {"ui_jpgachashop", {}},
    };
    return kSheets;
}

// The object state bar, its info widgets and the level-up popup, by sheet: the bar's table and
// buttons, the gauge, the user and part-timer panels, the food-kind badges, the enchant marks, the
// cook-fast item table and the level-up product tile.
}  // namespace

const std::vector<const std::vector<SheetFrame>*>& frameFamilies() {
    static const std::vector<const std::vector<SheetFrame>*> kFamilies = {
#define FRAME_FAMILY(fn) &fn(),
#include "SheetFrames.def"
#undef FRAME_FAMILY
    };
    return kFamilies;
}

const std::vector<SheetFrame>& stateBarFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_main", {"objectstatebar_table", 927, 132, false, false}},
        {"ui_main", {"objectstatebar_btn_enchant", 150, 90, true, false}},
        {"ui_main", {"objectstatebar_btn_complete_instantly", 250, 70, true, false}},
        {"ui_main", {"objectstatebar_btn_complete_instantly_ad", 250, 70, true, false}},
        {"ui_main", {"objectstatebar_btn_cook_fast", 220, 70, true, false}},
        {"ui_main", {"objectstatebar_btn_sell_instantly", 250, 70, true, false}},
        {"ui_main", {"objectstatebar_btn_sell_instantly_ad", 250, 70, true, false}},
        {"ui_main", {"objectstatebar_gaugetable", 180, 28, false, false}},
        {"ui_main", {"objectstatebar_gauge", 172, 20, false, false}},
        {"ui_main", {"objectstatebar_usertable", 126, 132, false, false}},
        {"ui_main", {"objectstatebar_alba_all", 126, 196, false, false}},
        {"ui_main", {"objectstatebar_alba_each", 126, 196, false, false}},
        {"ui_main", {"objectstatebar_alba_reserved", 126, 196, false, false}},
        {"ui_main", {"objectstatebar_alba_none", 126, 196, false, false}},
        {"ui_main", {"objectstatebar_foodtype_1", 44, 44, false, false}},
        {"ui_main", {"objectstatebar_foodtype_2", 44, 44, false, false}},
        {"ui_main", {"objectstatebar_foodtype_3", 44, 44, false, false}},
        {"ui_main", {"objectstatebar_foodtype_4", 44, 44, false, false}},
        {"ui_main", {"enchant_icon_1", 56, 56, false, false}},
        {"ui_main", {"enchant_icon_2", 56, 56, false, false}},
        {"ui_main", {"enchant_icon_3", 56, 56, false, false}},
        {"ui_main", {"enchant_icon_4", 56, 56, false, false}},
        {"ui_main", {"enchant_icon_5", 56, 56, false, false}},
        // Wide enough for the style-5 caption "아르바이트 티켓 : " and a two-digit count with 24 in from
        // either end and a gap between them; the visit's tables centre on x 390, so at this width they
        // start clear of the buddy's card, which ends at 216.
        {"ui_main", {"albainfobar_table", 320, 56, false, false}},
        {"ui_shop", {"shop_producttable", 340, 458, false, false}},
    };
    return kFrames;
}

namespace {

bool startsWith(const std::string& s, const char* prefix) {
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}
bool has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// Green for an allowed place, red for a refused one, else the name's colour.
Rgb markColour(const std::string& name) {
    if (has(name, "disable")) return {0.90, 0.25, 0.22};
    if (has(name, "enable")) return {0.30, 0.80, 0.35};
    return colourFor(name);
}

// The food kind a keep's stock balloon stands for, drawn in the bubble's lower half, clear of its
// count (which the balloon writes in the top 45 points): a burger, a box of fries, a cup with a
// straw, a cake with a star.
void drawKeepFood(cairo_t* cr, const std::string& name, double w, double h) {
    const double cx = w / 2, cy = h - 16 - 22;
    const Rgb bun{0.93, 0.66, 0.28}, patty{0.45, 0.25, 0.12}, red{0.85, 0.18, 0.15};
    if (has(name, "_burger")) {
        cairo_arc(cr, cx, cy - 2, 18, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, bun, 1.5);
        cairo_rectangle(cr, cx - 19, cy, 38, 6);
        fillOutlined(cr, patty, 1.5);
        roundedRectPath(cr, cx - 18, cy + 7, 36, 8, 4);
        fillOutlined(cr, bun, 1.5);
    } else if (has(name, "_side")) {
        for (int i = 0; i < 5; ++i) {
            cairo_rectangle(cr, cx - 12 + i * 5, cy - 20 + (i % 2) * 4, 4, 18);
            fillOutlined(cr, {1.0, 0.85, 0.25}, 1);
        }
        cairo_move_to(cr, cx - 15, cy - 4);
        cairo_line_to(cr, cx + 15, cy - 4);
        cairo_line_to(cr, cx + 11, cy + 16);
        cairo_line_to(cr, cx - 11, cy + 16);
        cairo_close_path(cr);
        fillOutlined(cr, red, 1.5);
    } else if (has(name, "_drink")) {
        cairo_move_to(cr, cx + 2, cy - 12);
        cairo_line_to(cr, cx + 9, cy - 24);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - 13, cy - 12);
        cairo_line_to(cr, cx + 13, cy - 12);
        cairo_line_to(cr, cx + 9, cy + 16);
        cairo_line_to(cr, cx - 9, cy + 16);
        cairo_close_path(cr);
        fillOutlined(cr, {0.25, 0.55, 0.95}, 1.5);
    } else {
        cairo_rectangle(cr, cx - 16, cy - 4, 32, 18);
        fillOutlined(cr, {0.98, 0.85, 0.88}, 1.5);
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 5 : 11;
            const double x = cx + r * std::cos(a), y = cy - 12 + r * std::sin(a);
            if (i == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        cairo_close_path(cr);
        fillOutlined(cr, {1.0, 0.8, 0.1}, 1.5);
    }
}

// The mark of an object balloon the game puts nothing in (Marks.h), or null: cooking can start,
// a part-timer can be hired, the time is over, a harvest of all fields, a promotion's reward.
const char* balloonMark(const std::string& name) {
    static const struct {
        const char* balloon;
        const char* mark;
    } kMarks[] = {{"objectballoon_cook_enable.png", "cook"},
                  {"objectballoon_alba_enable_area.png", "user"},
                  {"objectballoon_alba_enable_all.png", "user"},
                  {"objectballoon_alba_enable_each.png", "user"},
                  {"objectballoon_timeover.png", "time"},
                  {"objectballoon_batchharvest.png", "material"},
                  {"objectballoon_promohelp_enable.png", "heart"},
                  {"objectballoon_promoalba_enable.png", "user"},
                  {"objectballoon_promoadgacha_enable.png", "gift"},
                  {"objectballoon_install.png", "house"}};
    for (const auto& m : kMarks)
        if (name == m.balloon) return m.mark;
    return nullptr;
}

// The shape a frame of the shop objects takes, or null for the default flat look.
DrawFn lookFor(const std::string& name) {
    const Rgb c = colourFor(name);
    if (name == "popup_titletable9.png") {
        // The popups' title strip in a thin rim, so that the title written 27 below its top stands
        // inside the band and not on its border.
        return [c](cairo_t* cr, double w, double h) { drawFramed(cr, 0, 0, w, h, c, 3); };
    }
    if (startsWith(name, "objectballoon_bonus_table")) {
        return [c](cairo_t* cr, double w, double h) {
            roundedRectPath(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
            fillOutlined(cr, c, 3);
        };
    }
    if (startsWith(name, "objectballoon_") || startsWith(name, "keepfoodballoon_")) {
        // A round-cornered bubble with a point at the bottom centre, its border in its own colour;
        // a keep's stock balloon also shows its food kind.
        const bool keepFood = startsWith(name, "keepfoodballoon_");
        const char* mark = balloonMark(name);
        return [c, keepFood, name, mark](cairo_t* cr, double w, double h) {
            const double tail = 16;
            roundedRectPath(cr, 3, 3, w - 6, h - tail - 3, 18);
            cairo_move_to(cr, w / 2 - 12, h - tail - 1);
            cairo_line_to(cr, w / 2, h - 2);
            cairo_line_to(cr, w / 2 + 12, h - tail - 1);
            cairo_close_path(cr);
            fillOutlined(cr, mix(c, {1, 1, 1}, 0.75), 3);
            roundedRectPath(cr, 10, 10, w - 20, 14, 7);
            fillOutlined(cr, c, 1.5);
            if (keepFood) drawKeepFood(cr, name, w, h);
            if (mark) {
                // The balloons that hold nothing else say what the object is waiting for.
                const double s = std::min(w - 30, h - tail - 40);
                cairo_save(cr);
                cairo_translate(cr, (w - s) / 2, 28 + (h - tail - 32 - s) / 2);
                drawMark(cr, mark, s, s);
                cairo_restore(cr);
            }
        };
    }
    if (startsWith(name, "objectmenu_bar") || startsWith(name, "objectprogress_gauge")) {
        // A ring, clear inside and outside, so that only the ring catches touches.
        return [c](cairo_t* cr, double w, double h) {
            const double r = std::min(w, h) / 2 - 3;
            cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, w / 2, h / 2, r * 0.8, 2 * M_PI, 0);
            fillOutlined(cr, c, 3);
        };
    }
    if (startsWith(name, "objectprogress_table")) {
        return [c](cairo_t* cr, double w, double h) {
            const double cy = h / 2 - 12, r = std::min(w / 2, cy) - 3;
            cairo_move_to(cr, w / 2 - 7, cy + r - 4);
            cairo_line_to(cr, w / 2, h - 2);
            cairo_line_to(cr, w / 2 + 7, cy + r - 4);
            cairo_close_path(cr);
            fillOutlined(cr, shade(c, 0.7), 2);
            cairo_arc(cr, w / 2, cy, r, 0, 2 * M_PI);
            fillOutlined(cr, c, 4);
        };
    }
    if (startsWith(name, "objectmenu_btn_")) {
        return [c](cairo_t* cr, double w, double h) {
            cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 3, 0, 2 * M_PI);
            fillOutlined(cr, c, 4);
        };
    }
    const bool tileMark = startsWith(name, "flattile_") || startsWith(name, "edittile_");
    if (tileMark) {
        // Floor marks are tile diamonds; wall marks a panel along one tile edge, as the wall pieces
        // stand.
        const Rgb m = markColour(name);
        const bool wall = has(name, "_wall");
        return [m, wall](cairo_t* cr, double w, double h) {
            if (wall) {
                cairo_move_to(cr, 1, w / 2);
                cairo_line_to(cr, w - 1, 1);
                cairo_line_to(cr, w - 1, h - w / 2);
                cairo_line_to(cr, 1, h - 1);
            } else {
                cairo_move_to(cr, w / 2, 1);
                cairo_line_to(cr, w - 1, h / 2);
                cairo_line_to(cr, w / 2, h - 1);
                cairo_line_to(cr, 1, h / 2);
            }
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, m.r, m.g, m.b, 0.6);
            cairo_fill_preserve(cr);
            const Rgb e = shade(m, 0.5);
            cairo_set_source_rgb(cr, e.r, e.g, e.b);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        };
    }
    if (startsWith(name, "shop_itemfocus")) {
        return [](cairo_t* cr, double w, double h) {
            cairo_move_to(cr, w * 0.3, 2);
            cairo_line_to(cr, w * 0.7, 2);
            cairo_line_to(cr, w * 0.7, h * 0.5);
            cairo_line_to(cr, w - 2, h * 0.5);
            cairo_line_to(cr, w / 2, h - 2);
            cairo_line_to(cr, 2, h * 0.5);
            cairo_line_to(cr, w * 0.3, h * 0.5);
            cairo_close_path(cr);
            fillOutlined(cr, {1.0, 0.75, 0.1}, 3);
        };
    }
    // Bubbles of kind 0 and the toast are light under their dark or orange texts; kinds 1 and 2
    // carry white and orange outlined texts (speech, greetings, a food's name), so they are dark.
    const Rgb bubble = startsWith(name, "share_balloontable9_1")   ? Rgb{0.20, 0.26, 0.40}
                       : startsWith(name, "share_balloontable9_2") ? Rgb{0.36, 0.24, 0.15}
                                                                   : Rgb{0.98, 0.98, 0.96};
    if (startsWith(name, "share_balloontable9_") && has(name, "_tail_")) {
        // A tail pointing out of the bubble: t up, b down, l left, r right.
        const char side = name[name.size() - 5];
        return [side, bubble](cairo_t* cr, double w, double h) {
            switch (side) {
                case 't':
                    cairo_move_to(cr, 2, h), cairo_line_to(cr, w / 2, 1), cairo_line_to(cr, w - 2, h);
                    break;
                case 'b':
                    cairo_move_to(cr, 2, 0), cairo_line_to(cr, w / 2, h - 1), cairo_line_to(cr, w - 2, 0);
                    break;
                case 'l':
                    cairo_move_to(cr, w, 2), cairo_line_to(cr, 1, h / 2), cairo_line_to(cr, w, h - 2);
                    break;
                default:
                    cairo_move_to(cr, 0, 2), cairo_line_to(cr, w - 1, h / 2), cairo_line_to(cr, 0, h - 2);
                    break;
            }
            cairo_close_path(cr);
            fillOutlined(cr, bubble, 2);
        };
    }
    if (startsWith(name, "share_balloontable9_") || startsWith(name, "toast_table")) {
        const Rgb edge = c;
        return [edge, bubble](cairo_t* cr, double w, double h) {
            roundedRectPath(cr, 2, 2, w - 4, h - 4, 14);
            cairo_set_source_rgb(cr, bubble.r, bubble.g, bubble.b);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, edge.r * 0.6, edge.g * 0.6, edge.b * 0.6);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        };
    }
    return nullptr;
}

// A row's own drawing first, then the looks tables, else the flat default; a button's caption on top.
void addFrame(Sheet& sheet, Captions& captions, const std::string& name, int w, int h, DrawFn own = nullptr) {
    captions.noteDrawn(name);
    DrawFn draw = own ? own : lookFor(name);
    if (!draw) draw = windowLookFor(name);
    if (!draw) draw = flatLook(name);
    if (const Caption* caption = captions.find(name)) {
        draw = [draw, caption, &captions](cairo_t* cr, double fw, double fh) {
            draw(cr, fw, fh);
            captions.draw(cr, *caption, fw, fh);
        };
    }
    sheet.add(name, w, h, draw);
}

// A frame with its pressed and disabled forms.
void addRow(Sheet& sheet, Captions& captions, const FrameRow& f) {
    const std::string name = f.name;
    addFrame(sheet, captions, name + ".png", f.w, f.h, f.draw);
    if (f.pressed) addFrame(sheet, captions, name + "_p.png", f.w, f.h);
    if (f.disabled) addFrame(sheet, captions, name + "_d.png", f.w, f.h);
}

}  // namespace

bool makeUiSheets(const Output& out) {
    // A screen shows a few frames of each sheet; pages this high keep the rest unloaded.
    constexpr int kPageHeight = 256;
    // Frames also asked as a file of their name at the tree's root (the cook popup's material slots
    // take "popup_listtable9.png" as a file name), drawn the same.
    static const char* const kLooseFiles[] = {"popup_listtable9.png"};
    Captions captions;
    if (!captions.load(out)) return false;
    for (const SheetRow& row : sheets()) {
        Sheet sheet;
        for (const FrameRow& f : row.frames) addRow(sheet, captions, f);
        for (const std::vector<SheetFrame>* family : frameFamilies())
            for (const SheetFrame& extra : *family)
                if (std::strcmp(extra.sheet, row.base) == 0) addRow(sheet, captions, extra.frame);
        if (!sheet.write(out, "download/files/gm/code_fix/ui/ui_image", row.base, kPageHeight)) return false;
        for (const Sheet::Frame& f : sheet.frames())
            for (const char* loose : kLooseFiles)
                if (f.name == loose && !writePicture(out.path(loose), f.w, f.h, f.draw)) return false;
    }
    return captions.check();
}

}  // namespace assets
