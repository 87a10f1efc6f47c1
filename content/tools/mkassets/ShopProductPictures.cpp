// Pictures of the shops, from the data file: every product icon the product tables name (objects'
// and backgrounds' own icons excepted, drawn with their pictures) and the costumes' own icons, the
// packages' full and reward pictures, each a card in its product type's colour with its number; the
// list backs of the shop windows; and the part-timer toggle's armature "alba_activate".
#include <cmath>
#include <set>
#include <string>

#include "Assets.h"

namespace assets {
namespace {

const char* const kGm = "download/files/gm/";
const char* const kUi = "download/files/gm/code_fix/ui/";

constexpr int kPackageType = 15;

Rgb typeColour(int type) {
    struct Entry {
        int type;
        Rgb colour;
    };
    static const Entry kTypes[] = {
        {3, {0.95, 0.78, 0.15}},   // gold
        {5, {0.90, 0.15, 0.40}},   // ruby
        {6, {0.60, 0.42, 0.25}},   // area expansion
        {7, {0.25, 0.50, 0.90}},   // object
        {10, {0.30, 0.72, 0.35}},  // item
        {11, {0.45, 0.75, 0.95}},  // background
        {12, {0.60, 0.35, 0.85}},  // costume
        {14, {0.95, 0.55, 0.15}},  // gift box
        {15, {0.85, 0.30, 0.70}},  // package
        {16, {0.15, 0.70, 0.65}},  // offer wall
    };
    for (const Entry& e : kTypes)
        if (e.type == type) return e.colour;
    return colourFor("type" + std::to_string(type));
}

void cardPath(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 3, 3, w - 6, h - 6, std::min(w, h) / 8);
}

// A card of the colour with the number across its middle in white digits.
bool writeCard(const Output& out, const std::string& path, int w, int h, Rgb colour, int number) {
    return writePicture(out.path(path), w, h, [colour, number](cairo_t* cr, double pw, double ph) {
        cardPath(cr, pw, ph);
        fillOutlined(cr, colour, 4);
        drawNumberCentred(cr, number, pw, ph, ph * 0.3, {1, 1, 1});
    });
}

bool makeProductIcons(const Output& out) {
    static const char* const kTables[] = {
        "t_product_item",          "t_product_adbrixofferwall", "t_product_background",
        "t_product_costume",       "t_product_expand",          "t_product_iap",
        "t_product_object",        "t_product_package",         "t_product_package_area",
        "t_product_package_event", "t_product_package_levelup", "t_product_package_package_n_levelup"};
    std::string sql;
    for (const char* t : kTables) {
        if (!sql.empty()) sql += " UNION ALL ";
        sql += std::string("SELECT no, type, icon_resource FROM ") + t;
    }
    sql = "SELECT no, type, icon_resource FROM (" + sql +
          ") WHERE icon_resource != '' AND icon_resource NOT IN (SELECT icon_resource FROM t_object) "
          "AND icon_resource NOT IN (SELECT icon_resource FROM t_background) ORDER BY no";
    Rows rows;
    if (!queryRows(out, sql, rows)) return false;
    std::set<std::string> written;
    for (const auto& r : rows) {
        if (!written.insert(r[2]).second) continue;  // the first product naming a shared icon
        const int no = std::stoi(r[0]), type = std::stoi(r[1]);
        // Packages and the offer wall are cells of their own picture.
        const bool cell = type == kPackageType || type == 16;
        if (!writeCard(out, kGm + r[2], cell ? 340 : 128, cell ? 535 : 128, typeColour(type), no))
            return false;
    }
    // The staff costumes no product sells (the basic staff and the default uniform) by their own number.
    Rows costumes;
    if (!queryRows(out, "SELECT no, icon_resource FROM t_costume WHERE icon_resource != '' ORDER BY no",
                   costumes))
        return false;
    for (const auto& r : costumes) {
        if (!written.insert(r[1]).second) continue;
        if (!writeCard(out, kGm + r[1], 128, 128, typeColour(12), std::stoi(r[0]))) return false;
    }
    return !rows.empty();
}

bool makePackagePictures(const Output& out) {
    Rows rows;
    if (!queryRows(out,
                   "SELECT no, fullicon_resource, reward_resource FROM t_package UNION ALL "
                   "SELECT no, fullicon_resource, reward_resource FROM t_package_etcshop ORDER BY no",
                   rows))
        return false;
    const Rgb c = typeColour(kPackageType);
    for (const auto& r : rows) {
        const int no = std::stoi(r[0]);
        if (!r[1].empty() && !writeCard(out, kGm + r[1], 340, 535, c, no)) return false;
        if (!r[2].empty() && !writeCard(out, kGm + r[2], 900, 600, mix(c, {1, 1, 1}, 0.3), no)) return false;
    }
    return !rows.empty();
}

// The faint marks behind the shop lists: a pale tag shape of the window's own colour.
bool makeListBacks(const Output& out) {
    for (const char* name :
         {"icon_listback_productinfo.png", "icon_listback_shop.png", "icon_listback_employee_shop.png",
          // The shop-management lists and the help windows.
          "icon_listback_albalist.png", "icon_listback_limitdays.png", "icon_listback_autohelp.png",
          "icon_listback_manito.png"}) {
        const Rgb c = mix(colourFor(name), {1, 1, 1}, 0.5);
        if (!writePicture(out.path(std::string(kUi) + "listback_icon/" + name), 400, 300,
                          [c](cairo_t* cr, double w, double h) {
                              cairo_move_to(cr, w * 0.1, h * 0.2);
                              cairo_line_to(cr, w * 0.7, h * 0.2);
                              cairo_line_to(cr, w * 0.9, h * 0.5);
                              cairo_line_to(cr, w * 0.7, h * 0.8);
                              cairo_line_to(cr, w * 0.1, h * 0.8);
                              cairo_close_path(cr);
                              fillOutlined(cr, c, 4);
                              cairo_arc(cr, w * 0.68, h * 0.5, h * 0.07, 0, 2 * M_PI);
                              cairo_set_source_rgb(cr, 1, 1, 1);
                              cairo_fill(cr);
                          }))
            return false;
    }
    return true;
}

// "alba_activate": the part-timer toggle's first face, a badge that pulses, one looping movement.
bool makeAlbaActivate(const Output& out) {
    Sheet sheet;
    sheet.add("alba_activate_badge.png", 220, 240, [](cairo_t* cr, double w, double h) {
        cardPath(cr, w, h);
        fillOutlined(cr, {0.35, 0.75, 0.95}, 4);
        drawFigure(cr, w / 2, h * 0.85, h * 0.65,
                   {{0.95, 0.45, 0.2}, {0.25, 0.25, 0.45}, {0.98, 0.82, 0.68}, {0.35, 0.2, 0.1}}, false, 0.3,
                   1);
    });
    ArmatureFile arm{"alba_activate", {{"badge", "", 0, 0, 0, {"alba_activate_badge.png"}}}, {}};
    ArmMovement m{"play", 40, true, {}};
    m.tracks.push_back({"badge", {{0, 0, 0, 1, 1, 0}, {20, 0, 0, 1.06, 1.06, 0}, {40, 0, 0, 1, 1, 0}}});
    arm.movements.push_back(m);
    return writeArmature(out, std::string(kUi) + "effect_anim", arm, sheet);
}

}  // namespace

bool makeShopProductPictures(const Output& out) {
    return makeProductIcons(out) && makePackagePictures(out) && makeListBacks(out) && makeAlbaActivate(out);
}

}  // namespace assets
