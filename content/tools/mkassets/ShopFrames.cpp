// The shop windows' frames: the product cell's state overlays, badges, area marks and award stars,
// the product selection window's cell, panel and part-timer face, the area and cash shops' top,
// title, main tabs and sub-tabs, and the staff shop's own sheets. Each selected tab has a lighter
// face; the marks' and badges' words and the tabs' and titles' names are their captions (the
// captions table and the data file's sub-tab names). Frames with words go on the "_lang" sheets.
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "SheetFrames.h"

namespace assets {
namespace {

// The main tabs of both area types and the cash shop's own tab, and every t_shop_area_category row.
const int kAreaTabs[] = {100, 101, 102, 103, 141, 151, 181, 120, 121, 122, 123, 124, 142, 152, 12};
const int kAreaSubTabs[] = {10000, 10001, 10002, 10101, 10201, 10301, 14101, 14102, 15101,
                            12000, 12001, 12002, 12101, 12102, 12201, 12301, 12302, 12305,
                            12401, 14201, 14202, 15201, 18101, 18102, 18103};
const int kStaffTabs[] = {0, 1};
const int kStaffSubTabs[] = {20201, 12305};

const Rgb kWhite{1, 1, 1};

// A rounded face of `fill` over the frame's top `faceH` pixels (all of it when 0) below a clear
// strip of `clearTop` pixels, clear below; its word comes from the captions table.
DrawFn face(Rgb fill, double faceH = 0, double clearTop = 0) {
    return [fill, faceH, clearTop](cairo_t* cr, double w, double h) {
        const double fh = faceH > 0 ? faceH : h - 4 - clearTop;
        roundedRectPath(cr, 2, 2 + clearTop, w - 4, fh, std::min(w, fh + 4) / 6);
        fillOutlined(cr, fill, 3);
    };
}

// A toggle's two faces: "<name>" in the name's colour, "<name>_p" (selected) lighter, both marked;
// the faces keep below a clear strip of `clearTop` pixels.
void addToggle(std::vector<SheetFrame>& to, const char* sheet, const std::string& name, int w, int h,
               double clearTop = 0) {
    static std::deque<std::string> names;  // the rows keep pointers into it; a deque never moves them
    const Rgb c = colourFor(name + ".png");
    names.push_back(name);
    to.push_back({sheet, {names.back().c_str(), w, h, false, false, face(c, 0, clearTop)}});
    names.push_back(name + "_p");
    to.push_back(
        {sheet, {names.back().c_str(), w, h, false, false, face(mix(c, kWhite, 0.45), 0, clearTop)}});
}

// The dark see-through table laid over a cell that cannot be bought.
void drawStateTable(cairo_t* cr, double w, double h, Rgb edge) {
    roundedRectPath(cr, 3, 3, w - 6, h - 6, 18);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.08, 0.55);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void drawLock(cairo_t* cr, double w, double h) {
    cairo_set_line_width(cr, w * 0.1);
    cairo_arc(cr, w / 2, h * 0.42, w * 0.24, M_PI, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.8);
    cairo_stroke(cr);
    cairo_rectangle(cr, w * 0.15, h * 0.42, w * 0.7, h * 0.5);
    fillOutlined(cr, {0.95, 0.72, 0.15}, 3);
    cairo_arc(cr, w / 2, h * 0.62, w * 0.07, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.2, 0.15, 0.05);
    cairo_fill(cr);
}

DrawFn star(bool full) {
    return [full](cairo_t* cr, double w, double h) {
        if (full) {
            drawStar(cr, w / 2, h / 2, std::min(w, h) / 2 - 2, {1.0, 0.82, 0.1});
            return;
        }
        drawStar(cr, w / 2, h / 2, std::min(w, h) / 2 - 2, {0.35, 0.33, 0.3});
    };
}

// The part-timer face of the cook station's toggle: a light panel with three value rows (gold,
// experience, time) whose icon-font texts the window writes at x 54.
void drawAlbaFace(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 2, 2, w - 4, h - 4, 20);
    fillOutlined(cr, {0.98, 0.9, 0.7}, 4);
    const Rgb rows[] = {{1.0, 0.8, 0.2}, {0.4, 0.7, 0.95}, {0.95, 0.55, 0.25}};
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 14, h - 193 - 22 + i * 52, w - 28, 44);
        cairo_set_source_rgba(cr, rows[i].r, rows[i].g, rows[i].b, 0.5);
        cairo_fill(cr);
    }
}

DrawFn flatWith(const std::string& name, const DrawFn& over) {
    const Rgb c = colourFor(name + ".png");
    return [c, over](cairo_t* cr, double w, double h) {
        drawFramed(cr, 0, 0, w, h, c, 4);
        over(cr, w, h);
    };
}

std::vector<SheetFrame> build() {
    std::vector<SheetFrame> f;
    // The product cell.
    f.push_back(
        {"ui_shop", {"shop_itemstatetable", 340, 535, false, false, [](cairo_t* cr, double w, double h) {
                         drawStateTable(cr, w, h, {0.55, 0.55, 0.6});
                     }}});
    f.push_back(
        {"ui_shop", {"shop_itemstatetable_pkg", 340, 535, false, false, [](cairo_t* cr, double w, double h) {
                         drawStateTable(cr, w, h, {0.85, 0.3, 0.6});
                     }}});
    f.push_back({"ui_shop", {"shop_itemstatemark_locked", 110, 130, false, false, drawLock}});
    f.push_back({"ui_shop", {"shop_itemmark_star", 44, 44, false, false, star(true)}});
    f.push_back({"ui_shop", {"shop_itemmark_star_empty", 44, 44, false, false, star(false)}});
    for (int area = 2; area <= 6; ++area) {
        static const char* const kNames[] = {"shop_itemmark_area_2", "shop_itemmark_area_3",
                                             "shop_itemmark_area_4", "shop_itemmark_area_5",
                                             "shop_itemmark_area_6"};
        // The shop's name ("가게 N", from the captions) on a tag in the top of the frame: the cell
        // centres the frame where its award stars run along the frame's lower part.
        const char* name = kNames[area - 2];
        f.push_back({"ui_shop", {name, 96, 140, false, false, face(colourFor(name), 56)}});
    }
    f.push_back({"ui_shop", {"shop_itemprivew", 48, 48, false, false, [](cairo_t* cr, double w, double h) {
                                 cairo_arc(cr, w * 0.42, h * 0.42, w * 0.28, 0, 2 * M_PI);
                                 fillOutlined(cr, {0.7, 0.9, 1.0}, 4);
                                 cairo_move_to(cr, w * 0.62, h * 0.62);
                                 cairo_line_to(cr, w * 0.92, h * 0.92);
                                 cairo_set_line_width(cr, 6);
                                 cairo_stroke(cr);
                             }}});
    // The product selection window.
    f.push_back({"ui_shop", {"popup_listitem_table", 340, 400, false, false}});
    f.push_back({"ui_shop", {"shopinfo_table", 620, 420, false, false}});
    f.push_back({"ui_shop", {"shopinfo_btn_alba_p", 220, 240, false, false, drawAlbaFace}});
    f.push_back({"ui_shop",
                 {"shop_icon_collection", 60, 60, false, false,
                  flatWith("shop_icon_collection", [](cairo_t* cr, double w, double h) {
                      drawStar(cr, w / 2, h / 2, w / 3, {1.0, 0.85, 0.2});
                  })}});
    // The area and cash shops' top picture, fitted to the window width.
    f.push_back({"ui_shop", {"mainareashop_bg_top", 960, 116, false, false}});
    // Words: marks, badges, title, tabs and the inventory button.
    f.push_back(
        {"ui_shop_lang", {"shop_itemstatemark_soldout", 260, 100, false, false, face({0.85, 0.15, 0.15})}});
    f.push_back(
        {"ui_shop_lang", {"shop_itemstatemark_completed", 260, 100, false, false, face({0.2, 0.65, 0.3})}});
    const struct {
        const char* name;
        Rgb colour;
    } kBadges[] = {
        {"shop_itemmark_new", {0.2, 0.6, 0.95}},    {"shop_itemmark_hot", {0.95, 0.3, 0.2}},
        {"shop_itemmark_event", {0.6, 0.3, 0.9}},   {"shop_itemmark_sale", {0.95, 0.6, 0.1}},
        {"shop_itemmark_bonus", {0.2, 0.75, 0.45}},
    };
    for (const auto& b : kBadges)
        f.push_back({"ui_shop_lang", {b.name, 100, 56, false, false, face(b.colour)}});
    f.push_back({"ui_shop_lang",
                 {"mainareashop_title", 420, 90, false, false, face(colourFor("mainareashop_title"))}});
    for (int tab : kAreaTabs) addToggle(f, "ui_shop_lang", "areashop_tap_" + std::to_string(tab), 180, 110);
    for (int sub : kAreaSubTabs)
        addToggle(f, "ui_shop_lang", "areashop_subtap_" + std::to_string(sub), 144, 140, kSubTabClearTop);
    addToggle(f, "ui_shop_lang", "shop_btn_inven", 300, 90);
    // The staff shop's own sheets.
    f.push_back({"ui_employeeshop", {"employeeshop_bg_top", 960, 116, false, false}});
    f.push_back({"ui_employeeshop_lang",
                 {"employeeshop_title", 420, 90, false, false, face(colourFor("employeeshop_title"))}});
    for (int tab : kStaffTabs)
        addToggle(f, "ui_employeeshop_lang", "employeeshop_tap_" + std::to_string(tab), 180, 110);
    for (int sub : kStaffSubTabs)
        addToggle(f, "ui_employeeshop_lang", "employeeshop_subtap_" + std::to_string(sub), 144, 140,
                  kSubTabClearTop);
    addToggle(f, "ui_employeeshop_lang", "employeeshop_btn_remove_timeover", 300, 90);
    return f;
}

}  // namespace

const std::vector<SheetFrame>& shopFrames() {
    static const std::vector<SheetFrame> kFrames = build();
    return kFrames;
}

}  // namespace assets
