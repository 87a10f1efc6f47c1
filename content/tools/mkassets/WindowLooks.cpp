#include "WindowLooks.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Marks.h"

namespace assets {
namespace {

const Rgb kWhite{1, 1, 1}, kGold{1.0, 0.82, 0.15};

// The frame's base name: without ".png" and without a pressed or disabled suffix.
std::string baseOf(const std::string& frame, bool& pressed) {
    std::string base = frame.size() > 4 && frame.compare(frame.size() - 4, 4, ".png") == 0
                           ? frame.substr(0, frame.size() - 4)
                           : frame;
    pressed = base.size() > 2 &&
              (base.compare(base.size() - 2, 2, "_p") == 0 || base.compare(base.size() - 2, 2, "_d") == 0);
    if (pressed) base.resize(base.size() - 2);
    return base;
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// The list buttons: a rounded face with their icon at the left end, the rest left for the text the
// button shows centred 195 in from its left edge.
DrawFn listButton(bool filter, bool pressed) {
    return [filter, pressed](cairo_t* cr, double w, double h) {
        const Rgb face = pressed ? Rgb{0.85, 0.80, 0.70} : Rgb{0.98, 0.95, 0.88};
        roundedRectPath(cr, 2, 2, w - 4, h - 4, h * 0.3);
        fillOutlined(cr, face, 3);
        // The icon's plate ends well short of 100, where the game's longest choice ("친밀도 높은 순",
        // centred 195 in) begins.
        const double plate = h * 1.15;
        roundedRectPath(cr, 8, 8, plate - 8, h - 16, h * 0.2);
        fillOutlined(cr, {0.45, 0.60, 0.85}, 2);
        const double cx = 4 + plate / 2, cy = h / 2, s = h * 0.32;
        if (filter) {
            // A funnel.
            cairo_move_to(cr, cx - s, cy - s * 0.8);
            cairo_line_to(cr, cx + s, cy - s * 0.8);
            cairo_line_to(cr, cx + s * 0.2, cy + s * 0.1);
            cairo_line_to(cr, cx + s * 0.2, cy + s * 0.9);
            cairo_line_to(cr, cx - s * 0.2, cy + s * 0.6);
            cairo_line_to(cr, cx - s * 0.2, cy + s * 0.1);
            cairo_close_path(cr);
            fillOutlined(cr, kWhite, 2);
        } else {
            // Up and down arrows: an order.
            for (int side = -1; side <= 1; side += 2) {
                const double x = cx + side * s * 0.45, tip = cy - side * s;
                cairo_move_to(cr, x, tip);
                cairo_line_to(cr, x + s * 0.4, tip + side * s * 0.6);
                cairo_line_to(cr, x + s * 0.12, tip + side * s * 0.6);
                cairo_line_to(cr, x + s * 0.12, cy + side * s);
                cairo_line_to(cr, x - s * 0.12, cy + side * s);
                cairo_line_to(cr, x - s * 0.12, tip + side * s * 0.6);
                cairo_line_to(cr, x - s * 0.4, tip + side * s * 0.6);
                cairo_close_path(cr);
                fillOutlined(cr, kWhite, 1.5);
            }
        }
    };
}

// The windows' guide: the shop's clerk in a red cap, from the waist up in a round-cornered frame.
void guideFigure(cairo_t* cr, double w, double h) {
    const Rgb red{0.90, 0.30, 0.25};
    drawPortrait(cr, w, h, w / 6, {1.0, 0.93, 0.75},
                 {red, {0.25, 0.25, 0.35}, {0.98, 0.82, 0.68}, {0.35, 0.2, 0.1}}, 0.6,
                 [red](cairo_t* c, double x, double feet, double u) {
                     roundedRectPath(c, x - 15 * u, feet - 104 * u, 30 * u, 8 * u, 3 * u);
                     fillOutlined(c, red, 2);
                 });
}

// The enchant workshop's engineer in blue overalls and a yellow helmet, holding a spanner: from the
// waist up in a round-cornered frame as the window's guide, or standing on the select screen.
void engineerGear(cairo_t* cr, double x, double feet, double u) {
    cairo_arc(cr, x, feet - 92 * u, 13.5 * u, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillOutlined(cr, {1.0, 0.80, 0.10}, 2);
    // The spanner in the raised hand.
    const double hx = x + 30 * u, hy = feet - 74 * u;
    cairo_move_to(cr, hx, hy);
    cairo_line_to(cr, hx + 8 * u, hy - 14 * u);
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.6);
    cairo_set_line_width(cr, 3 * u);
    cairo_stroke(cr);
    cairo_arc(cr, hx + 9 * u, hy - 16 * u, 3.5 * u, 0, 2 * M_PI);
    fillOutlined(cr, {0.7, 0.7, 0.75}, 1.5);
}
const FigureLook kEngineer{{0.20, 0.40, 0.80}, {0.15, 0.30, 0.60}, {0.98, 0.82, 0.68}, {0.3, 0.2, 0.1}};
DrawFn engineer(bool bust) {
    return [bust](cairo_t* cr, double w, double h) {
        if (bust) {
            drawPortrait(cr, w, h, w / 6, {0.85, 0.92, 1.0}, kEngineer, 1, engineerGear);
            return;
        }
        // The figure with its gear spans 24 points left and 43 right of its middle on its 100-point
        // grid (the spanner raised) and 106 above its feet (the helmet): all of it inside the frame.
        const double u = std::min(w / 70, h / 112), feet = h - 3 * u, x = w / 2 - 9.5 * u;
        drawFigure(cr, x, feet, 100 * u, kEngineer, false, 0, 1);
        engineerGear(cr, x, feet, u);
    };
}

// A title table: a banner of its own colour with a star at each end, the middle left for the title.
DrawFn starTitle(Rgb c) {
    return [c](cairo_t* cr, double w, double h) {
        roundedRectPath(cr, 2, 2, w - 4, h - 4, h * 0.25);
        fillOutlined(cr, c, 4);
        for (double x : {h * 0.55, w - h * 0.55}) drawStar(cr, x, h * 0.5, h * 0.3, kGold);
    };
}

// The level-up popup's foot: a ribbon with five stars along the frame's lowest third, the part
// that shows below the popup's list, which covers the rest.
void levelUpRibbon(cairo_t* cr, double w, double h) {
    const Rgb red{0.90, 0.35, 0.25};
    const double top = h * 0.66, bottom = h * 0.98, mid = (top + bottom) / 2;
    for (int side = -1; side <= 1; side += 2) {
        const double x = side < 0 ? 2 : w - 2, in = side < 0 ? w * 0.16 : w * 0.84;
        cairo_move_to(cr, x, top + 3);
        cairo_line_to(cr, in, top + 3);
        cairo_line_to(cr, in, bottom);
        cairo_line_to(cr, x, bottom);
        cairo_line_to(cr, x - side * w * 0.05, mid + 1.5);
        cairo_close_path(cr);
        fillOutlined(cr, shade(red, 0.8), 2);
    }
    roundedRectPath(cr, w * 0.12, top, w * 0.76, bottom - top, (bottom - top) * 0.3);
    fillOutlined(cr, red, 2.5);
    for (int i = -2; i <= 2; ++i) drawStar(cr, w / 2 + i * w * 0.13, mid, (bottom - top) * 0.4, kGold);
}

// A title's flower ornament: a green ribbon across the lower part of the frame with flowers along
// its top edge, clear above them.
void flowerGarland(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 2, h * 0.5, w - 4, h * 0.44, h * 0.2);
    fillOutlined(cr, {0.45, 0.75, 0.40}, 2);
    const int flowers = std::max(3, static_cast<int>(w / (h * 2.2)) | 1);
    for (int i = 0; i < flowers; ++i) {
        const double x = w * (i + 0.5) / flowers, y = h * 0.5, r = h * 0.18;
        const Rgb petal = i % 2 ? Rgb{1.0, 0.62, 0.72} : Rgb{1.0, 0.95, 0.90};
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * M_PI / 5 - M_PI / 2;
            cairo_arc(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.75, 0, 2 * M_PI);
            fillOutlined(cr, petal, 1.5);
        }
        cairo_arc(cr, x, y, r * 0.55, 0, 2 * M_PI);
        fillOutlined(cr, kGold, 1.5);
    }
}

DrawFn awardStar(bool earned) {
    return [earned](cairo_t* cr, double w, double h) {
        drawStar(cr, w / 2, h * 0.53, std::min(w, h) * 0.45, earned ? kGold : Rgb{0.80, 0.78, 0.72});
    };
}

// An arrow pointing down the box: from before to after.
void downArrow(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.35, 2);
    cairo_line_to(cr, w * 0.65, 2);
    cairo_line_to(cr, w * 0.65, h * 0.45);
    cairo_line_to(cr, w * 0.9, h * 0.45);
    cairo_line_to(cr, w * 0.5, h - 2);
    cairo_line_to(cr, w * 0.1, h * 0.45);
    cairo_line_to(cr, w * 0.35, h * 0.45);
    cairo_close_path(cr);
    fillOutlined(cr, {0.95, 0.55, 0.15}, 3);
}

// The shop-management figures' table: five pale rows, one under each line of figures (111 apart,
// the lowest centred 60 above the table's foot).
void figureRows(cairo_t* cr, double w, double h) {
    const double row = 111, lowest = h - 60;
    for (int i = 0; i < 5; ++i) {
        const double cy = lowest - row * i;
        roundedRectPath(cr, 4, cy - row / 2 + 4, w - 8, row - 8, 16);
        fillOutlined(cr, i % 2 ? Rgb{0.93, 0.95, 0.98} : Rgb{0.98, 0.98, 1.0}, 2);
    }
}

// A fold-out switch: a pill with a chevron pointing `dx`, `dy`, or the pin of the pinned state.
DrawFn foldSwitch(int dx, int dy) {
    return [dx, dy](cairo_t* cr, double w, double h) {
        roundedRectPath(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
        fillOutlined(cr, dx || dy ? Rgb{0.35, 0.55, 0.85} : Rgb{0.95, 0.60, 0.20}, 2);
        const double cx = w / 2, cy = h / 2, s = h * 0.28;
        cairo_new_path(cr);
        if (dx || dy) {
            const double nx = -dy, ny = dx;
            cairo_move_to(cr, cx - dx * s * 0.5 + nx * s, cy - dy * s * 0.5 + ny * s);
            cairo_line_to(cr, cx + dx * s * 0.5, cy + dy * s * 0.5);
            cairo_line_to(cr, cx - dx * s * 0.5 - nx * s, cy - dy * s * 0.5 - ny * s);
        } else {
            // A pin: its head and its point.
            cairo_arc(cr, cx, cy - s * 0.4, s * 0.5, 0, 2 * M_PI);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx, cy + s * 1.1);
        }
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, h * 0.13);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
}

// A player card's cover: an awning across the top of the card in the relation's colour with the
// relation's mark (following, follower, both ways, the shop's own) in the middle.
// A card cover's awning rows at its top; the rest of the cover lies clear over the card's picture.
constexpr double kCardAwning = 60;

DrawFn cardCover(const std::string& relation) {
    return [relation](cairo_t* cr, double w, double h) {
        const Rgb c = relation == "following"  ? Rgb{0.25, 0.55, 0.90}
                      : relation == "follower" ? Rgb{0.30, 0.70, 0.35}
                      : relation == "each"     ? Rgb{0.90, 0.35, 0.55}
                      : relation == "gm"       ? Rgb{0.95, 0.70, 0.15}
                                               : Rgb{0.60, 0.60, 0.65};
        const int scallops = 6;
        const double sw = (w - 4) / scallops, body = kCardAwning * 0.6;
        cairo_move_to(cr, 2, 2);
        cairo_line_to(cr, w - 2, 2);
        cairo_line_to(cr, w - 2, body);
        for (int i = scallops - 1; i >= 0; --i) cairo_arc(cr, 2 + sw * (i + 0.5), body, sw / 2, 0, M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, c, 2);
        for (int i = 1; i < scallops; i += 2) {
            cairo_rectangle(cr, 2 + sw * i, 3, sw, body - 3);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_fill(cr);
        }
        const double cx = w / 2, cy = body * 0.55, r = body * 0.36;
        if (relation == "each") {
            cairo_save(cr);
            cairo_translate(cr, cx - r, cy - r);
            drawMark(cr, "heart", 2 * r, 2 * r);
            cairo_restore(cr);
        } else if (relation == "gm") {
            drawStar(cr, cx, cy, r, kWhite);
        } else if (relation == "following" || relation == "follower") {
            const double d = relation == "following" ? 1 : -1;
            cairo_move_to(cr, cx - d * r, cy);
            cairo_line_to(cr, cx + d * r, cy);
            cairo_move_to(cr, cx + d * r * 0.3, cy - r * 0.6);
            cairo_line_to(cr, cx + d * r, cy);
            cairo_line_to(cr, cx + d * r * 0.3, cy + r * 0.6);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_set_line_width(cr, r * 0.35);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        }
        // A soft light under the dark level the card writes right-aligned 12 in from its right edge,
        // from 68 above its bottom (the cover hangs 10 above the card, or flush after a relation
        // change): no box, as a card without a level leaves it blank.
        cairo_save(cr);
        cairo_translate(cr, w - 56, h - 36);
        cairo_scale(cr, 1, 0.5);
        cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 66);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.97, 0.86, 0.95);
        cairo_pattern_add_color_stop_rgba(glow, 0.6, 1, 0.97, 0.86, 0.9);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.97, 0.86, 0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, 0, 0, 66, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        cairo_restore(cr);
    };
}

// A buddy's state icon: a disc with the mark of what the buddy asks for or offers.
DrawFn stateIcon(const char* mark, Rgb c) {
    return [mark, c](cairo_t* cr, double w, double h) {
        cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 2, 0, 2 * M_PI);
        fillOutlined(cr, c, 2);
        if (std::strcmp(mark, "star") == 0) {
            drawStar(cr, w / 2, h / 2, h * 0.3, kGold);
            return;
        }
        cairo_save(cr);
        cairo_translate(cr, w * 0.18, h * 0.18);
        drawMark(cr, mark, w * 0.64, h * 0.64);
        cairo_restore(cr);
    };
}

// A rank medal: gold, silver or bronze with the rank on it.
DrawFn rankMedal(int rank) {
    return [rank](cairo_t* cr, double w, double h) {
        const Rgb c = rank == 1 ? kGold : rank == 2 ? Rgb{0.80, 0.82, 0.86} : Rgb{0.80, 0.52, 0.28};
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, w / 2, h * 0.55);
            cairo_line_to(cr, w / 2 + side * w * 0.3, h - 2);
            cairo_line_to(cr, w / 2 + side * w * 0.05, h - 2);
            cairo_close_path(cr);
            fillOutlined(cr, {0.85, 0.25, 0.30}, 1.5);
        }
        cairo_arc(cr, w / 2, h * 0.42, h * 0.36, 0, 2 * M_PI);
        fillOutlined(cr, c, 3);
        drawNumberCentred(cr, rank, w, h * 0.84, h * 0.34, {0.35, 0.22, 0.05});
    };
}

// The cards the game writes dark names, prices and amounts on (the shops' product cells, an award's
// reward, the enchanted object's card, the product window's item): pale, so those read.
void paleCard(cairo_t* cr, double w, double h) {
    drawFramed(cr, 0, 0, w, h, Rgb{0.97, 0.94, 0.86}, 4);
}

// A button the game writes a dark price on at its left end, its caption right of `split` (a
// fraction of its width): pale under the price, `ground` under the caption. With a currency mark,
// the mark stands in the first `markRoom` points, left of where the game starts the price.
DrawFn priceAndCaption(double split, Rgb ground, const char* mark = nullptr, double markRoom = 0) {
    return [split, ground, mark, markRoom](cairo_t* cr, double w, double h) {
        drawFramed(cr, 0, 0, w, h, Rgb{0.88, 0.84, 0.95}, 3);
        cairo_set_source_rgb(cr, ground.r, ground.g, ground.b);
        cairo_rectangle(cr, w * split, 3, w * (1 - split) - 3, h - 6);
        cairo_fill(cr);
        if (!mark) return;
        const double side = std::min(markRoom - 10, h - 16);
        cairo_save(cr);
        cairo_translate(cr, (markRoom - side) / 2, (h - side) / 2);
        drawMark(cr, mark, side, side);
        cairo_restore(cr);
    };
}

}  // namespace

DrawFn windowLookFor(const std::string& frame) {
    bool pressed = false;
    const std::string base = baseOf(frame, pressed);
    if (base == "btn_filter" || base == "btn_sort") return listButton(base == "btn_filter", pressed);
    if (base == "share_title_npc") return guideFigure;
    if (base == "objectenchant_title_npc" || base == "objectenchant_select_character")
        return engineer(base == "objectenchant_title_npc");
    if (startsWith(base, "popup_titletable_star_")) return starTitle(colourFor(base));
    if (base == "popup_tabledeco_levelup") return levelUpRibbon;
    if (startsWith(base, "shop_producttable") || base == "shop_itemtable" || base == "award_reward_table" ||
        base == "objectenchant_success_itemtable" || base == "popup_listitem_table")
        return paleCard;
    if (base == "mission_btn_skip")
        return priceAndCaption(0.62, shade({0.45, 0.32, 0.80}, pressed ? 0.8 : 1));
    // The dinner's skip cost is in rubies; the game writes it 58 in from the left.
    if (base == "jpevent_btn_skip")
        return priceAndCaption(0.62, shade({0.15, 0.40, 0.85}, pressed ? 0.8 : 1), "ruby", 58);
    if (base == "objectenchant_btn_ehcnat")
        return priceAndCaption(0.5, shade({0.85, 0.35, 0.30}, pressed ? 0.8 : 1));
    if (startsWith(base, "popup_titletable_flower_")) return flowerGarland;
    if (base == "award_star" || base == "award_star_empty") return awardStar(base == "award_star");
    if (base == "objectenchant_success_desctable_arrow") return downArrow;
    if (base == "manageinfo_area_table") return figureRows;
    if (base == "shop_iteminfo") return markLook("desc");
    if (base == "ctrlicon_bottom") return foldSwitch(0, 1);
    if (base == "ctrlicon_top") return foldSwitch(0, -1);
    if (base == "ctrlicon_left") return foldSwitch(-1, 0);
    if (base == "ctrlicon_right") return foldSwitch(1, 0);
    if (base == "ctrlicon_fix") return foldSwitch(0, 0);
    if (startsWith(base, "userbar_cover_")) return cardCover(base.substr(std::strlen("userbar_cover_")));
    if (base == "buddyitem_stateicon_help" || base == "buddyitem_stateicon_promohelp")
        return stateIcon("heart", {1.0, 0.92, 0.55});
    if (base == "buddyitem_stateicon_alba" || base == "buddyitem_stateicon_promoalba")
        return stateIcon("user", {0.75, 0.88, 1.0});
    if (base == "buddyitem_stateicon_minigame") return stateIcon("star", {0.85, 0.70, 0.95});
    if (startsWith(base, "buddyitem_rankmark_"))
        return rankMedal(std::atoi(base.c_str() + std::strlen("buddyitem_rankmark_")));
    return nullptr;
}

}  // namespace assets
