// The shop objects: for every t_object row an armature file at its image path (armature named by the
// file) with its own sheet, and its icon. How a kind looks comes from the table below; which
// movements and bones it carries comes from its property row: "build" and "ready" for all, the
// states of its function type, "touch" where the touch flag is set, each state also with the
// direction suffixes its direction numbers need. The origin is the object's floor point: the
// footprint's centre, or for wall kinds the middle of the wall edge. What stands on the floor carries
// its name from the data file on a plate at its foot; a cooking station shows flames and steam.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Assets.h"
#include "Captions.h"

namespace assets {
namespace {

enum class Family {
    Field,
    Building,
    Scarecrow,
    FlowerBed,
    Tile,
    Figure,
    Cook,
    Keep,
    Stand,
    Table,
    Chair,
    Rug,
    Balloon,
    Machine,
    Pot,
    Banner,
    WallTile,
    WallDeco,
    Sign,
    Door,
};

enum class State { Build, Ready, Grow, Grow2, GrowComplete, Cook, CookComplete, TouchEnable };

struct KindRow {
    int type;
    int functionType;  // -1: any
    Family family;
    Rgb colour;
    double rise;  // points above the floor the picture needs
};

// One colour family per object type (designs vary its shade).
const KindRow kKinds[] = {
    {31, 15, Family::Building, {0.30, 0.55, 0.85}, 170},  // advertisement board
    {31, -1, Family::Building, {0.72, 0.42, 0.26}, 170},  // storehouse
    {32, -1, Family::Building, {0.86, 0.30, 0.36}, 170},  // store link
    {33, -1, Family::Building, {0.55, 0.40, 0.75}, 170},  // harvest centre
    {34, -1, Family::Scarecrow, {0.85, 0.70, 0.30}, 130},
    {35, -1, Family::FlowerBed, {0.95, 0.45, 0.65}, 70},
    {36, -1, Family::Tile, {0.50, 0.42, 0.34}, 10},
    {37, -1, Family::Tile, {0.40, 0.72, 0.32}, 10},
    {38, -1, Family::Figure, {0.35, 0.60, 0.25}, 130},
    {51, -1, Family::Cook, {0.40, 0.40, 0.44}, 150},
    {52, -1, Family::Cook, {0.78, 0.80, 0.84}, 150},
    {53, -1, Family::Cook, {0.25, 0.48, 0.85}, 170},
    {54, -1, Family::Cook, {0.72, 0.32, 0.22}, 170},
    {61, -1, Family::Keep, {0, 0, 0}, 140},  // keeps take their food's colour
    {62, -1, Family::Keep, {0, 0, 0}, 140},
    {63, -1, Family::Keep, {0, 0, 0}, 140},
    {64, -1, Family::Keep, {0, 0, 0}, 140},
    {71, -1, Family::Stand, {0.88, 0.22, 0.25}, 120},
    {72, -1, Family::Table, {0.70, 0.50, 0.30}, 90},
    {73, -1, Family::Chair, {0.90, 0.62, 0.18}, 100},
    {74, -1, Family::Tile, {0.90, 0.86, 0.74}, 10},
    {75, -1, Family::WallTile, {0.93, 0.88, 0.72}, 180},
    {76, 3, Family::Balloon, {0.95, 0.30, 0.55}, 190},
    {76, 11, Family::Building, {0.20, 0.45, 0.75}, 170},  // franchise office
    {76, 12, Family::Machine, {0.95, 0.45, 0.20}, 160},   // gift gacha machine
    {76, 14, Family::Machine, {0.45, 0.45, 0.55}, 160},   // enchant workshop
    {76, 16, Family::Machine, {0.20, 0.65, 0.85}, 160},   // ad gacha machine
    {76, -1, Family::Rug, {0.45, 0.30, 0.65}, 30},
    {77, -1, Family::WallDeco, {0.30, 0.30, 0.55}, 180},
    {78, -1, Family::Tile, {0.62, 0.63, 0.66}, 10},
    {79, -1, Family::WallTile, {0.72, 0.34, 0.25}, 180},
    {80, 3, Family::Banner, {0.98, 0.70, 0.15}, 150},
    {80, -1, Family::Pot, {0.30, 0.62, 0.30}, 100},
    {81, -1, Family::Sign, {0.20, 0.55, 0.50}, 180},
    {82, -1, Family::Door, {0.25, 0.35, 0.60}, 180},
    {83, -1, Family::Figure, {0.95, 0.95, 0.95}, 130},
    {84, -1, Family::Figure, {0.25, 0.55, 0.70}, 130},
    {85, -1, Family::Figure, {0.95, 0.55, 0.20}, 130},
};

struct Object {
    int no = 0, type = 0, functionType = 0, fixedType = 0, w = 1, h = 1, dirNum = 1, dirImage = 1;
    bool touch = false;
    int ingredientNo = 0, foodNo = 0;
    std::string image, icon, name;
    const KindRow* kind = nullptr;
    Rgb colour{}, accent{};
    bool wall() const { return fixedType == 5 || fixedType == 6 || fixedType == 9 || fixedType == 10; }
};

const Rgb kWood = {0.80, 0.62, 0.38}, kSoil = {0.52, 0.36, 0.22}, kLeaf = {0.30, 0.62, 0.22},
          kGold = {1.0, 0.82, 0.15}, kWhite = {0.97, 0.97, 0.97}, kSteam = {0.92, 0.94, 0.97};

// Picture size and floor point of an object's frames.
struct Geometry {
    int fw, fh;
    double ox, oy;  // floor point in the picture
};
constexpr int kPad = 6;

Geometry geometryOf(const Object& o) {
    if (o.wall()) {
        const int fw = 64 * o.w + 2 * kPad, fh = static_cast<int>(32 * o.w + o.kind->rise) + 2 * kPad;
        return {fw, fh, fw / 2.0, kPad + o.kind->rise + 16.0 * o.w};
    }
    const int fw = (o.w + o.h) * 64 + 2 * kPad,
              fh = static_cast<int>((o.w + o.h) * 32 + o.kind->rise) + 2 * kPad;
    return {fw, fh, fw / 2.0, kPad + o.kind->rise + (o.w + o.h) * 16.0};
}

// A wall panel along the wall through (ox, oy), `span` tiles long, from `lift0` to `lift1` above the
// floor; `from`/`to` cut it to a part of its length (0..1).
void wallPanel(cairo_t* cr, double ox, double oy, int span, double lift0, double lift1, double from,
               double to) {
    const double x0 = ox - 32 * span + 64 * span * from, y0 = oy - 16 * span + 32 * span * from;
    const double x1 = ox - 32 * span + 64 * span * to, y1 = oy - 16 * span + 32 * span * to;
    cairo_move_to(cr, x0, y0 - lift0);
    cairo_line_to(cr, x1, y1 - lift0);
    cairo_line_to(cr, x1, y1 - lift1);
    cairo_line_to(cr, x0, y0 - lift1);
    cairo_close_path(cr);
}

// Puffs of steam, see-through so that a cook standing behind the station keeps a face.
void steamPuffs(cairo_t* cr, double x, double y) {
    cairo_push_group(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, x - 14 + i * 14, y - 10 - (i % 2) * 14, 9 - i, 0, 2 * M_PI);
        fillOutlined(cr, kSteam, 1.5);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.45);
}

// A flame standing on (x, y), `h` high: red outside, yellow inside.
void flame(cairo_t* cr, double x, double y, double h) {
    for (int layer = 0; layer < 2; ++layer) {
        const double k = layer ? 0.55 : 1;
        cairo_move_to(cr, x, y - h * k);
        cairo_curve_to(cr, x + h * 0.45 * k, y - h * 0.45 * k, x + h * 0.35 * k, y, x, y);
        cairo_curve_to(cr, x - h * 0.35 * k, y, x - h * 0.45 * k, y - h * 0.45 * k, x, y - h * k);
        fillOutlined(cr, layer ? Rgb{1.0, 0.85, 0.2} : Rgb{0.95, 0.3, 0.1}, 1);
    }
}

void shadow(cairo_t* cr, double x, double y, double rx) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
}

void paintField(cairo_t* cr, const Object& o, const Iso& f, State s) {
    isoBox(cr, f, 0, 8, 0.02, kSoil);
    const int n = 2 * std::max(o.w, o.h);
    const Rgb crop = o.accent;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            double x, y;
            f.at((i + 0.5) / n - 0.5, (j + 0.5) / n - 0.5, 8, x, y);
            if (s == State::Ready || s == State::Build) {
                cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
                fillOutlined(cr, shade(kSoil, 0.7), 1);
                continue;
            }
            const double tall = s == State::Grow ? 8 : s == State::Grow2 ? 18 : 28;
            cairo_move_to(cr, x - 4, y);
            cairo_line_to(cr, x, y - tall);
            cairo_line_to(cr, x + 4, y);
            cairo_close_path(cr);
            fillOutlined(cr, s == State::Grow ? mix(kLeaf, kWhite, 0.2) : kLeaf, 1);
            if (s != State::Grow) {
                cairo_arc(cr, x, y - tall, s == State::Grow2 ? 4 : 7, 0, 2 * M_PI);
                fillOutlined(cr, s == State::Grow2 ? mix(crop, kLeaf, 0.5) : crop, 1);
            }
        }
}

void paintBuilding(cairo_t* cr, const Object& o, const Iso& f, bool back) {
    const double body = 70;
    isoBox(cr, f, 0, body, 0.08, o.colour);
    isoRoof(cr, f, body, 55, 0.0, o.accent);
    // The door on the front left side; from the back a window only.
    double x, y;
    f.at(-0.05, 0.46, 0, x, y);
    cairo_rectangle(cr, x - 12, y - (back ? 50 : 40), 24, back ? 16 : 40);
    fillOutlined(cr, back ? mix(o.colour, kWhite, 0.6) : shade(o.colour, 0.45));
    if (o.functionType == 15) {
        // The advertisement board: a screen on the roof front.
        f.at(0.2, 0.2, body + 10, x, y);
        cairo_rectangle(cr, x - 20, y - 16, 40, 24);
        fillOutlined(cr, {0.2, 0.9, 0.9});
    }
}

// Floor tiles look like what their name says: each series has its own ground and pattern, drawn
// in cells of a 4 x 4 grid of the footprint; unlisted series fall back to dots of their own shade.
enum class TilePattern { Checks, Planks, Grout, Marble, Mosaic, Bricks, Dots, Tufts };
struct TileLook {
    int series;
    TilePattern pattern;
    Rgb ground, ink;
};
const TileLook kTileLooks[] = {
    {36001, TilePattern::Dots, {0.50, 0.42, 0.34}, {0.38, 0.31, 0.24}},    // dirt path
    {37001, TilePattern::Tufts, {0.45, 0.75, 0.33}, {0.25, 0.52, 0.18}},   // grass
    {74001, TilePattern::Checks, {0.96, 0.93, 0.84}, {0.78, 0.25, 0.22}},  // checked floor
    {74002, TilePattern::Planks, {0.80, 0.58, 0.34}, {0.55, 0.36, 0.18}},  // wooden floor
    {71004, TilePattern::Grout, {0.55, 0.80, 0.95}, {0.95, 0.98, 1.00}},   // sky-blue tile
    {72004, TilePattern::Marble, {0.96, 0.95, 0.93}, {0.62, 0.60, 0.66}},  // marble tile
    {73004, TilePattern::Mosaic, {0.98, 0.96, 0.90}, {0.30, 0.55, 0.85}},  // mosaic tile
    {78001, TilePattern::Bricks, {0.80, 0.62, 0.50}, {0.55, 0.42, 0.36}},  // paving blocks
};

// A cell of the footprint's 4 x 4 grid (i along x, j along y), shrunk by `gap` of its size.
void tileCell(cairo_t* cr, const Iso& f, int i, int j, double gap, Rgb fill) {
    const double u0 = -0.5 + i * 0.25 + gap * 0.125, u1 = u0 + 0.25 * (1 - gap / 2);
    const double v0 = -0.5 + j * 0.25 + gap * 0.125, v1 = v0 + 0.25 * (1 - gap / 2);
    double x, y;
    f.at(u0, v0, 0, x, y);
    cairo_move_to(cr, x, y);
    f.at(u1, v0, 0, x, y);
    cairo_line_to(cr, x, y);
    f.at(u1, v1, 0, x, y);
    cairo_line_to(cr, x, y);
    f.at(u0, v1, 0, x, y);
    cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
    cairo_fill(cr);
}

void tileLine(cairo_t* cr, const Iso& f, double u0, double v0, double u1, double v1, Rgb ink, double width) {
    double x, y;
    f.at(u0, v0, 0, x, y);
    cairo_move_to(cr, x, y);
    f.at(u1, v1, 0, x, y);
    cairo_line_to(cr, x, y);
    cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void paintTile(cairo_t* cr, const Object& o, const Iso& f) {
    const TileLook* look = nullptr;
    for (const TileLook& t : kTileLooks)
        if (t.series == o.no / 10000) look = &t;
    if (!look) {
        isoDiamond(cr, f, 0, 0.01, o.colour);
        const Rgb ink = shade(o.colour, 0.82);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if ((i + j) % 3 == 0) {
                    double x, y;
                    f.at(-0.375 + i * 0.25, -0.375 + j * 0.25, 0, x, y);
                    cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
                    cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
                    cairo_fill(cr);
                }
        return;
    }
    const Rgb g = look->ground, k = look->ink;
    isoDiamond(cr, f, 0, 0.01, look->pattern == TilePattern::Grout ? k : g);
    static const Rgb kMosaic[] = {
        {0.30, 0.55, 0.85}, {0.95, 0.55, 0.25}, {0.35, 0.70, 0.40}, {0.90, 0.35, 0.50}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double x, y;
            f.at(-0.375 + i * 0.25, -0.375 + j * 0.25, 0, x, y);
            switch (look->pattern) {
                case TilePattern::Checks:
                    if ((i + j) % 2 == 0) tileCell(cr, f, i, j, 0, k);
                    break;
                case TilePattern::Grout:
                    tileCell(cr, f, i, j, 0.18, g);
                    break;
                case TilePattern::Mosaic:
                    tileCell(cr, f, i, j, 0.2, kMosaic[(i * 3 + j * 2) % 4]);
                    break;
                case TilePattern::Bricks:
                    // Blocks two cells long, every other row shifted by one.
                    if ((i + j % 2) % 2 == 0)
                        tileLine(cr, f, -0.5 + i * 0.25, -0.5 + j * 0.25, -0.5 + i * 0.25, -0.25 + j * 0.25,
                                 k, 2);
                    break;
                case TilePattern::Dots:
                    if ((i + j) % 3 == 0) {
                        cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
                        cairo_set_source_rgb(cr, k.r, k.g, k.b);
                        cairo_fill(cr);
                    }
                    break;
                case TilePattern::Tufts:
                    if ((i + 2 * j) % 3 == 0) {
                        cairo_move_to(cr, x - 5, y - 6);
                        cairo_line_to(cr, x, y);
                        cairo_line_to(cr, x + 5, y - 6);
                        cairo_set_source_rgb(cr, k.r, k.g, k.b);
                        cairo_set_line_width(cr, 2);
                        cairo_stroke(cr);
                    }
                    break;
                default:
                    break;
            }
        }
    if (look->pattern == TilePattern::Planks || look->pattern == TilePattern::Bricks)
        for (int j = 1; j < 4; ++j) tileLine(cr, f, -0.5, -0.5 + j * 0.25, 0.5, -0.5 + j * 0.25, k, 2);
    if (look->pattern == TilePattern::Planks)
        for (int j = 0; j < 4; ++j)
            tileLine(cr, f, -0.5 + (j % 2 ? 0.3 : 0.7), -0.5 + j * 0.25, -0.5 + (j % 2 ? 0.3 : 0.7),
                     -0.25 + j * 0.25, k, 1.5);
    if (look->pattern == TilePattern::Marble) {
        // Veins across the slab.
        tileLine(cr, f, -0.45, -0.2, -0.1, 0.05, k, 1.5);
        tileLine(cr, f, -0.1, 0.05, 0.2, -0.05, k, 1.5);
        tileLine(cr, f, 0.2, -0.05, 0.45, 0.3, k, 1.5);
        tileLine(cr, f, -0.2, 0.35, 0.15, 0.45, k, 1);
    }
}

void paintFigureObject(cairo_t* cr, const Object& o, const Iso& f, bool back) {
    shadow(cr, f.cx, f.cy, 26);
    const FigureLook look{o.colour, shade(o.colour, 0.5), {0.98, 0.80, 0.65}, {0.35, 0.22, 0.12}};
    drawFigure(cr, f.cx, f.cy, 100, look, back, 0, o.type == 85 ? 1 : 0.3);
    switch (o.type) {
        case 83:  // the chef's hat, taller with every level
            cairo_rectangle(cr, f.cx - 11, f.cy - 118 - (o.no / 10000) % 10 * 3, 22,
                            18 + (o.no / 10000) % 10 * 3);
            fillOutlined(cr, kWhite);
            break;
        case 84:  // broom
            cairo_rectangle(cr, f.cx + 22, f.cy - 70, 4, 66);
            fillOutlined(cr, kWood);
            break;
        case 85:  // flag
            cairo_rectangle(cr, f.cx + 30, f.cy - 100, 22, 14);
            fillOutlined(cr, kGold);
            break;
        default:  // straw hat
            cairo_rectangle(cr, f.cx - 20, f.cy - 100, 40, 6);
            fillOutlined(cr, kGold);
            break;
    }
}

void paintCook(cairo_t* cr, const Object& o, const Iso& f, State s) {
    const double body = o.type == 53 ? 90 : 55;
    isoBox(cr, f, 0, body, 0.06, o.colour);
    if (o.type == 54) isoRoof(cr, f, body, 40, 0.06, shade(o.colour, 1.2));
    double x, y;
    f.at(0, 0, body + (o.type == 54 ? 20 : 0), x, y);
    // The working surface: grill bars, oil, nozzles or the oven mouth.
    const Rgb hot = s == State::Cook ? Rgb{1.0, 0.35, 0.1} : shade(o.colour, 0.5);
    if (o.type == 51) {
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, x - 18 + i * 10, y - 6 + i * 5);
            cairo_line_to(cr, x + 8 + i * 10, y + 7 + i * 5);
            cairo_set_source_rgb(cr, hot.r, hot.g, hot.b);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    } else if (o.type == 52) {
        Iso basin{x, y, o.w * 0.6, o.h * 0.6};
        isoDiamond(cr, basin, 0, 0, s == State::Cook ? Rgb{1.0, 0.75, 0.1} : Rgb{0.9, 0.8, 0.4});
    } else if (o.type == 53) {
        cairo_rectangle(cr, x - 10, y + 30, 8, 16);
        cairo_rectangle(cr, x + 4, y + 34, 8, 16);
        fillOutlined(cr, hot);
    } else {
        double mx, my;
        f.at(-0.1, 0.47, 22, mx, my);
        cairo_arc(cr, mx, my, 14, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, s == State::Cook ? Rgb{1.0, 0.5, 0.1} : Rgb{0.2, 0.1, 0.08});
    }
    if (s == State::Cook) {
        // Cooking: flames under the front and steam rising.
        for (double u : {-0.25, 0.05, 0.3}) {
            double fx, fy;
            f.at(u, 0.5, 6, fx, fy);
            flame(cr, fx, fy, 16);
        }
        // Steam low over the top only, below where a cook behind it has a face.
        steamPuffs(cr, x, y - 8);
        steamPuffs(cr, x + 24, y - 20);
    }
    if (s == State::CookComplete) {
        cairo_arc(cr, x, y - 6, 12, 0, 2 * M_PI);
        fillOutlined(cr, o.accent);
        drawStar(cr, x, y - 40, 14, kGold);
    }
}

void paintKeep(cairo_t* cr, const Object& o, const Iso& f) {
    const double body = 95;
    isoBox(cr, f, 0, body, 0.1, mix(o.colour, kWhite, 0.35));
    // Glass shelves on the front with the food's colour behind.
    for (int shelf = 0; shelf < 3; ++shelf) {
        double x0, y0, x1, y1;
        f.corner(3, 14 + shelf * 26, 0.2, x0, y0);
        f.corner(2, 14 + shelf * 26, 0.2, x1, y1);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x1, y1 - 18);
        cairo_line_to(cr, x0, y0 - 18);
        cairo_close_path(cr);
        fillOutlined(cr, o.colour, 1.5);
    }
}

void paintStand(cairo_t* cr, const Object& o, const Iso& f) {
    isoBox(cr, f, 0, 55, 0.08, o.colour);
    double x0, y0, x1, y1;
    f.corner(3, 40, 0.08, x0, y0);
    f.corner(2, 40, 0.08, x1, y1);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x1, y1 - 8);
    cairo_line_to(cr, x0, y0 - 8);
    cairo_close_path(cr);
    fillOutlined(cr, kWhite, 1);
    Iso reg{0, 0, 0.35, 0.35};
    f.at(0.2, 0, 55, reg.cx, reg.cy);
    isoBox(cr, reg, 0, 20, 0, {0.3, 0.3, 0.35});
}

void paintTable(cairo_t* cr, const Object& o, const Iso& f) {
    shadow(cr, f.cx, f.cy, 20 * o.w);
    cairo_rectangle(cr, f.cx - 5, f.cy - 46, 10, 46);
    fillOutlined(cr, shade(o.colour, 0.7));
    if (o.w == o.h && o.w > 1) {
        cairo_save(cr);
        cairo_translate(cr, f.cx, f.cy - 48);
        cairo_scale(cr, 1, 0.5);
        cairo_arc(cr, 0, 0, 52 * o.w * 0.8, 0, 2 * M_PI);
        cairo_restore(cr);
        fillOutlined(cr, o.colour);
    } else {
        isoBox(cr, f, 44, 6, 0.12, o.colour);
    }
}

void paintChair(cairo_t* cr, const Object& o, const Iso& f, bool back) {
    // Plain, the chair faces down-left: its back rest stands on the far (upper right) edge; from the
    // back the rest stands on the near edge, in front of the seat.
    auto rest = [&] {
        const int a = back ? 3 : 0, b = back ? 2 : 1;
        double x0, y0, x1, y1;
        f.corner(a, 30, 0.25, x0, y0);
        f.corner(b, 30, 0.25, x1, y1);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x1, y1 - 42);
        cairo_line_to(cr, x0, y0 - 42);
        cairo_close_path(cr);
        fillOutlined(cr, shade(o.colour, back ? 0.8 : 1.1));
    };
    shadow(cr, f.cx, f.cy, 22);
    for (int c = 0; c < 4; ++c) {
        double x, y;
        f.corner(c, 0, 0.3, x, y);
        cairo_rectangle(cr, x - 2, y - 26, 4, 26);
        fillOutlined(cr, shade(o.colour, 0.6), 1);
    }
    if (!back) rest();
    isoBox(cr, f, 24, 6, 0.25, o.colour);
    if (back) rest();
}

void paintRug(cairo_t* cr, const Object& o, const Iso& f) {
    for (int ring = 0; ring < 3; ++ring) {
        cairo_save(cr);
        cairo_translate(cr, f.cx, f.cy);
        cairo_scale(cr, 1, 0.5);
        cairo_arc(cr, 0, 0, (52 - ring * 14) * o.w, 0, 2 * M_PI);
        cairo_restore(cr);
        fillOutlined(cr, ring % 2 ? o.accent : o.colour);
    }
}

void paintBalloon(cairo_t* cr, const Object& o, const Iso& f, State s) {
    shadow(cr, f.cx, f.cy, 16);
    Iso weight{f.cx, f.cy, 0.25, 0.25};
    isoBox(cr, weight, 0, 10, 0, {0.4, 0.4, 0.45});
    cairo_move_to(cr, f.cx, f.cy - 10);
    cairo_line_to(cr, f.cx, f.cy - 110);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, f.cx, f.cy - 135);
    cairo_scale(cr, 0.85, 1);
    cairo_arc(cr, 0, 0, 28, 0, 2 * M_PI);
    cairo_restore(cr);
    fillOutlined(cr, s == State::TouchEnable ? mix(o.colour, kWhite, 0.3) : o.colour);
    if (s == State::TouchEnable) drawStar(cr, f.cx + 26, f.cy - 160, 12, kGold);
}

// A machine on the floor: a box with a glass dome of coloured balls and a slot in front.
void paintMachine(cairo_t* cr, const Object& o, const Iso& f, State s) {
    isoBox(cr, f, 0, 60, 0.15, o.colour);
    double x, y;
    f.at(0, 0, 60, x, y);
    cairo_arc(cr, x, y - 26, 30, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + 30, y);
    cairo_line_to(cr, x - 30, y);
    cairo_close_path(cr);
    fillOutlined(cr, {0.85, 0.95, 1.0}, 2);
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, x - 16 + i * 8, y - 8 - (i % 2) * 12, 7, 0, 2 * M_PI);
        fillOutlined(cr, colourFor(o.image + std::to_string(i)), 1);
    }
    f.at(0.1, 0.5, 30, x, y);
    cairo_rectangle(cr, x - 10, y - 8, 20, 12);
    fillOutlined(cr, s == State::TouchEnable ? kGold : shade(o.colour, 0.4), 1.5);
    if (s == State::TouchEnable) drawStar(cr, f.cx, f.cy - 140, 14, kGold);
}

void paintPot(cairo_t* cr, const Object& o, const Iso& f) {
    Iso pot{f.cx, f.cy, 0.5, 0.5};
    isoBox(cr, pot, 0, 26, 0, {0.75, 0.40, 0.25});
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, f.cx - 12 + i * 12, f.cy - 40 - (i % 2) * 12, 15, 0, 2 * M_PI);
        fillOutlined(cr, o.colour);
    }
}

void paintBanner(cairo_t* cr, const Object& o, const Iso& f, State s) {
    double x0, y0, x1, y1;
    f.at(-0.5, 0, 0, x0, y0);
    f.at(0.5, 0, 0, x1, y1);
    for (double px : {x0, x1}) {
        cairo_rectangle(cr, px - 3, (px == x0 ? y0 : y1) - 110, 6, 110);
        fillOutlined(cr, kWood, 1);
    }
    cairo_move_to(cr, x0, y0 - 105);
    cairo_line_to(cr, x1, y1 - 105);
    cairo_line_to(cr, x1, y1 - 55);
    cairo_line_to(cr, x0, y0 - 55);
    cairo_close_path(cr);
    fillOutlined(cr, s == State::TouchEnable ? mix(o.colour, kWhite, 0.3) : o.colour);
    if (s == State::TouchEnable) drawStar(cr, (x0 + x1) / 2, (y0 + y1) / 2 - 125, 12, kGold);
}

// The wall clock's series: a round clock face hangs in its opening instead of a framed panel.
constexpr int kWallClockSeries = 77002;

bool isWallClock(const Object& o) {
    return o.no / 10000 == kWallClockSeries;
}

// An ellipse in the wall's plane, centred `lift` above the floor point, `rx` along the wall and `ry`
// up it, as a path.
void wallDisc(cairo_t* cr, double ox, double oy, double lift, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, ox, oy - lift);
    cairo_matrix_t shear;
    cairo_matrix_init(&shear, 1, 0.5, 0, 1, 0, 0);  // the wall runs down 1 in 2 to the right
    cairo_transform(cr, &shear);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// A point of the wall's plane at (u along the wall, v up it) from the clock's centre.
void wallPoint(double ox, double oy, double lift, double u, double v, double& x, double& y) {
    x = ox + u;
    y = oy - lift + 0.5 * u - v;
}

// The wall clock: a rim of its colour round a pale face, four hour marks and two hands at ten past
// ten.
void paintWallClock(cairo_t* cr, const Object& o, double ox, double oy) {
    const double lift = 95, rx = 24, ry = 34;
    wallDisc(cr, ox, oy, lift, rx, ry);
    fillOutlined(cr, o.colour, 3);
    wallDisc(cr, ox, oy, lift, rx * 0.78, ry * 0.78);
    fillOutlined(cr, kWhite, 1.5);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        double x, y;
        wallPoint(ox, oy, lift, std::sin(a) * rx * 0.62, std::cos(a) * ry * 0.62, x, y);
        cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const struct { double angle, length, width; } kHands[] = {{-M_PI / 3, 0.42, 3.5}, {M_PI / 3, 0.6, 2.5}};
    for (const auto& hand : kHands) {
        double x0, y0, x1, y1;
        wallPoint(ox, oy, lift, 0, 0, x0, y0);
        wallPoint(ox, oy, lift, std::sin(hand.angle) * rx * hand.length,
                  std::cos(hand.angle) * ry * hand.length, x1, y1);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_width(cr, hand.width);
        cairo_stroke(cr);
    }
}

// Wall kinds: panels along the wall line through the floor point; the opening of doors, signs and
// wall decorations is left clear (their "hole" frame fills it).
void paintWall(cairo_t* cr, const Object& o, double ox, double oy) {
    switch (o.kind->family) {
        case Family::WallTile: {
            wallPanel(cr, ox, oy, o.w, 0, 160, 0, 1);
            fillOutlined(cr, o.colour);
            const Rgb ink = shade(o.colour, 0.8);
            for (int band = 1; band < 8; ++band) {
                wallPanel(cr, ox, oy, o.w, band * 20, band * 20 + 3, 0.02, 0.98);
                cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
                cairo_fill(cr);
            }
            break;
        }
        case Family::WallDeco:
            if (isWallClock(o)) {
                paintWallClock(cr, o, ox, oy);
                break;
            }
            wallPanel(cr, ox, oy, o.w, 60, 130, 0.15, 0.85);
            fillOutlined(cr, o.colour, 3);
            wallPanel(cr, ox, oy, o.w, 70, 120, 0.25, 0.75);
            fillOutlined(cr, o.no % 20000 / 10000 ? kWhite : o.accent);
            break;
        case Family::Sign:
            wallPanel(cr, ox, oy, o.w, 110, 165, 0.05, 0.95);
            fillOutlined(cr, o.colour, 3);
            wallPanel(cr, ox, oy, o.w, 125, 150, 0.2, 0.8);
            fillOutlined(cr, kGold, 1);
            break;
        default:  // door: posts and lintel round a clear opening
            wallPanel(cr, ox, oy, o.w, 0, 150, 0.2, 0.3);
            fillOutlined(cr, o.colour);
            wallPanel(cr, ox, oy, o.w, 0, 150, 0.7, 0.8);
            fillOutlined(cr, o.colour);
            wallPanel(cr, ox, oy, o.w, 130, 150, 0.2, 0.8);
            fillOutlined(cr, o.colour);
            break;
    }
}

// The opening a wall kind cuts into its wall, opaque.
void paintHole(cairo_t* cr, const Object& o, double ox, double oy) {
    if (o.kind->family == Family::Door)
        wallPanel(cr, ox, oy, o.w, 0, 130, 0.3, 0.7);
    else if (o.kind->family == Family::Sign)
        wallPanel(cr, ox, oy, o.w, 110, 165, 0.05, 0.95);
    else if (isWallClock(o))
        wallDisc(cr, ox, oy, 95, 24, 34);
    else
        wallPanel(cr, ox, oy, o.w, 60, 130, 0.15, 0.85);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
    cairo_fill(cr);
}

void paintReady(cairo_t* cr, const Object& o, const Geometry& g, State s, bool back) {
    if (o.wall()) {
        paintWall(cr, o, g.ox, g.oy);
        return;
    }
    const Iso f{g.ox, g.oy, static_cast<double>(o.w), static_cast<double>(o.h)};
    switch (o.kind->family) {
        case Family::Field:
            paintField(cr, o, f, s);
            break;
        case Family::Building:
            paintBuilding(cr, o, f, back);
            if (s == State::TouchEnable) drawStar(cr, g.ox, g.oy - o.kind->rise + 22, 16, kGold);
            break;
        case Family::Scarecrow: {
            cairo_rectangle(cr, g.ox - 3, g.oy - 60, 6, 60);
            fillOutlined(cr, kWood, 1);
            const FigureLook look{o.colour, kWood, {0.95, 0.85, 0.55}, {0.6, 0.45, 0.2}};
            drawFigure(cr, g.ox, g.oy - 20, 90, look, back, 0, 1);
            break;
        }
        case Family::FlowerBed:
            isoBox(cr, f, 0, 10, 0.1, kSoil);
            for (int i = 0; i < 5; ++i) {
                double x, y;
                f.at(-0.25 + (i % 3) * 0.25, -0.2 + (i / 3) * 0.35, 14, x, y);
                cairo_arc(cr, x, y - 8, 7, 0, 2 * M_PI);
                fillOutlined(cr, i % 2 ? o.colour : o.accent, 1);
            }
            break;
        case Family::Tile:
            paintTile(cr, o, f);
            break;
        case Family::Figure:
            paintFigureObject(cr, o, f, back);
            break;
        case Family::Cook:
            paintCook(cr, o, f, s);
            break;
        case Family::Keep:
            paintKeep(cr, o, f);
            break;
        case Family::Stand:
            paintStand(cr, o, f);
            break;
        case Family::Table:
            paintTable(cr, o, f);
            break;
        case Family::Chair:
            paintChair(cr, o, f, back);
            break;
        case Family::Rug:
            paintRug(cr, o, f);
            break;
        case Family::Balloon:
            paintBalloon(cr, o, f, s);
            break;
        case Family::Machine:
            paintMachine(cr, o, f, s);
            break;
        case Family::Pot:
            paintPot(cr, o, f);
            break;
        case Family::Banner:
            paintBanner(cr, o, f, s);
            break;
        default:
            break;
    }
    if (s == State::GrowComplete) drawStar(cr, g.ox, g.oy - o.kind->rise + 18, 16, kGold);
}

// Under construction: the object faded in its own colours inside a wooden scaffold, with its sign.
void paintBuild(cairo_t* cr, const Captions& captions, const Object& o, const Geometry& g) {
    cairo_push_group(cr);
    paintReady(cr, o, g, State::Ready, false);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.4);
    const double top = std::min(o.kind->rise - 30, 110.0);
    std::vector<std::pair<double, double>> feet;
    if (o.wall()) {
        feet = {{g.ox - 32 * o.w + 4, g.oy - 16 * o.w + 2}, {g.ox + 32 * o.w - 4, g.oy + 16 * o.w - 2}};
    } else {
        const Iso f{g.ox, g.oy, static_cast<double>(o.w), static_cast<double>(o.h)};
        for (int c = 0; c < 4; ++c) {
            double x, y;
            f.corner(c, 0, 0.1, x, y);
            feet.emplace_back(x, y);
        }
    }
    const double height = std::max(top, 36.0);
    for (size_t i = 0; i < feet.size(); ++i) {
        const auto [x, y] = feet[i];
        cairo_rectangle(cr, x - 2.5, y - height, 5, height);
        fillOutlined(cr, kWood, 1.5);
        const auto [nx, ny] = feet[(i + 1) % feet.size()];
        cairo_move_to(cr, x, y - height);
        cairo_line_to(cr, nx, ny - height);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, nx, ny - height);
        cairo_set_source_rgb(cr, 0.45, 0.3, 0.15);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // A sign in front that says the object is being built: black and yellow stripes at its ends
    // around the words.
    const double bw = std::clamp(20.0 * (o.w + o.h), 60.0, 96.0), bh = 24, bx = g.ox - bw / 2,
                 by = g.oy - bh - 4;
    cairo_rectangle(cr, bx, by, bw, bh);
    fillOutlined(cr, kGold, 1.5);
    for (const double end : {bx, bx + bw - 12}) {
        cairo_save(cr);
        cairo_rectangle(cr, end, by, 12, bh);
        cairo_clip(cr);
        for (double sx = end - bh; sx < end + 12; sx += 8) {
            cairo_move_to(cr, sx, by + bh);
            cairo_line_to(cr, sx + bh, by);
            cairo_line_to(cr, sx + bh + 4, by);
            cairo_line_to(cr, sx + 4, by + bh);
            cairo_close_path(cr);
        }
        cairo_set_source_rgb(cr, 0.12, 0.12, 0.12);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    captions.drawText(cr, "공사 중", bx + 13, by + 1, bw - 26, bh - 2, 16);
}

struct Variant {
    const char* suffix;
    bool mirrored, back;
};
const Variant kPlain{"", false, false}, kRight{"_r", true, false}, kBack{"_b", true, true},
    kRightBack{"_rb", false, true};

// The suffixes a state needs: direction number 1 or 2 with image number 2 "_r"; number 4 "_rb", and
// with image number 4 also "_b" and "_r".
std::vector<Variant> variantsOf(const Object& o) {
    std::vector<Variant> v{kPlain};
    if ((o.dirNum == 1 || o.dirNum == 2) && o.dirImage == 2) v.push_back(kRight);
    if (o.dirNum == 4) {
        v.push_back(kRightBack);
        if (o.dirImage == 4) {
            v.push_back(kBack);
            v.push_back(kRight);
        }
    }
    return v;
}

struct StateRow {
    State state;
    const char* name;
};

std::vector<StateRow> statesOf(const Object& o) {
    switch (o.functionType) {
        case 1:
            return {{State::Ready, "ready"},
                    {State::Grow, "grow"},
                    {State::Grow2, "grow_2"},
                    {State::GrowComplete, "grow_complete"}};
        case 2:
            return {{State::Ready, "ready"}, {State::Cook, "cook"}, {State::CookComplete, "cook_complete"}};
        case 3:
        case 5:
            return {{State::Ready, "ready"}, {State::TouchEnable, "touch_enable"}};
        default:
            return {{State::Ready, "ready"}};
    }
}

// How a state moves: its length and a gentle key-frame motion of the body.
ArmMovement movementOf(const std::string& name, State s, int dI, int holeTrack) {
    ArmMovement m;
    m.name = name;
    ArmTrack body{"body", {}};
    switch (s) {
        case State::Cook:
            m.dr = 20;
            body.keys = {{0, 0, 0, 1, 1, dI}, {10, 0, 2, 1, 0.98, dI}, {20, 0, 0, 1, 1, dI}};
            break;
        case State::GrowComplete:
        case State::CookComplete:
        case State::TouchEnable:
            m.dr = 40;
            body.keys = {{0, 0, 0, 1, 1, dI}, {20, 0, 0, 1.02, 1.04, dI}, {40, 0, 0, 1, 1, dI}};
            break;
        case State::Build:
            m.dr = 60;
            body.keys = {{0, 0, 0, 1, 1, dI}, {30, 0, 1, 1, 1, dI}, {60, 0, 0, 1, 1, dI}};
            break;
        default:
            m.dr = 60;
            body.keys = {{0, 0, 0, 1, 1, dI}, {30, 0, 0, 1, 1.01, dI}, {60, 0, 0, 1, 1, dI}};
            break;
    }
    m.tracks.push_back(body);
    // The opening frame is only the stencil's picture: hidden on the armature itself.
    if (holeTrack) m.tracks.push_back({"hole", {{0, 0, 0, 1, 1, -1}}});
    return m;
}

struct Point {
    double x, y;
};

// Attachment bones by object type, at points of the footprint (u, v, lift), and the z-order.
struct AttachRow {
    int typeFrom, typeTo;
    const char* bone;
    double u, v, lift;
    int z;
};
const AttachRow kAttach[] = {
    {11, 22, "enchant", 0, 0, 30, 3},       {51, 54, "enchant", 0, 0, 70, 3},
    {51, 54, "employee", -0.5, -0.5, 0, 0}, {71, 71, "employee", -0.5, -0.5, 0, 0},
    {73, 73, "guest", 0, 0, 22, 2},         {61, 64, "food1", -0.1, 0.1, 60, 2},
    {61, 61, "food2", 0.15, -0.1, 34, 2},   {72, 72, "food_t", 0, -0.25, 52, 2},
    {72, 72, "food_b", 0, 0.25, 52, 2},     {72, 72, "food_l", -0.25, 0, 52, 2},
    {72, 72, "food_r", 0.25, 0, 52, 2},
};

bool readObjects(const Output& out, std::vector<Object>& objects) {
    Rows rows, keeps;
    if (!queryRows(out,
                   "SELECT o.no, o.image_resource, o.icon_resource, p.type, p.function_type, p.fixed_type, "
                   "p.width, p.height, p.direction_num, p.direction_image_num, p.is_touch_anim, "
                   "p.ingredient_no, p.food_no, p.name FROM t_object o JOIN t_object_property p ON p.no = "
                   "o.property_no "
                   "ORDER BY o.no",
                   rows) ||
        !queryRows(out, "SELECT object_type_keepstand, MIN(no) FROM t_food GROUP BY object_type_keepstand",
                   keeps))
        return false;
    for (const auto& r : rows) {
        Object o;
        o.no = std::stoi(r[0]);
        o.image = r[1];
        o.icon = r[2];
        o.type = std::stoi(r[3]);
        o.functionType = std::stoi(r[4]);
        o.fixedType = std::stoi(r[5]);
        o.w = std::stoi(r[6]);
        o.h = std::stoi(r[7]);
        o.dirNum = std::stoi(r[8]);
        o.dirImage = std::stoi(r[9]);
        o.touch = r[10] != "0";
        o.ingredientNo = std::stoi(r[11]);
        o.foodNo = std::stoi(r[12]);
        o.name = r[13];
        if (o.type >= 11 && o.type <= 22) {
            static const KindRow field{0, -1, Family::Field, {0.52, 0.36, 0.22}, 84};
            o.kind = &field;
        }
        for (const KindRow& k : kKinds)
            if (!o.kind && k.type == o.type && (k.functionType < 0 || k.functionType == o.functionType))
                o.kind = &k;
        if (!o.kind || o.image.empty() || o.w < 1 || o.h < 1 || o.w > 6 || o.h > 6) {
            std::fprintf(stderr, "mkassets: object %d (type %d) has no look or no armature file\n", o.no,
                         o.type);
            return false;
        }
        // Designs of one kind differ in shade.
        const double tone = 0.9 + (o.no / 100 % 100 + o.no / 10000 % 100) % 4 * 0.07;
        o.colour = shade(o.kind->colour, tone);
        o.accent = shade(o.kind->colour, 0.7);
        if (o.kind->family == Family::Field) o.accent = ingredientColour(o.ingredientNo);
        if (o.kind->family == Family::Cook) o.accent = foodColour(o.foodNo);
        if (o.kind->family == Family::Keep) {
            for (const auto& k : keeps)
                if (std::stoi(k[0]) == o.type) o.colour = foodColour(std::stoi(k[1]));
            o.accent = shade(o.colour, 0.7);
        }
        if (o.kind->family == Family::WallDeco) o.accent = {0.95, 0.9, 0.6};
        objects.push_back(o);
    }
    return !objects.empty();
}

// Whether a placed object carries its name on a plate: everything that stands on the floor and the
// wall decorations, not the floor and wall tiles, rugs and other wall pieces, which a person tells
// apart by their pattern and place.
bool hasNamePlate(const Object& o) {
    switch (o.kind->family) {
        case Family::Tile:
        case Family::Rug:
        case Family::WallTile:
        case Family::Sign:
        case Family::Door:
            return false;
        case Family::WallDeco:
            return !o.name.empty();
        default:
            return !o.wall() && !o.name.empty();
    }
}

// The name on a small plate of the object's own colour at the foot of the picture, always upright.
void drawNamePlate(cairo_t* cr, const Captions& captions, const Object& o, double w, double h) {
    const double pw = std::min(w - 8, 150.0), ph = 28, x = (w - pw) / 2, y = h - kPad - ph;
    roundedRectPath(cr, x, y, pw, ph, 8);
    fillOutlined(cr, shade(o.colour, 0.7), 2);
    captions.drawText(cr, o.name, x + 4, y + 1, pw - 8, ph - 2, 20);
}

bool writeObject(const Output& out, const Captions& captions, const Object& o) {
    const std::string file = o.image.substr(o.image.find_last_of('/') + 1);
    const std::string name = file.substr(0, file.find('.'));
    const std::string dir = "download/files/gm/" + o.image.substr(0, o.image.find_last_of('/'));
    const Geometry g = geometryOf(o);
    Sheet sheet;
    ArmatureFile arm;
    arm.name = name;
    ArmBone body{"body", "", 0, g.oy - g.fh / 2.0, 1, {}};
    const bool hole = o.type == 77 || o.type == 81 || o.type == 82;
    auto frame = [&](const std::string& label, State s, const Variant& v) {
        const std::string frameName = name + "_" + label + ".png";
        sheet.add(frameName, g.fw, g.fh, [&o, &captions, g, s, v](cairo_t* cr, double w, double h) {
            cairo_save(cr);
            if (v.mirrored) {
                cairo_translate(cr, w, 0);
                cairo_scale(cr, -1, 1);
            }
            if (s == State::Build)
                paintBuild(cr, captions, o, g);
            else
                paintReady(cr, o, g, s, v.back);
            cairo_restore(cr);
            if (hasNamePlate(o)) drawNamePlate(cr, captions, o, w, h);
        });
        body.displays.push_back(frameName);
        return static_cast<int>(body.displays.size()) - 1;
    };
    // "ready" first: the set-up pose shows it.
    const int ready = frame("ready", State::Ready, kPlain);
    for (const StateRow& st : statesOf(o))
        for (const Variant& v : variantsOf(o)) {
            const std::string label = std::string(st.name) + v.suffix;
            const int dI = (st.state == State::Ready && !*v.suffix) ? ready : frame(label, st.state, v);
            arm.movements.push_back(movementOf(label, st.state, dI, hole));
        }
    arm.movements.insert(arm.movements.begin(),
                         movementOf("build", State::Build, frame("build", State::Build, kPlain), hole));
    if (o.touch) {
        ArmMovement touch;
        touch.name = "touch";
        touch.dr = 18;
        touch.loop = false;
        touch.tracks.push_back({"body",
                                {{0, 0, 0, 1, 1, ready},
                                 {6, 0, 0, 1.06, 0.9, ready},
                                 {12, 0, 0, 0.97, 1.06, ready},
                                 {18, 0, 0, 1, 1, ready}}});
        if (hole) touch.tracks.push_back({"hole", {{0, 0, 0, 1, 1, -1}}});
        arm.movements.push_back(touch);
    }
    if (hole) {
        const std::string holeFrame = name + "_hole.png";
        sheet.add(holeFrame, g.fw, g.fh,
                  [&o, g](cairo_t* cr, double, double) { paintHole(cr, o, g.ox, g.oy); });
        arm.bones.push_back({"hole", "", body.x, body.y, 0, {holeFrame}});
    }
    arm.bones.insert(arm.bones.begin(), body);
    const Iso f{g.ox, g.oy, static_cast<double>(o.w), static_cast<double>(o.h)};
    for (const AttachRow& a : kAttach) {
        if (o.type < a.typeFrom || o.type > a.typeTo) continue;
        double x, y;
        f.at(a.u, a.v, a.lift, x, y);
        arm.bones.push_back({a.bone, "", x - g.ox, g.oy - y, a.z, {}});
    }
    if (!writeArmature(out, dir, arm, sheet)) return false;
    // The icon: what the ready picture draws fitted into 128 x 128, so a small wall piece in a large
    // frame still fills its icon.
    if (o.icon.empty()) return true;
    cairo_surface_t* ink = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* probe = cairo_create(ink);
    paintReady(probe, o, g, State::Ready, false);
    cairo_destroy(probe);
    double ix, iy, iw, ih;
    cairo_recording_surface_ink_extents(ink, &ix, &iy, &iw, &ih);
    cairo_surface_destroy(ink);
    if (iw < 1 || ih < 1) ix = 0, iy = 0, iw = g.fw, ih = g.fh;
    return writePicture(out.path("download/files/gm/" + o.icon), 128, 128,
                        [&o, g, ix, iy, iw, ih](cairo_t* cr, double w, double h) {
                            const double k = std::min((w - 8) / iw, (h - 8) / ih);
                            cairo_translate(cr, (w - iw * k) / 2 - ix * k, (h - ih * k) / 2 - iy * k);
                            cairo_scale(cr, k, k);
                            paintReady(cr, o, g, State::Ready, false);
                        });
}

}  // namespace

bool makeObjectArmatures(const Output& out) {
    std::vector<Object> objects;
    Captions captions;
    if (!readObjects(out, objects) || !captions.load(out, true)) return false;
    for (const Object& o : objects)
        if (!writeObject(out, captions, o)) return false;
    return true;
}

}  // namespace assets
