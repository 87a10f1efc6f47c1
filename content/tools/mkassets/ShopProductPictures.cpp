// Pictures of the shops, from the data file: every product icon the product tables name (objects'
// and backgrounds' own icons excepted, drawn with their pictures) and the costumes' own icons, each
// a card in its product type's colour with a simple shape of its kind (coins, a gem, a ticket, a
// shirt, a gift box, a package) and its name from the data file beneath; the packages' full
// pictures, a shop card with the package's name, its box and its price, and their contents
// pictures with the name and what the package holds; and the part-timer toggle's armature
// "alba_activate".
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "Assets.h"
#include "Captions.h"
#include "Marks.h"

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

// What a product is, for its shape: its product type, and for an item its item type and name.
struct Kind {
    int type = 0;
    int itemType = 0;
    std::string name;
};

// A gift box of `colour` with a ribbon across, standing in the box (x, y, s, s).
void giftBox(cairo_t* cr, double x, double y, double s, Rgb colour) {
    const Rgb ribbon = mix(colour, {1, 1, 1}, 0.7);
    cairo_rectangle(cr, x + s * 0.1, y + s * 0.38, s * 0.8, s * 0.58);
    fillOutlined(cr, colour, 3);
    cairo_rectangle(cr, x + s * 0.04, y + s * 0.24, s * 0.92, s * 0.16);
    fillOutlined(cr, shade(colour, 1.15), 3);
    cairo_rectangle(cr, x + s * 0.44, y + s * 0.24, s * 0.12, s * 0.72);
    fillOutlined(cr, ribbon, 2);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x + s * 0.5, y + s * 0.24);
        cairo_curve_to(cr, x + s * (0.5 + side * 0.1), y + s * 0.02, x + s * (0.5 + side * 0.32),
                       y + s * 0.06, x + s * 0.5, y + s * 0.24);
        fillOutlined(cr, ribbon, 2);
    }
}

// A ticket with its notched ends and a mark in the middle.
void ticket(cairo_t* cr, double x, double y, double s, Rgb colour, const std::string& mark) {
    const double top = y + s * 0.2, h = s * 0.6, notch = s * 0.08;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + s * 0.05, top);
    cairo_line_to(cr, x + s * 0.95, top);
    cairo_arc_negative(cr, x + s * 0.95, top + h / 2, notch, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, x + s * 0.95, top + h);
    cairo_line_to(cr, x + s * 0.05, top + h);
    cairo_arc_negative(cr, x + s * 0.05, top + h / 2, notch, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
    fillOutlined(cr, mix(colour, {1, 1, 1}, 0.35), 3);
    cairo_save(cr);
    cairo_translate(cr, x + s * 0.3, top + h * 0.1);
    if (!drawMark(cr, mark, s * 0.4, h * 0.8)) drawStar(cr, s * 0.2, h * 0.4, h * 0.38, {1.0, 0.85, 0.2});
    cairo_restore(cr);
}

// A shirt of `colour` in the box (x, y, s, s).
void shirt(cairo_t* cr, double x, double y, double s, Rgb colour) {
    cairo_move_to(cr, x + s * 0.36, y + s * 0.12);
    cairo_curve_to(cr, x + s * 0.42, y + s * 0.22, x + s * 0.58, y + s * 0.22, x + s * 0.64, y + s * 0.12);
    cairo_line_to(cr, x + s * 0.92, y + s * 0.28);
    cairo_line_to(cr, x + s * 0.82, y + s * 0.46);
    cairo_line_to(cr, x + s * 0.72, y + s * 0.40);
    cairo_line_to(cr, x + s * 0.72, y + s * 0.92);
    cairo_line_to(cr, x + s * 0.28, y + s * 0.92);
    cairo_line_to(cr, x + s * 0.28, y + s * 0.40);
    cairo_line_to(cr, x + s * 0.18, y + s * 0.46);
    cairo_line_to(cr, x + s * 0.08, y + s * 0.28);
    cairo_close_path(cr);
    fillOutlined(cr, colour, 3);
    for (double by : {0.45, 0.6, 0.75}) {
        cairo_arc(cr, x + s * 0.5, y + s * by, s * 0.025, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
}

// The plot of an expansion: a field diamond with arrows pointing out of its corners.
void expansion(cairo_t* cr, double x, double y, double s) {
    const double cx = x + s / 2, cy = y + s / 2;
    cairo_move_to(cr, cx, cy - s * 0.25);
    cairo_line_to(cr, cx + s * 0.4, cy);
    cairo_line_to(cr, cx, cy + s * 0.25);
    cairo_line_to(cr, cx - s * 0.4, cy);
    cairo_close_path(cr);
    fillOutlined(cr, {0.45, 0.75, 0.30}, 3);
    for (int i = 0; i < 4; ++i) {
        const double dx = i % 2 ? 1 : -1, dy = i / 2 ? 1 : -1;
        const double tx = cx + dx * s * 0.44, ty = cy + dy * s * 0.36;
        cairo_move_to(cr, tx, ty);
        cairo_line_to(cr, tx - dx * s * 0.16, ty);
        cairo_line_to(cr, tx, ty - dy * s * 0.13);
        cairo_close_path(cr);
        fillOutlined(cr, {1, 1, 1}, 2);
    }
}

// A collection piece by its name, in the box (x, y, s, s): a chef's hat, a sauce bottle, a golden
// spatula, an apron, a silver ladle, a recipe scroll or a chilli; false for another name.
bool collectionPiece(cairo_t* cr, const std::string& name, double x, double y, double s) {
    auto named = [&name](const char* part) { return name.find(part) != std::string::npos; };
    auto at = [x, y, s](double u, double v, double& px, double& py) {
        px = x + s * u;
        py = y + s * v;
    };
    double px, py;
    const Rgb white{0.98, 0.98, 0.96}, gold{1.0, 0.78, 0.15}, silver{0.80, 0.84, 0.90};
    const Rgb wood{0.55, 0.35, 0.2}, red{0.85, 0.15, 0.12};
    const double lw = std::max(2.0, s * 0.03);
    if (named("모자")) {
        // Three puffs over a band.
        for (double u : {0.3, 0.5, 0.7}) {
            at(u, u == 0.5 ? 0.3 : 0.38, px, py);
            cairo_new_sub_path(cr);
            cairo_arc(cr, px, py, s * 0.2, 0, 2 * M_PI);
        }
        fillOutlined(cr, white, lw);
        cairo_rectangle(cr, x + s * 0.24, y + s * 0.5, s * 0.52, s * 0.3);
        fillOutlined(cr, white, lw);
        cairo_rectangle(cr, x + s * 0.24, y + s * 0.66, s * 0.52, s * 0.14);
        fillOutlined(cr, {0.85, 0.88, 0.92}, lw);
    } else if (named("소스")) {
        // A bottle: neck and cap over a round-shouldered body with a label.
        cairo_rectangle(cr, x + s * 0.42, y + s * 0.04, s * 0.16, s * 0.1);
        fillOutlined(cr, {0.95, 0.8, 0.2}, lw);
        cairo_rectangle(cr, x + s * 0.44, y + s * 0.14, s * 0.12, s * 0.16);
        fillOutlined(cr, {0.6, 0.12, 0.1}, lw);
        roundedRectPath(cr, x + s * 0.28, y + s * 0.28, s * 0.44, s * 0.66, s * 0.12);
        fillOutlined(cr, {0.6, 0.12, 0.1}, lw);
        cairo_rectangle(cr, x + s * 0.32, y + s * 0.5, s * 0.36, s * 0.24);
        fillOutlined(cr, {1.0, 0.93, 0.75}, lw * 0.7);
        drawStar(cr, x + s * 0.5, y + s * 0.62, s * 0.08, red);
    } else if (named("뒤집개")) {
        // A golden slotted blade on a wooden handle, leaning.
        cairo_save(cr);
        cairo_translate(cr, x + s * 0.5, y + s * 0.5);
        cairo_rotate(cr, M_PI / 6);
        cairo_rectangle(cr, -s * 0.05, 0, s * 0.1, s * 0.46);
        fillOutlined(cr, wood, lw);
        roundedRectPath(cr, -s * 0.2, -s * 0.46, s * 0.4, s * 0.46, s * 0.06);
        fillOutlined(cr, gold, lw);
        for (int i = -1; i <= 1; ++i) {
            cairo_rectangle(cr, s * (i * 0.1 - 0.02), -s * 0.4, s * 0.04, s * 0.3);
            const Rgb slot = shade(gold, 0.55);
            cairo_set_source_rgb(cr, slot.r, slot.g, slot.b);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    } else if (named("앞치마")) {
        // A bib and a wide skirt with ties, a neck loop and a pocket.
        const Rgb cloth{0.35, 0.55, 0.6};
        cairo_arc(cr, x + s * 0.5, y + s * 0.14, s * 0.12, M_PI, 2 * M_PI);
        cairo_set_source_rgb(cr, shade(cloth, 0.5).r, shade(cloth, 0.5).g, shade(cloth, 0.5).b);
        cairo_set_line_width(cr, lw * 1.5);
        cairo_stroke(cr);
        cairo_move_to(cr, x + s * 0.36, y + s * 0.14);
        cairo_line_to(cr, x + s * 0.64, y + s * 0.14);
        cairo_line_to(cr, x + s * 0.66, y + s * 0.42);
        cairo_line_to(cr, x + s * 0.84, y + s * 0.46);
        cairo_line_to(cr, x + s * 0.78, y + s * 0.94);
        cairo_line_to(cr, x + s * 0.22, y + s * 0.94);
        cairo_line_to(cr, x + s * 0.16, y + s * 0.46);
        cairo_line_to(cr, x + s * 0.34, y + s * 0.42);
        cairo_close_path(cr);
        fillOutlined(cr, cloth, lw);
        cairo_rectangle(cr, x + s * 0.38, y + s * 0.6, s * 0.24, s * 0.16);
        fillOutlined(cr, {0.9, 0.82, 0.65}, lw * 0.7);
    } else if (named("국자")) {
        // A long silver handle ending in a deep bowl.
        cairo_move_to(cr, x + s * 0.78, y + s * 0.06);
        cairo_line_to(cr, x + s * 0.86, y + s * 0.1);
        cairo_line_to(cr, x + s * 0.5, y + s * 0.6);
        cairo_line_to(cr, x + s * 0.44, y + s * 0.56);
        cairo_close_path(cr);
        fillOutlined(cr, silver, lw);
        cairo_arc(cr, x + s * 0.36, y + s * 0.62, s * 0.26, 0, M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, silver, lw);
    } else if (named("레시피")) {
        // A parchment with rolled ends, written lines and a star seal.
        cairo_rectangle(cr, x + s * 0.18, y + s * 0.12, s * 0.64, s * 0.76);
        fillOutlined(cr, {0.98, 0.9, 0.7}, lw);
        for (double v : {0.1, 0.9}) {
            roundedRectPath(cr, x + s * 0.12, y + s * (v - 0.05), s * 0.76, s * 0.1, s * 0.05);
            fillOutlined(cr, {0.85, 0.7, 0.45}, lw);
        }
        cairo_set_source_rgb(cr, 0.45, 0.3, 0.2);
        cairo_set_line_width(cr, lw);
        for (double v : {0.28, 0.4, 0.52}) {
            cairo_move_to(cr, x + s * 0.28, y + s * v);
            cairo_line_to(cr, x + s * 0.72, y + s * v);
        }
        cairo_stroke(cr);
        drawStar(cr, x + s * 0.62, y + s * 0.7, s * 0.1, red);
    } else if (named("후추")) {
        // A red chilli, curved, with its green stem.
        cairo_move_to(cr, x + s * 0.3, y + s * 0.22);
        cairo_curve_to(cr, x + s * 0.5, y + s * 0.12, x + s * 0.7, y + s * 0.2, x + s * 0.72, y + s * 0.42);
        cairo_curve_to(cr, x + s * 0.74, y + s * 0.7, x + s * 0.5, y + s * 0.9, x + s * 0.2, y + s * 0.92);
        cairo_curve_to(cr, x + s * 0.4, y + s * 0.75, x + s * 0.5, y + s * 0.55, x + s * 0.3, y + s * 0.22);
        cairo_close_path(cr);
        fillOutlined(cr, red, lw);
        cairo_move_to(cr, x + s * 0.3, y + s * 0.22);
        cairo_curve_to(cr, x + s * 0.28, y + s * 0.12, x + s * 0.34, y + s * 0.06, x + s * 0.42,
                       y + s * 0.04);
        cairo_set_source_rgb(cr, 0.2, 0.55, 0.2);
        cairo_set_line_width(cr, lw * 2);
        cairo_stroke(cr);
    } else {
        return false;
    }
    return true;
}

// The mark an item's ticket carries: its use by item type (a ribbon and a heart by their names).
std::string itemMark(const Kind& k) {
    if (k.name.find("리본") != std::string::npos) return "ribbon";
    if (k.name.find("하트") != std::string::npos) return "heart";
    switch (k.itemType) {
        case 1:
            return "time";
        case 2:
            return "purify";
        case 3:
            return "user";
        case 4:
            return "heart";
        default:
            return "";
    }
}

// The shape of the product's kind in the box (x, y, s, s).
void drawKind(cairo_t* cr, const Kind& k, double x, double y, double s, Rgb colour) {
    cairo_save(cr);
    switch (k.type) {
        case 3:  // gold: a stack of coins
            for (int i = 2; i >= 0; --i) {
                cairo_save(cr);
                cairo_translate(cr, x + s * (0.12 + 0.14 * i), y + s * (0.3 - 0.1 * i));
                drawMark(cr, "gold", s * 0.6, s * 0.6);
                cairo_restore(cr);
            }
            break;
        case 5:  // ruby: a gem
            cairo_translate(cr, x, y);
            drawMark(cr, "ruby", s, s);
            break;
        case 6:
            expansion(cr, x, y, s);
            break;
        case 10:
            if (k.itemType == 5) {
                // A collection piece: the thing it names, else a star.
                if (!collectionPiece(cr, k.name, x, y, s))
                    drawStar(cr, x + s / 2, y + s * 0.45, s * 0.38, {1.0, 0.82, 0.2});
            } else {
                ticket(cr, x, y, s, colour, itemMark(k));
            }
            break;
        case 12:
            shirt(cr, x, y, s, mix(colourFor(k.name), colour, 0.3));
            break;
        case 14:
        case kPackageType:
            giftBox(cr, x, y, s, k.type == 14 ? colour : colourFor(k.name));
            break;
        default:  // the offer wall and the rest: a star badge
            drawStar(cr, x + s / 2, y + s / 2, s * 0.42, {1.0, 0.82, 0.2});
            break;
    }
    cairo_restore(cr);
}

// A card of the kind's colour with its shape above and its name beneath.
bool writeCard(const Output& out, const Captions& captions, const std::string& path, int w, int h,
               const Kind& kind) {
    const Rgb colour = typeColour(kind.type);
    return writePicture(out.path(path), w, h, [&](cairo_t* cr, double pw, double ph) {
        cardPath(cr, pw, ph);
        fillOutlined(cr, mix(colour, {1, 1, 1}, 0.45), 4);
        const double s = std::min(pw * 0.8, ph * 0.62);
        drawKind(cr, kind, (pw - s) / 2, ph * 0.04, s, colour);
        // The white name stands on a dark band: shrunk to an icon, its thin outline alone would
        // leave it pale on the card's light ground.
        roundedRectPath(cr, pw * 0.06, ph * 0.67, pw * 0.88, ph * 0.27, ph * 0.06);
        const Rgb band = shade(colour, 0.4);
        cairo_set_source_rgb(cr, band.r, band.g, band.b);
        cairo_fill(cr);
        captions.drawText(cr, kind.name, pw * 0.08, ph * 0.67, pw * 0.84, ph * 0.27, ph * 0.16);
    });
}

// The price of a product: its cost kind's mark and the amount ("₩5,500" for real money).
struct Price {
    int costType = 0, costNo = 0, count = 0;
};

std::string commified(int n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// A package picture's face: the card of colour `c`, the name across its top (`titleH` high) and the
// package's box of side `boxS` at (boxX, boxY).
void packageFace(cairo_t* cr, const Captions& captions, const std::string& name, Rgb c, double w, double h,
                 double titleW, double titleH, double boxX, double boxY, double boxS) {
    cardPath(cr, w, h);
    fillOutlined(cr, c, 4);
    captions.drawText(cr, name, w * 0.05, h * 0.03, titleW, titleH, 64);
    Kind box;
    box.type = kPackageType;
    box.name = name;
    drawKind(cr, box, boxX, boxY, boxS, c);
}

// The package's shop card: its name at the top, left of the information button the shop puts in the
// card's top right corner (48 points square, its centre 60 from the right and 52 from the top), its
// box, its price at the bottom on a pale band.
bool writePackageCard(const Output& out, const Captions& captions, const std::string& path,
                      const std::string& name, const Price& price) {
    const Rgb c = typeColour(kPackageType);
    return writePicture(out.path(path), 340, 535, [&](cairo_t* cr, double w, double h) {
        packageFace(cr, captions, name, c, w, h, w * 0.95 - 92, h * 0.2, w * 0.15, h * 0.24, w * 0.7);
        roundedRectPath(cr, w * 0.08, h * 0.78, w * 0.84, h * 0.16, h * 0.04);
        fillOutlined(cr, mix(c, {1, 1, 1}, 0.7), 3);
        const bool money = price.costType == 13;
        const char* mark = price.costType == 2 ? "gold" : price.costType == 4 ? "ruby" : "ribbon";
        const double left = money ? w * 0.1 : w * 0.3;
        if (!money) {
            cairo_save(cr);
            cairo_translate(cr, w * 0.12, h * 0.79);
            drawMark(cr, mark, h * 0.14, h * 0.14);
            cairo_restore(cr);
        }
        captions.drawText(cr, (money ? "₩" : "") + commified(price.count), left, h * 0.79, w * 0.9 - left,
                          h * 0.14, 48);
    });
}

// The contents picture: the name, the box and what the package holds, above a plain foot: the
// beginner offer puts its not-today box, that box's caption and the buy button along the lowest
// 110 points of the picture.
bool writePackageContents(const Output& out, const Captions& captions, const std::string& path,
                          const std::string& name, const std::string& holds) {
    const Rgb c = mix(typeColour(kPackageType), {1, 1, 1}, 0.3);
    return writePicture(out.path(path), 900, 600, [&](cairo_t* cr, double w, double h) {
        packageFace(cr, captions, name, c, w, h, w * 0.9, h * 0.17, w * 0.06, h * 0.23, h * 0.55);
        captions.drawText(cr, holds, w * 0.45, h * 0.26, w * 0.5, h * 0.48, 52);
    });
}

bool makeProductIcons(const Output& out, const Captions& captions) {
    static const char* const kTables[] = {
        "t_product_item",          "t_product_adbrixofferwall", "t_product_background",
        "t_product_costume",       "t_product_expand",          "t_product_iap",
        "t_product_object",        "t_product_package",         "t_product_package_area",
        "t_product_package_event", "t_product_package_levelup", "t_product_package_package_n_levelup"};
    std::string sql;
    for (const char* t : kTables) {
        if (!sql.empty()) sql += " UNION ALL ";
        sql += std::string("SELECT no, type, icon_resource, name, reward_no FROM ") + t;
    }
    sql = "SELECT no, type, icon_resource, name, reward_no FROM (" + sql +
          ") WHERE icon_resource != '' AND icon_resource NOT IN (SELECT icon_resource FROM t_object) "
          "AND icon_resource NOT IN (SELECT icon_resource FROM t_background) ORDER BY no";
    // A picture's own name: the item, gift box, costume or package it shows, else its first product's.
    Rows rows, named, items;
    if (!queryRows(out, sql, rows) ||
        !queryRows(out,
                   "SELECT icon_resource, name FROM t_item UNION ALL SELECT icon_resource, name FROM "
                   "t_giftbox UNION ALL SELECT icon_resource, name FROM t_costume UNION ALL SELECT "
                   "icon_resource, name FROM t_package UNION ALL SELECT icon_resource, name FROM "
                   "t_package_etcshop",
                   named) ||
        !queryRows(out, "SELECT no, type FROM t_item", items))
        return false;
    std::map<std::string, std::string> nameOf;
    for (const auto& r : named) nameOf.emplace(r[0], r[1]);
    std::map<int, int> itemType;
    for (const auto& r : items) itemType[std::stoi(r[0])] = std::stoi(r[1]);
    std::set<std::string> written;
    for (const auto& r : rows) {
        if (!written.insert(r[2]).second) continue;  // the first product naming a shared icon
        Kind kind;
        kind.type = std::stoi(r[1]);
        const auto own = nameOf.find(r[2]);
        kind.name = own != nameOf.end() ? own->second : r[3];
        if (kind.type == 10 && !r[4].empty()) kind.itemType = itemType[std::stoi(r[4])];
        // Packages and the offer wall are cells of their own picture.
        const bool cell = kind.type == kPackageType || kind.type == 16;
        if (!writeCard(out, captions, kGm + r[2], cell ? 340 : 128, cell ? 535 : 128, kind)) return false;
    }
    // The staff costumes no product sells (the basic staff and the default uniform) by their own name.
    Rows costumes;
    if (!queryRows(out, "SELECT name, icon_resource FROM t_costume WHERE icon_resource != '' ORDER BY no",
                   costumes))
        return false;
    for (const auto& r : costumes) {
        if (!written.insert(r[1]).second) continue;
        Kind kind;
        kind.type = 12;
        kind.name = r[0];
        if (!writeCard(out, captions, kGm + r[1], 128, 128, kind)) return false;
    }
    return !rows.empty();
}

bool makePackagePictures(const Output& out, const Captions& captions) {
    // Each package with the product that sells it (its reward number), when one does.
    static const char* const kProducts[] = {"t_product_package", "t_product_package_area",
                                            "t_product_package_event", "t_product_package_levelup",
                                            "t_product_package_package_n_levelup"};
    std::string sold;
    for (const char* t : kProducts) {
        if (!sold.empty()) sold += " UNION ALL ";
        sold += std::string("SELECT reward_no, cost_type, cost_no, cost_count, info_desc FROM ") + t +
                " WHERE reward_type = 15";
    }
    Rows rows;
    if (!queryRows(
            out,
            "SELECT k.no, k.name, k.fullicon_resource, k.reward_resource, p.cost_type, p.cost_no, "
            "p.cost_count, p.info_desc, i.cost_google FROM (SELECT * FROM t_package UNION ALL SELECT * "
            "FROM t_package_etcshop) k LEFT JOIN (" +
                sold +
                ") p ON p.reward_no = k.no LEFT JOIN t_iap i ON p.cost_type = 13 AND i.no = "
                "p.cost_no GROUP BY k.no ORDER BY k.no",
            rows))
        return false;
    for (const auto& r : rows) {
        Price price;
        if (!r[4].empty()) {
            price.costType = std::stoi(r[4]);
            price.costNo = std::stoi(r[5]);
            price.count = price.costType == 13 && !r[8].empty() ? std::stoi(r[8]) : std::stoi(r[6]);
        }
        if (!r[2].empty() && !writePackageCard(out, captions, kGm + r[2], r[1], price)) return false;
        const std::string holds = r[7].empty() ? r[1] : r[7];
        if (!r[3].empty() && !writePackageContents(out, captions, kGm + r[3], r[1], holds)) return false;
    }
    return !rows.empty();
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
    Captions captions;
    if (!captions.load(out, true)) return false;
    return makeProductIcons(out, captions) && makePackagePictures(out, captions) && makeAlbaActivate(out);
}

}  // namespace assets
