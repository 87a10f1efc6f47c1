// Pictures at the paths the records name: food icons (drawn by food type), the keep pictures full
// and empty, ingredient icons, touch-reward icons and background icons. Colours come from the tables
// below, shared with the objects that show these foods and ingredients.
#include <cmath>
#include <set>
#include <string>

#include "Assets.h"

namespace assets {

// Turns rows of the data file into icon pictures, one drawing routine per kind of row. Each maker
// queries its rows, picks colours and hands writePicture a callback that draws with cairo at the
// size asked for. The two colour lookups sit outside the unnamed namespace so that other sources
// can draw the same foods and ingredients in the same colours. Makers report failure by returning
// false, and the entry point at the end runs them in turn until one does.
Rgb foodColour(int foodNo) {
    struct Entry {
        int no;
        Rgb colour;
    };
    static const Entry kFoods[] = {
        {101, {0.80, 0.50, 0.22}},  // burger
        {102, {0.95, 0.70, 0.15}},  // cheeseburger
        {103, {0.98, 0.85, 0.25}},  // fries
        {104, {0.88, 0.66, 0.38}},  // onion rings
        {105, {0.50, 0.16, 0.12}},  // cola
        {106, {0.80, 0.65, 0.45}},  // latte
        {107, {0.90, 0.30, 0.15}},  // pizza
    };
    for (const Entry& e : kFoods)
        if (e.no == foodNo) return e.colour;
    // A number missing from the table still gets a colour, looked up under a key such as
    // "food108", so a new food needs no entry here to be drawn.
    return colourFor("food" + std::to_string(foodNo));
}

// Numbers count from 1 while the array counts from 0: ingredient 3 reads kColours[2], the red one.
// The bound 12 must match the array's length; 0, 13 and other numbers outside the range, except
// 99, fall through to a colour looked up by key.
Rgb ingredientColour(int ingredientNo) {
    static const Rgb kColours[] = {
        {0.93, 0.78, 0.35}, {0.72, 0.55, 0.32}, {0.90, 0.20, 0.15}, {0.45, 0.80, 0.30},
        {0.75, 0.45, 0.70}, {1.00, 0.85, 0.20}, {0.40, 0.25, 0.15}, {0.65, 0.85, 0.45},
        {0.98, 0.95, 0.85}, {0.95, 0.97, 1.00}, {0.65, 0.20, 0.18}, {1.00, 0.75, 0.25},
    };
    if (ingredientNo >= 1 && ingredientNo <= 12) return kColours[ingredientNo - 1];
    if (ingredientNo == 99) return {1.0, 0.85, 0.05};
    return colourFor("ingredient" + std::to_string(ingredientNo));
}

namespace {

// One food by type, centred at (x, y), `size` across: 1 burger, 2 side, 3 drink, 4 special.
void drawFood(cairo_t* cr, int type, Rgb c, double x, double y, double size) {
    // Shapes are laid out on a 100-unit square around (x, y) and scaled by u: at size 86 a 40-unit
    // radius becomes 34.4. Outline widths passed to fillOutlined are not multiplied by u.
    const double u = size / 100;
    switch (type) {
        case 1:
            // With y growing downwards, the arc from pi to 2 pi is the upper half of the circle;
            // closing the path draws its flat base.
            cairo_arc(cr, x, y - 4 * u, 40 * u, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            fillOutlined(cr, c);
            cairo_rectangle(cr, x - 42 * u, y - 2 * u, 84 * u, 12 * u);
            fillOutlined(cr, shade(c, 0.55));
            cairo_rectangle(cr, x - 40 * u, y + 12 * u, 80 * u, 16 * u);
            fillOutlined(cr, c);
            break;
        case 2:
            // Five sticks 12 units apart; abs(i) * 6 lowers the outer ones, so the middle top is
            // at y - 36u and the outermost at y - 24u. They come before the box because their
            // lower ends reach below its rim at y, where the box has to cover them.
            for (int i = -2; i <= 2; ++i) {
                cairo_rectangle(cr, x + i * 12 * u - 4 * u, y - 36 * u + std::abs(i) * 6 * u, 8 * u, 40 * u);
                fillOutlined(cr, c, 1.5);
            }
            cairo_move_to(cr, x - 34 * u, y);
            cairo_line_to(cr, x + 34 * u, y);
            cairo_line_to(cr, x + 26 * u, y + 36 * u);
            cairo_line_to(cr, x - 26 * u, y + 36 * u);
            cairo_close_path(cr);
            fillOutlined(cr, {0.9, 0.2, 0.2});
            break;
        case 3:
            cairo_move_to(cr, x - 28 * u, y - 30 * u);
            cairo_line_to(cr, x + 28 * u, y - 30 * u);
            cairo_line_to(cr, x + 20 * u, y + 40 * u);
            cairo_line_to(cr, x - 20 * u, y + 40 * u);
            cairo_close_path(cr);
            fillOutlined(cr, c);
            cairo_rectangle(cr, x + 4 * u, y - 48 * u, 6 * u, 20 * u);
            fillOutlined(cr, {0.95, 0.95, 0.95}, 1);
            break;
        // Every type other than 1, 2 and 3 lands here. The wedge has a fixed colour, and the
        // food's own colour shows only in the three toppings.
        default:
            cairo_move_to(cr, x, y + 40 * u);
            cairo_line_to(cr, x - 40 * u, y - 30 * u);
            cairo_line_to(cr, x + 40 * u, y - 30 * u);
            cairo_close_path(cr);
            fillOutlined(cr, {0.95, 0.80, 0.40});
            for (int i = -1; i <= 1; ++i) {
                cairo_arc(cr, x + i * 14 * u, y - 12 * u + std::abs(i) * 10 * u, 6 * u, 0, 2 * M_PI);
                fillOutlined(cr, c, 1);
            }
            break;
    }
}

// The keep stand's tray: full shows three of the food, empty the bare tray.
void drawTray(cairo_t* cr, double w, double h, int type, Rgb c, bool full) {
    cairo_move_to(cr, 6, h - 24);
    cairo_line_to(cr, w - 6, h - 24);
    cairo_line_to(cr, w - 14, h - 6);
    cairo_line_to(cr, 14, h - 6);
    cairo_close_path(cr);
    fillOutlined(cr, full ? Rgb{0.75, 0.77, 0.8} : Rgb{0.55, 0.56, 0.6});
    // The bare tray depends on neither type nor colour, which is what lets several foods share one
    // empty picture.
    if (!full) return;
    // Centres fall at a quarter, half and three quarters of the width: 24, 48 and 72 on a 96-wide
    // picture.
    for (int i = 0; i < 3; ++i) drawFood(cr, type, c, w * (0.25 + i * 0.25), h - 40, 34);
}

bool makeFoodPictures(const Output& out) {
    Rows rows;
    if (!queryRows(out,
                   "SELECT no, type, icon_resource, icon_resource_keepstand, icon_resource_keepstand_empty "
                   "FROM t_food ORDER BY no",
                   rows))
        return false;
    const std::string gm = "download/files/gm/";
    std::set<std::string> empties;
    for (const auto& r : rows) {
        // std::stoi throws on text that doesn't start with a number, so both columns must hold
        // numbers.
        const int no = std::stoi(r[0]), type = std::stoi(r[1]);
        const Rgb c = foodColour(no);
        if (!writePicture(out.path(gm + r[2]), 100, 100, [type, c](cairo_t* cr, double w, double h) {
                drawFood(cr, type, c, w / 2, h / 2, 86);
            }))
            return false;
        if (!writePicture(out.path(gm + r[3]), 96, 72,
                          [type, c](cairo_t* cr, double w, double h) { drawTray(cr, w, h, type, c, true); }))
            return false;
        // Foods of one keep type share its empty picture.
        if (empties.insert(r[4]).second &&
            !writePicture(out.path(gm + r[4]), 96, 72,
                          [type, c](cairo_t* cr, double w, double h) { drawTray(cr, w, h, type, c, false); }))
            return false;
    }
    // An empty food table counts as failure, although nothing went wrong in drawing.
    return !rows.empty();
}

bool makeIngredientPictures(const Output& out) {
    Rows rows;
    if (!queryRows(out, "SELECT no, icon_resource FROM t_ingredient ORDER BY no", rows)) return false;
    for (const auto& r : rows) {
        const Rgb c = ingredientColour(std::stoi(r[0]));
        if (!writePicture(out.path("download/files/gm/" + r[1]), 100, 100,
                          [c](cairo_t* cr, double w, double h) {
                              cairo_arc(cr, w / 2, h / 2 + 6, 34, 0, 2 * M_PI);
                              fillOutlined(cr, c, 3);
                              // The squashed circle is built under a scaled matrix, but the matrix
                              // is restored before the outline is drawn. Cairo keeps the path
                              // through cairo_restore, so the ellipse stays 28 by 14 while its
                              // outline isn't flattened with it. On a 100 by 100 picture it is
                              // centred at (60, 20) and overlaps the top of the body, which starts
                              // at y = 22.
                              cairo_save(cr);
                              cairo_translate(cr, w / 2 + 10, h / 2 - 30);
                              cairo_scale(cr, 1, 0.5);
                              cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
                              cairo_restore(cr);
                              fillOutlined(cr, {0.30, 0.62, 0.22}, 2);
                          }))
            return false;
    }
    return !rows.empty();
}

// Touch rewards: a gold coin, or a ruby when the file says so.
bool makeTouchRewardPictures(const Output& out) {
    Rows rows;
    if (!queryRows(out, "SELECT DISTINCT icon_resource FROM t_object_touch_reward ORDER BY icon_resource",
                   rows))
        return false;
    for (const auto& r : rows) {
        // The match is case-sensitive and looks at the whole resource string, so "ruby" in a
        // folder part would count too.
        const bool ruby = r[0].find("ruby") != std::string::npos;
        if (!writePicture(out.path("download/files/gm/" + r[0]), 96, 96,
                          [ruby](cairo_t* cr, double w, double h) {
                              if (ruby) {
                                  cairo_move_to(cr, w / 2, 8);
                                  cairo_line_to(cr, w - 12, h / 2 - 8);
                                  cairo_line_to(cr, w / 2, h - 8);
                                  cairo_line_to(cr, 12, h / 2 - 8);
                                  cairo_close_path(cr);
                                  fillOutlined(cr, {0.90, 0.12, 0.35}, 3);
                              } else {
                                  cairo_arc(cr, w / 2, h / 2, 38, 0, 2 * M_PI);
                                  fillOutlined(cr, {1.0, 0.80, 0.15}, 3);
                                  // The smaller disc goes on after the larger one, leaving a
                                  // 12-wide rim of the brighter gold.
                                  cairo_arc(cr, w / 2, h / 2, 26, 0, 2 * M_PI);
                                  fillOutlined(cr, {0.95, 0.68, 0.1}, 2);
                              }
                          }))
            return false;
    }
    // Unlike foods and ingredients, a table with no rewards is accepted here.
    return true;
}

// The inner join drops a background whose area_no matches no area, so such a row gets no icon and
// raises no error.
bool makeBackgroundIcons(const Output& out) {
    Rows rows;
    if (!queryRows(out,
                   "SELECT b.icon_resource, a.type FROM t_background b JOIN t_area a ON a.no = b.area_no "
                   "ORDER BY b.no",
                   rows))
        return false;
    for (const auto& r : rows) {
        // Columns arrive as strings, hence the comparison with "1"; any other area type gets the
        // grey ground.
        const bool farm = r[1] == "1";
        const Rgb ground = farm ? Rgb{0.47, 0.66, 0.33} : Rgb{0.58, 0.56, 0.54};
        const Rgb accent = colourFor(r[0]);
        if (!writePicture(out.path("download/files/gm/" + r[0]), 128, 128,
                          [ground, accent](cairo_t* cr, double w, double h) {
                              drawFramed(cr, 0, 0, w, h, {0.55, 0.78, 0.95}, 4);
                              // The ground covers the lower half but stops 4 short of the left,
                              // right and bottom edges, leaving the first rectangle's margin
                              // visible: on 128 by 128 it spans x 4 to 124 and y 64 to 124.
                              drawFramed(cr, 4, h / 2, w - 8, h / 2 - 4, ground, 0);
                              cairo_arc(cr, w * 0.75, h * 0.3, 14, 0, 2 * M_PI);
                              fillOutlined(cr, accent);
                          }))
            return false;
    }
    return true;
}

}  // namespace

// The && chain stops at the first failure; pictures written before it are not removed.
bool makeShopPictures(const Output& out) {
    return makeFoodPictures(out) && makeIngredientPictures(out) && makeTouchRewardPictures(out) &&
           makeBackgroundIcons(out);
}

}  // namespace assets
