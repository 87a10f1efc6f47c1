// The event windows' frames: the page top, the nine-slice panels, dividers, tabs and sub-tab toggles; the
// point-reward rows and buttons; the rank rows, marks and buttons. Words go in the _lang sheet.
#include <cmath>

#include "Marks.h"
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

// A point-reward row: crimson under its white point count and its button, with a pale panel in the
// middle under the dark amount of its reward.
void achieveRow(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillOutlined(cr, {0.80, 0.18, 0.32}, 3);
    roundedRectPath(cr, w * 0.36, h * 0.14, w * 0.32, h * 0.72, h * 0.16);
    fillOutlined(cr, {0.99, 0.93, 0.88}, 2);
}

// A ranking row: a pale face under the orange name, the dark level and the brown team name, and a
// deep band at its right end under the white points.
DrawFn rankRow(Rgb face, Rgb band) {
    return [face, band](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 0, 0, w, h);
        fillOutlined(cr, face, 3);
        cairo_rectangle(cr, w * 0.72, 3, w * 0.28 - 3, h - 6);
        cairo_set_source_rgb(cr, band.r, band.g, band.b);
        cairo_fill(cr);
    };
}

// The event page's content panel: a pale lilac, so the dark captions the pages write straight on it
// (the dinner's "달성 포인트") read as well as the white outlined ones.
void contentPanel(cairo_t* cr, double w, double h) {
    drawFramed(cr, 0, 0, w, h, {0.84, 0.78, 0.96}, 3);
}

// The point-reward list's heading bar: a deep green under its white column names.
void achieveHeading(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillOutlined(cr, {0.18, 0.50, 0.30}, 3);
}

// The page top: a green band with a string of coloured pennants along it and a star at its left end, the
// banner below it naming the event (the close button covers the right end).
void pageTop(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillOutlined(cr, {0.30, 0.70, 0.35}, 3);
    const Rgb colours[] = {{0.95, 0.30, 0.35}, {1.0, 0.82, 0.15}, {0.30, 0.60, 0.95}, {0.98, 0.98, 0.96}};
    const double sag = h * 0.18, top = h * 0.12, flag = h * 0.42, step = h * 0.6;
    auto lineY = [&](double x) { return top + sag * std::sin(std::fmod(x, w / 4) / (w / 4) * M_PI); };
    cairo_move_to(cr, 0, top);
    for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, lineY(x));
    cairo_set_source_rgb(cr, 0.25, 0.18, 0.10);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    int i = 0;
    for (double x = h * 0.9; x + step < w - h * 0.9; x += step, ++i) {
        cairo_move_to(cr, x, lineY(x));
        cairo_line_to(cr, x + step * 0.8, lineY(x + step * 0.8));
        cairo_line_to(cr, x + step * 0.4, lineY(x + step * 0.4) + flag);
        cairo_close_path(cr);
        fillOutlined(cr, colours[i % 4], 2);
    }
    drawStar(cr, h * 0.45, h * 0.5, h * 0.3, {1.0, 0.85, 0.2});
}

// A reward already taken: a green stamp with a check mark.
void clearStamp(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 4, 4, w - 8, h - 8, h * 0.25);
    cairo_set_source_rgba(cr, 0.92, 0.98, 0.90, 0.9);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.15, 0.55, 0.25);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, w * 0.36, h * 0.52);
    cairo_line_to(cr, w * 0.47, h * 0.74);
    cairo_line_to(cr, w * 0.66, h * 0.26);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, h * 0.14);
    cairo_stroke(cr);
}

// The player's own row: a green badge with a person on it.
void playerBadge(cairo_t* cr, double w, double h) {
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 2, 0, 2 * M_PI);
    fillOutlined(cr, {0.25, 0.70, 0.35}, 2);
    cairo_save(cr);
    cairo_translate(cr, w * 0.15, h * 0.15);
    drawMark(cr, "user", w * 0.7, h * 0.7);
    cairo_restore(cr);
}

}  // namespace

const std::vector<SheetFrame>& jpEventFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_jpevent", {"jpevent_bg_top", 1920, 150, false, false, pageTop}},
        {"ui_jpevent", {"jpevent_table9_y", 90, 90, false, false, contentPanel}},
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
        {"ui_jpevent", {"jpevent_listtable_achieve", 1178, 110, false, false, achieveRow}},
        {"ui_jpevent", {"jpevent_listtable_achieve_total", 1178, 110, false, false, achieveHeading}},
        {"ui_jpevent", {"jpevent_mark_clear", 150, 80, false, false, clearStamp}},
        {"ui_jpevent_lang", {"jpevent_btn_reward", 180, 80, true, false}},
        {"ui_jpevent_lang", {"jpevent_btn_reward_all", 220, 80, true, false}},
        {"ui_jpevent_lang", {"jpevent_btn_quest_curr", 220, 80, true, false}},
        {"ui_jpevent",
         {"jpevent_listtable_rank", 1178, 110, false, false,
          rankRow({0.99, 0.94, 0.84}, {0.45, 0.25, 0.15})}},
        {"ui_jpevent",
         {"jpevent_listtable_rank_player", 1178, 110, false, false,
          rankRow({1.0, 0.88, 0.92}, {0.62, 0.15, 0.40})}},
        {"ui_jpevent", {"jpevent_rankmark_player", 36, 36, false, false, playerBadge}},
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
