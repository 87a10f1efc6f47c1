// The collection window's frames (the row's left table, the icon tables of a collection and of an
// item, the reward title and the claim button) and the collections' icons, one card per t_collection
// row with a trophy and its name.
#include <cmath>
#include <string>
#include <vector>

#include "Captions.h"
#include "SheetFrames.h"

namespace assets {

const std::vector<SheetFrame>& collectionFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_itemncollection", {"share_itemtable9_left", 90, 90, false, false}},
        {"ui_itemncollection", {"collection_icontable_collection", 180, 180, false, false}},
        {"ui_itemncollection", {"collection_icontable_item", 180, 170, false, false}},
        {"ui_itemncollection_lang", {"collection_rewardtitle", 200, 50, false, false}},
        {"ui_itemncollection_lang", {"collection_btn_getreward", 200, 100, true, false}},
    };
    return kFrames;
}

namespace {

// A trophy cup on its stand, in the box (x, y, s, s).
void trophy(cairo_t* cr, double x, double y, double s) {
    const Rgb gold{1.0, 0.78, 0.15};
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + s * (0.5 + side * 0.3), y + s * 0.32, s * 0.12, 0, 2 * M_PI);
    }
    cairo_set_source_rgb(cr, shade(gold, 0.6).r, shade(gold, 0.6).g, shade(gold, 0.6).b);
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
    cairo_move_to(cr, x + s * 0.22, y + s * 0.12);
    cairo_line_to(cr, x + s * 0.78, y + s * 0.12);
    cairo_curve_to(cr, x + s * 0.78, y + s * 0.55, x + s * 0.6, y + s * 0.62, x + s * 0.5, y + s * 0.62);
    cairo_curve_to(cr, x + s * 0.4, y + s * 0.62, x + s * 0.22, y + s * 0.55, x + s * 0.22, y + s * 0.12);
    cairo_close_path(cr);
    fillOutlined(cr, gold, 3);
    cairo_rectangle(cr, x + s * 0.45, y + s * 0.62, s * 0.1, s * 0.14);
    fillOutlined(cr, gold, 2);
    cairo_rectangle(cr, x + s * 0.3, y + s * 0.76, s * 0.4, s * 0.12);
    fillOutlined(cr, {0.55, 0.35, 0.2}, 2);
    drawStar(cr, x + s * 0.5, y + s * 0.3, s * 0.12, {1, 1, 1});
}

}  // namespace

// The collections' icons: a trophy with the collection's name beneath, on a card of its own colour.
bool makeCollectionPictures(const Output& out) {
    Captions captions;
    Rows rows;
    if (!captions.load(out, true) ||
        !queryRows(out, "SELECT name, icon_resource FROM t_collection WHERE icon_resource != '' ORDER BY no",
                   rows))
        return false;
    for (const auto& r : rows) {
        const Rgb c = mix(colourFor(r[1]), {1, 1, 1}, 0.35);
        const std::string name = r[0];
        if (!writePicture(out.path("download/files/gm/" + r[1]), 150, 150,
                          [&](cairo_t* cr, double w, double h) {
                              roundedRectPath(cr, 4, 4, w - 8, h - 8, w / 6);
                              fillOutlined(cr, c, 4);
                              trophy(cr, w * 0.2, h * 0.04, w * 0.6);
                              captions.drawText(cr, name, w * 0.08, h * 0.64, w * 0.84, h * 0.3, 24);
                          }))
            return false;
    }
    return !rows.empty();
}

}  // namespace assets
