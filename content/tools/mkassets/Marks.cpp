/*
 * Draws small icons with cairo, each picked by a kind name and scaled to the box it is given.
 * Every painter takes a centre and a radius r and sizes its shapes by r, and the table near the
 * end pairs the kinds with the painters. drawMark searches that table and turns a box into centre
 * and radius; hasMark searches the same table, markLook wraps drawMark for later drawing, and
 * drawFaintMark recolours a mark's pixels into a pale tint. Painters leave their colours and line
 * settings on the context, which drawMark's save and restore undo.
 */
#include "Marks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace assets {
namespace {

const Rgb kWhite{1, 1, 1};

// A ring-rimmed disc filling the box: the coins and badges.
void disc(cairo_t* cr, double cx, double cy, double r, Rgb fill) {
    // The path must be empty here: cairo_arc draws a line from any current point to the arc's
    // start.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The floor keeps the outline visible on small marks: r = 10 would give 1.2 and gets 2, while
    // r = 50 gets 6. The other painters' floors work the same way.
    fillOutlined(cr, fill, std::max(2.0, r * 0.12));
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, shade(fill, 0.8).r, shade(fill, 0.8).g, shade(fill, 0.8).b);
    cairo_set_line_width(cr, std::max(1.0, r * 0.06));
    cairo_stroke(cr);
}

void strokeWhite(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 0.25, 0.18, 0.05);
    cairo_set_line_width(cr, width * 1.7);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void coin(cairo_t* cr, double cx, double cy, double r) {
    disc(cr, cx, cy, r, {1.0, 0.80, 0.15});
    // G: an open ring and its bar.
    const double g = r * 0.48;
    cairo_new_path(cr);
    // With y pointing down, cairo's angles grow clockwise: the arc starts at the right, passes the
    // bottom, left and top and stops at the upper right. The gap left there, above the bar, makes
    // the G.
    cairo_arc(cr, cx, cy, g, 0, 1.75 * M_PI);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx + g, cy);
    cairo_line_to(cr, cx + g * 0.2, cy);
    strokeWhite(cr, r * 0.2);
}

void gem(cairo_t* cr, double cx, double cy, double r) {
    const double top = cy - r * 0.62, girdle = cy - r * 0.2, bottom = cy + r * 0.85;
    cairo_move_to(cr, cx - r * 0.5, top);
    cairo_line_to(cr, cx + r * 0.5, top);
    cairo_line_to(cr, cx + r * 0.95, girdle);
    cairo_line_to(cr, cx, bottom);
    cairo_line_to(cr, cx - r * 0.95, girdle);
    cairo_close_path(cr);
    fillOutlined(cr, {0.90, 0.12, 0.32}, std::max(2.0, r * 0.1));
    // Facets: the girdle line and the lines down to the point, and a light on the crown.
    cairo_move_to(cr, cx - r * 0.95, girdle);
    cairo_line_to(cr, cx + r * 0.95, girdle);
    cairo_move_to(cr, cx - r * 0.3, girdle);
    cairo_line_to(cr, cx, bottom);
    cairo_line_to(cr, cx + r * 0.3, girdle);
    cairo_set_source_rgb(cr, 0.55, 0.05, 0.18);
    cairo_set_line_width(cr, std::max(1.0, r * 0.07));
    cairo_stroke(cr);
    // The light is a slanted patch kept inside the crown, below the top edge and above the girdle
    // line, and is drawn after the facets.
    cairo_move_to(cr, cx - r * 0.45, top + r * 0.06);
    cairo_line_to(cr, cx - r * 0.05, top + r * 0.06);
    cairo_line_to(cr, cx - r * 0.3, girdle - r * 0.04);
    cairo_line_to(cr, cx - r * 0.75, girdle - r * 0.04);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

void banknote(cairo_t* cr, double cx, double cy, double r) {
    roundedRectPath(cr, cx - r, cy - r * 0.62, 2 * r, r * 1.24, r * 0.18);
    fillOutlined(cr, {0.35, 0.72, 0.35}, std::max(2.0, r * 0.1));
    // strokeWon is defined further down, outside this unnamed namespace, so this call relies on
    // its declaration in Marks.h.
    strokeWon(cr, cx, cy, r * 0.95, r * 0.13);
}

void xpStar(cairo_t* cr, double cx, double cy, double r) {
    disc(cr, cx, cy, r, {0.25, 0.62, 0.92});
    drawStar(cr, cx, cy + r * 0.05, r * 0.7, kWhite);
}

void heart(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy + r * 0.85);
    // Each curve is one half, from the bottom point round a lobe to the notch and back. The
    // control points at 1.3 r only pull it outwards: the lobes reach about 0.75 r to each side.
    cairo_curve_to(cr, cx - r * 1.3, cy - r * 0.05, cx - r * 0.65, cy - r * 1.05, cx, cy - r * 0.42);
    cairo_curve_to(cr, cx + r * 0.65, cy - r * 1.05, cx + r * 1.3, cy - r * 0.05, cx, cy + r * 0.85);
    cairo_close_path(cr);
    fillOutlined(cr, {0.95, 0.30, 0.50}, std::max(2.0, r * 0.1));
    cairo_arc(cr, cx - r * 0.38, cy - r * 0.35, r * 0.14, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
}

void level(cairo_t* cr, double cx, double cy, double r) {
    disc(cr, cx, cy, r, {0.27, 0.45, 0.85});
    // An upward chevron over a bar: going up a level.
    cairo_move_to(cr, cx - r * 0.45, cy + r * 0.05);
    cairo_line_to(cr, cx, cy - r * 0.42);
    cairo_line_to(cr, cx + r * 0.45, cy + r * 0.05);
    // The bar joins the chevron's path before the one strokeWhite call, so both dark edges lie
    // beneath both white lines.
    cairo_move_to(cr, cx - r * 0.45, cy + r * 0.42);
    cairo_line_to(cr, cx + r * 0.45, cy + r * 0.42);
    strokeWhite(cr, r * 0.2);
}

void ribbon(cairo_t* cr, double cx, double cy, double r) {
    const Rgb pink{0.95, 0.40, 0.60};
    // side mirrors the x offsets, so one set of numbers draws the left loop and tail and then the
    // right ones.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + side * r, cy - r * 0.6);
        cairo_line_to(cr, cx + side * r, cy + r * 0.6);
        cairo_close_path(cr);
        fillOutlined(cr, pink, std::max(1.5, r * 0.08));
        cairo_move_to(cr, cx + side * r * 0.1, cy + r * 0.1);
        cairo_line_to(cr, cx + side * r * 0.55, cy + r);
        cairo_line_to(cr, cx + side * r * 0.2, cy + r * 0.85);
        cairo_close_path(cr);
        fillOutlined(cr, shade(pink, 0.85), std::max(1.5, r * 0.08));
    }
    // The knot comes last because it covers the point where both loops meet.
    cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * M_PI);
    fillOutlined(cr, shade(pink, 0.8), std::max(1.5, r * 0.08));
}

void drop(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + r * 0.2, cy - r * 0.6, cx + r * 0.8, cy - r * 0.05, cx + r * 0.8, cy + r * 0.3);
    // From angle 0 to pi the arc runs through the bottom, starting exactly where the right curve
    // ended, so the outline has no corner there. It reaches 1.1 r below the centre, beyond the
    // nominal radius.
    cairo_arc(cr, cx, cy + r * 0.3, r * 0.8, 0, M_PI);
    cairo_curve_to(cr, cx - r * 0.8, cy - r * 0.05, cx - r * 0.2, cy - r * 0.6, cx, cy - r);
    cairo_close_path(cr);
    fillOutlined(cr, {0.30, 0.65, 0.95}, std::max(2.0, r * 0.1));
    drawStar(cr, cx + r * 0.55, cy - r * 0.55, r * 0.4, kWhite);
}

void smile(cairo_t* cr, double cx, double cy, double r) {
    disc(cr, cx, cy, r, {1.0, 0.60, 0.20});
    cairo_set_source_rgb(cr, 0.3, 0.15, 0.05);
    cairo_arc(cr, cx - r * 0.32, cy - r * 0.2, r * 0.12, 0, 2 * M_PI);
    // No new sub-path is needed between the eyes: both arcs start and end at the same height, so
    // the line cairo draws between them encloses no area when filled.
    cairo_arc(cr, cx + r * 0.32, cy - r * 0.2, r * 0.12, 0, 2 * M_PI);
    cairo_fill(cr);
    // This range of angles lies below the arc's centre, which makes the mouth curve upwards at its
    // ends.
    cairo_arc(cr, cx, cy + r * 0.02, r * 0.48, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_width(cr, r * 0.13);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void crate(cairo_t* cr, double cx, double cy, double r) {
    const Rgb wood{0.78, 0.55, 0.30};
    cairo_rectangle(cr, cx - r * 0.85, cy - r * 0.7, r * 1.7, r * 1.5);
    fillOutlined(cr, wood, std::max(2.0, r * 0.1));
    cairo_set_source_rgb(cr, shade(wood, 0.55).r, shade(wood, 0.55).g, shade(wood, 0.55).b);
    cairo_set_line_width(cr, std::max(1.5, r * 0.09));
    // The box runs from -0.7 r to 0.8 r, so lines at -0.2 r and 0.3 r part it into three boards of
    // 0.5 r each.
    for (double y : {-0.2, 0.3}) {
        cairo_move_to(cr, cx - r * 0.85, cy + r * y);
        cairo_line_to(cr, cx + r * 0.85, cy + r * y);
    }
    cairo_stroke(cr);
    // A leaf over the rim: what grows in the fields.
    cairo_move_to(cr, cx - r * 0.1, cy - r * 0.7);
    cairo_curve_to(cr, cx - r * 0.5, cy - r * 1.1, cx + r * 0.2, cy - r * 1.15, cx + r * 0.45, cy - r * 0.95);
    cairo_curve_to(cr, cx + r * 0.2, cy - r * 0.7, cx, cy - r * 0.7, cx - r * 0.1, cy - r * 0.7);
    fillOutlined(cr, {0.35, 0.70, 0.25}, std::max(1.0, r * 0.06));
}

void clockFace(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillOutlined(cr, kWhite, std::max(2.0, r * 0.14));
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    cairo_set_line_width(cr, std::max(2.0, r * 0.14));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Both hands start at the centre, the long one up and the short one right: three o'clock.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.65);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.45, cy);
    cairo_stroke(cr);
}

void info(cairo_t* cr, double cx, double cy, double r) {
    disc(cr, cx, cy, r, {0.30, 0.55, 0.80});
    cairo_arc(cr, cx, cy - r * 0.42, r * 0.13, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy - r * 0.12);
    cairo_line_to(cr, cx, cy + r * 0.5);
    strokeWhite(cr, r * 0.2);
}

void person(cairo_t* cr, double cx, double cy, double r) {
    disc(cr, cx, cy, r, {0.45, 0.70, 0.45});
    cairo_arc(cr, cx, cy - r * 0.25, r * 0.3, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // From pi to 2 pi is the upper half, closed into shoulders. Its lower corners lie 0.5 r aside
    // and 0.6 r down, about 0.78 r from the centre, so they just meet the disc's inner ring.
    cairo_arc(cr, cx, cy + r * 0.6, r * 0.5, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void envelope(cairo_t* cr, double cx, double cy, double r) {
    cairo_rectangle(cr, cx - r, cy - r * 0.65, 2 * r, r * 1.3);
    fillOutlined(cr, {0.98, 0.95, 0.85}, std::max(2.0, r * 0.1));
    cairo_move_to(cr, cx - r, cy - r * 0.65);
    cairo_line_to(cr, cx, cy + r * 0.1);
    cairo_line_to(cr, cx + r, cy - r * 0.65);
    cairo_set_source_rgb(cr, 0.6, 0.45, 0.3);
    cairo_set_line_width(cr, std::max(2.0, r * 0.1));
    cairo_stroke(cr);
    // The seal sits on the flap's tip and is drawn last, over the two lines that meet there.
    cairo_arc(cr, cx, cy + r * 0.1, r * 0.2, 0, 2 * M_PI);
    fillOutlined(cr, {0.9, 0.25, 0.3}, std::max(1.0, r * 0.05));
}

void present(cairo_t* cr, double cx, double cy, double r) {
    const Rgb box{0.95, 0.45, 0.35}, band{1.0, 0.9, 0.5};
    cairo_rectangle(cr, cx - r * 0.8, cy - r * 0.25, r * 1.6, r * 1.1);
    fillOutlined(cr, box, std::max(2.0, r * 0.1));
    cairo_rectangle(cr, cx - r * 0.95, cy - r * 0.55, r * 1.9, r * 0.32);
    fillOutlined(cr, shade(box, 1.1), std::max(2.0, r * 0.1));
    // The band runs from the lid's top at -0.55 r over 1.4 r, ending at 0.85 r, level with the
    // box's foot. It has to follow the box and the lid to cross both.
    cairo_rectangle(cr, cx - r * 0.12, cy - r * 0.55, r * 0.24, r * 1.4);
    fillOutlined(cr, band, std::max(1.0, r * 0.06));
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx, cy - r * 0.55);
        // The curve ends where it began, so its two control points alone open it into a loop of
        // the bow.
        cairo_curve_to(cr, cx + side * r * 0.2, cy - r * 1.05, cx + side * r * 0.65, cy - r * 0.95, cx,
                       cy - r * 0.55);
        fillOutlined(cr, band, std::max(1.0, r * 0.06));
    }
}

void storefront(cairo_t* cr, double cx, double cy, double r) {
    cairo_rectangle(cr, cx - r * 0.85, cy - r * 0.3, r * 1.7, r * 1.1);
    fillOutlined(cr, {0.98, 0.92, 0.80}, std::max(2.0, r * 0.1));
    cairo_rectangle(cr, cx - r * 0.25, cy + r * 0.1, r * 0.5, r * 0.7);
    fillOutlined(cr, {0.55, 0.35, 0.2}, std::max(1.0, r * 0.06));
    // The striped awning.
    for (int i = 0; i < 5; ++i) {
        // Five stripes of 0.4 r fill the awning from -r to r, wider than the wall. Even ones are
        // red, so both ends are red.
        const double x0 = cx - r + i * r * 0.4;
        cairo_move_to(cr, x0, cy - r * 0.75);
        cairo_line_to(cr, x0 + r * 0.4, cy - r * 0.75);
        cairo_line_to(cr, x0 + r * 0.4, cy - r * 0.3);
        // The arc starts at the stripe's lower right corner and ends at its lower left, hanging a
        // half-round scallop below the edge.
        cairo_arc(cr, x0 + r * 0.2, cy - r * 0.3, r * 0.2, 0, M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, i % 2 ? Rgb{1, 1, 1} : Rgb{0.9, 0.25, 0.3}, std::max(1.0, r * 0.05));
    }
}

void tshirt(cairo_t* cr, double cx, double cy, double r) {
    // The outline goes round once from the left of the collar: neckline, right sleeve, right side,
    // hem, then the left side with the same offsets mirrored.
    cairo_move_to(cr, cx - r * 0.3, cy - r * 0.85);
    cairo_curve_to(cr, cx - r * 0.15, cy - r * 0.6, cx + r * 0.15, cy - r * 0.6, cx + r * 0.3, cy - r * 0.85);
    cairo_line_to(cr, cx + r * 0.95, cy - r * 0.45);
    cairo_line_to(cr, cx + r * 0.7, cy - r * 0.05);
    cairo_line_to(cr, cx + r * 0.5, cy - r * 0.2);
    cairo_line_to(cr, cx + r * 0.5, cy + r * 0.9);
    cairo_line_to(cr, cx - r * 0.5, cy + r * 0.9);
    cairo_line_to(cr, cx - r * 0.5, cy - r * 0.2);
    cairo_line_to(cr, cx - r * 0.7, cy - r * 0.05);
    cairo_line_to(cr, cx - r * 0.95, cy - r * 0.45);
    cairo_close_path(cr);
    fillOutlined(cr, {0.45, 0.55, 0.90}, std::max(2.0, r * 0.1));
}

void pan(cairo_t* cr, double cx, double cy, double r) {
    // The handle is stroked first so that the pan's body covers its inner end.
    cairo_move_to(cr, cx + r * 0.35, cy + r * 0.05);
    cairo_line_to(cr, cx + r * 0.95, cy - r * 0.3);
    cairo_set_source_rgb(cr, 0.35, 0.25, 0.2);
    cairo_set_line_width(cr, r * 0.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.2, cy + r * 0.15);
    cairo_scale(cr, 1, 0.55);
    cairo_arc(cr, 0, 0, r * 0.7, 0, 2 * M_PI);
    // Restoring drops the flattening scale but keeps the path, which cairo does not save with the
    // state. The outline is then stroked unscaled and is equally wide all round, where a scaled
    // one would be thinner at top and bottom.
    cairo_restore(cr);
    fillOutlined(cr, {0.30, 0.30, 0.34}, std::max(2.0, r * 0.08));
    // An egg in the pan.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.2, cy + r * 0.1);
    cairo_scale(cr, 1, 0.6);
    cairo_arc(cr, 0, 0, r * 0.38, 0, 2 * M_PI);
    cairo_restore(cr);
    fillOutlined(cr, kWhite, 1);
    cairo_arc(cr, cx - r * 0.2, cy + r * 0.1, r * 0.15, 0, 2 * M_PI);
    fillOutlined(cr, {1.0, 0.78, 0.1}, 1);
    // Steam over it.
    for (int i = 0; i < 2; ++i) {
        const double x = cx - r * 0.4 + i * r * 0.4;
        cairo_move_to(cr, x, cy - r * 0.3);
        // Control points 0.15 r to the left and then to the right bend each wisp into an S.
        cairo_curve_to(cr, x - r * 0.15, cy - r * 0.5, x + r * 0.15, cy - r * 0.65, x, cy - r * 0.85);
    }
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.9);
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
}

void house(cairo_t* cr, double cx, double cy, double r) {
    cairo_rectangle(cr, cx - r * 0.6, cy - r * 0.1, r * 1.2, r * 0.9);
    fillOutlined(cr, {0.98, 0.90, 0.75}, std::max(2.0, r * 0.08));
    // The roof's base is 0.05 r lower than the wall's top, so drawing it second hides that edge.
    cairo_move_to(cr, cx - r * 0.85, cy - r * 0.05);
    cairo_line_to(cr, cx, cy - r * 0.8);
    cairo_line_to(cr, cx + r * 0.85, cy - r * 0.05);
    cairo_close_path(cr);
    fillOutlined(cr, {0.85, 0.30, 0.25}, std::max(2.0, r * 0.08));
    cairo_rectangle(cr, cx - r * 0.18, cy + r * 0.3, r * 0.36, r * 0.5);
    fillOutlined(cr, {0.55, 0.35, 0.2}, 1);
}

void replay(cairo_t* cr, double cx, double cy, double r) {
    disc(cr, cx, cy, r, {0.55, 0.40, 0.80});
    cairo_new_path(cr);
    // The arc runs clockwise from the upper right through the bottom to the upper left, about 297
    // degrees, and leaves its gap at the top.
    cairo_arc(cr, cx, cy, r * 0.48, -0.3 * M_PI, 1.35 * M_PI);
    strokeWhite(cr, r * 0.16);
    // The arrowhead sits on the arc's first end, so the angle and the 0.48 r must match the arc
    // above. With r = 50 and the centre at 0, it is built around (14.1, -19.4).
    const double a = -0.3 * M_PI, tx = cx + r * 0.48 * std::cos(a), ty = cy + r * 0.48 * std::sin(a);
    cairo_move_to(cr, tx + r * 0.25, ty - r * 0.05);
    cairo_line_to(cr, tx - r * 0.05, ty - r * 0.3);
    cairo_line_to(cr, tx - r * 0.05, ty + r * 0.2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void goldStar(cairo_t* cr, double cx, double cy, double r) {
    drawStar(cr, cx, cy + r * 0.05, r * 0.95, {1.0, 0.82, 0.15});
}

void magnifier(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx - r * 0.15, cy - r * 0.15, r * 0.55, 0, 2 * M_PI);
    fillOutlined(cr, {0.85, 0.95, 1.0}, std::max(3.0, r * 0.18));
    // The handle starts 0.4 r right of and below the lens's centre, about 0.57 r away, just beyond
    // the lens's 0.55 r radius.
    cairo_move_to(cr, cx + r * 0.25, cy + r * 0.25);
    cairo_line_to(cr, cx + r * 0.85, cy + r * 0.85);
    cairo_set_source_rgb(cr, 0.35, 0.25, 0.2);
    cairo_set_line_width(cr, r * 0.25);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A person with an arrow towards (in) or away from (out) them: who follows whom.
void follow(cairo_t* cr, double cx, double cy, double r, bool out) {
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.35, r * 0.3, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, cx - r * 0.35, cy + r * 0.55, r * 0.5, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The person stands left of the centre to leave the right side for the arrow. For r = 50 the
    // outward shaft runs from 5 to 47.5 right of the centre, the inward one from 47.5 back to 10.
    const double y = cy + r * 0.1, from = out ? cx + r * 0.1 : cx + r * 0.95,
                 to = out ? cx + r * 0.95 : cx + r * 0.2;
    // The sign makes the barbs trail the tip in either direction: with r = 50 they start at 32.5
    // outwards and at 25 inwards.
    const double d = out ? 1 : -1;
    cairo_move_to(cr, from, y);
    cairo_line_to(cr, to, y);
    cairo_move_to(cr, to - d * r * 0.3, y - r * 0.3);
    cairo_line_to(cr, to, y);
    cairo_line_to(cr, to - d * r * 0.3, y + r * 0.3);
    strokeWhite(cr, r * 0.16);
}
// The table's painters take no direction flag, so each direction has its own function of the plain
// signature.
void following(cairo_t* cr, double cx, double cy, double r) {
    follow(cr, cx, cy, r, true);
}
void follower(cairo_t* cr, double cx, double cy, double r) {
    follow(cr, cx, cy, r, false);
}

// A warning: a yellow triangle with an exclamation mark.
void warning(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy - r * 0.95);
    cairo_line_to(cr, cx + r, cy + r * 0.8);
    cairo_line_to(cr, cx - r, cy + r * 0.8);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillOutlined(cr, {1.0, 0.82, 0.15}, std::max(2.0, r * 0.12));
    cairo_move_to(cr, cx, cy - r * 0.35);
    cairo_line_to(cr, cx, cy + r * 0.25);
    // The new sub-path keeps the dot from being joined to the stem. Its circle is tiny, and the
    // 0.2 r wide line round it makes a dot of about 0.11 r radius.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + r * 0.55, r * 0.01, 0, 2 * M_PI);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 0.25, 0.18, 0.05);
    cairo_set_line_width(cr, r * 0.2);
    cairo_stroke(cr);
}

// A padlock: a grey shackle over a gold body with a dark keyhole.
void padlock(cairo_t* cr, double cx, double cy, double r) {
    cairo_set_line_width(cr, r * 0.2);
    cairo_arc(cr, cx, cy - r * 0.2, r * 0.5, M_PI, 2 * M_PI);
    // The arc ends at the right, so the right leg continues it, while the left leg is a path of
    // its own. Both reach down to the centre, 0.1 r below the body's top, and the body drawn next
    // hides their ends.
    cairo_line_to(cr, cx + r * 0.5, cy);
    cairo_move_to(cr, cx - r * 0.5, cy);
    cairo_line_to(cr, cx - r * 0.5, cy - r * 0.2);
    cairo_set_source_rgb(cr, 0.7, 0.7, 0.76);
    cairo_stroke(cr);
    roundedRectPath(cr, cx - r * 0.78, cy - r * 0.1, r * 1.56, r * 1.0, r * 0.12);
    fillOutlined(cr, {0.95, 0.72, 0.15}, std::max(2.0, r * 0.08));
    cairo_arc(cr, cx, cy + r * 0.32, r * 0.14, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.2, 0.15, 0.05);
    cairo_fill(cr);
}

}  // namespace

// Strokes the won sign centred on (x, y), `size` high: a W with two bars across it. For size 100
// the W is 96 wide, its middle peak 30 below the top, and the bars, 105.6 wide, lie 12 above and
// below the centre. Any path left on the context is dropped, and the line settings stay changed
// for the caller.
void strokeWon(cairo_t* cr, double x, double y, double size, double width) {
    const double hw = size * 0.48, top = y - size / 2, bottom = y + size / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x - hw, top);
    cairo_line_to(cr, x - hw * 0.5, bottom);
    cairo_line_to(cr, x, top + size * 0.3);
    cairo_line_to(cr, x + hw * 0.5, bottom);
    cairo_line_to(cr, x + hw, top);
    for (double bar : {0.38, 0.62}) {
        cairo_move_to(cr, x - hw * 1.1, top + size * bar);
        cairo_line_to(cr, x + hw * 1.1, top + size * bar);
    }
    strokeWhite(cr, width);
}

namespace {

// A new kind needs a painter above and a row here; both searches below then find it. Callers use
// the kind, which often differs from the painter's name, as "gift" for present.
const struct {
    const char* kind;
    void (*draw)(cairo_t*, double, double, double);
} kMarks[] = {{"gold", coin},       {"ruby", gem},         {"cash", banknote},       {"xp", xpStar},
              {"heart", heart},     {"level", level},      {"ribbon", ribbon},       {"purify", drop},
              {"popular", smile},   {"material", crate},   {"time", clockFace},      {"desc", info},
              {"user", person},     {"mail", envelope},    {"gift", present},        {"shop", storefront},
              {"shirt", tshirt},    {"cook", pan},         {"house", house},         {"replay", replay},
              {"star", goldStar},   {"search", magnifier}, {"following", following}, {"follower", follower},
              {"warning", warning}, {"lock", padlock}};

}  // namespace

// The comparison is exact, case included, and a kind accepted here is one that drawMark can draw.
bool hasMark(const std::string& kind) {
    for (const auto& m : kMarks) {
        if (kind == m.kind) return true;
    }
    return false;
}

// Draws the mark in the middle of a w by h box whose top-left corner is the current origin. An
// unknown kind draws nothing and returns false.
bool drawMark(cairo_t* cr, const std::string& kind, double w, double h) {
    for (const auto& m : kMarks) {
        if (kind != m.kind) continue;
        cairo_save(cr);
        // The shorter side sets the size, so marks are not stretched: a 100 by 60 box gives centre
        // (50, 30) and r = 26.4. The 0.88 leaves a margin for outlines and for parts that reach
        // beyond r.
        m.draw(cr, w / 2, h / 2, std::min(w, h) / 2 * 0.88);
        cairo_restore(cr);
        return true;
    }
    return false;
}

// Draws the mark on a transparent surface of its own, because the recolouring works on finished
// pixels and must not touch what the caller has already drawn. An unknown kind leaves that surface
// empty, so nothing shows.
void drawFaintMark(cairo_t* cr, const std::string& kind, double w, double h) {
    const int iw = static_cast<int>(std::ceil(w)), ih = static_cast<int>(std::ceil(h));
    cairo_surface_t* drawn = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
    cairo_t* dc = cairo_create(drawn);
    // The mark gets a centred square of 90% of the shorter side: in a 400 by 300 box, 270 wide
    // with its corner at (65, 15).
    const double s = std::min(w, h) * 0.9;
    cairo_translate(dc, (w - s) / 2, (h - s) / 2);
    drawMark(dc, kind, s, s);
    cairo_destroy(dc);
    // Cairo must finish its pending drawing before the pixels are read directly.
    cairo_surface_flush(drawn);
    // Only the mark's dark lines stay, as a light tint of ink: its light fills (a letter's paper, a
    // crate's boards, a disc behind a person) would read as one more box among the list's rows.
    unsigned char* px = cairo_image_surface_get_data(drawn);
    // Rows are stepped by the stride in bytes, which cairo may make longer than the visible
    // pixels.
    const int stride = cairo_image_surface_get_stride(drawn);
    for (int y = 0; y < ih; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(px + y * stride);
        for (int x = 0; x < iw; ++x) {
            // ARGB32 pixels are whole 32-bit numbers with alpha in the top byte, so these shifts
            // hold on either byte order.
            const uint32_t p = row[x];
            const double a = (p >> 24) / 255.0;
            // Clear pixels stay as they are, and the divisions by alpha below never meet a zero.
            if (a <= 0) continue;
            // Cairo stores colours multiplied by alpha; dividing gives the true colour, so that
            // half-clear edge pixels are not taken for dark ones.
            const double r = ((p >> 16) & 255) / 255.0 / a, g = ((p >> 8) & 255) / 255.0 / a,
                         b = (p & 255) / 255.0 / a;
            const double dark = 1 - std::min(1.0, 0.3 * r + 0.59 * g + 0.11 * b);
            // Squaring the darkness makes light fills vanish: opaque black keeps 0.28, a mid grey
            // 0.07, and the envelope's paper, about 0.95 bright, under 0.001, which rounds to
            // clear.
            const double ink = a * 0.28 * dark * dark;
            const auto level = [ink](double c) { return static_cast<uint32_t>(c * ink * 255 + 0.5); };
            // The tint is multiplied by the ink again, as the format demands, so no colour exceeds
            // alpha. Opaque black becomes alpha 71 with red 11, green 9 and blue 7.
            row[x] = level(1) << 24 | level(0.15) << 16 | level(0.12) << 8 | level(0.10);
        }
    }
    // Tells cairo that the pixels were changed without it, so that it uses no stale copy.
    cairo_surface_mark_dirty(drawn);
    cairo_set_source_surface(cr, drawn, 0, 0);
    cairo_paint(cr);
    // The caller's context holds its own reference to the surface as its source, so this one can
    // be given up.
    cairo_surface_destroy(drawn);
}

// The kind is copied into the returned function, which may be called long after this one ends. A
// kind missing from the table shows up only then, as a line on stderr and a picture without the
// mark; nothing is reported to the caller.
DrawFn markLook(const std::string& kind) {
    return [kind](cairo_t* cr, double w, double h) {
        if (!drawMark(cr, kind, w, h)) std::fprintf(stderr, "mkassets: no mark of kind %s\n", kind.c_str());
    };
}

}  // namespace assets
