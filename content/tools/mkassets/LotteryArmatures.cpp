// The lottery's crane machine "minigame_2" in the mini-game image folder: a cabinet with its gift
// boxes heaped behind the glass, the claw crane in its own colour and pose for each waiting
// movement "ready_1" to "ready_4", the pick movements "event_1" to "event_4" (the crane goes down
// into the heap and up) and the reveals "1", "2" and "3", a box in bronze, silver and gold. Every movement
// loops over 60 frames (1 s).
#include <string>

#include "Assets.h"
#include "Marks.h"

namespace assets {
namespace {

const char* const kDir = "download/files/gc/img/minigame";

DrawFn box(Rgb fill, Rgb ribbon) {
    return [fill, ribbon](cairo_t* cr, double w, double h) {
        drawFramed(cr, 0, 0, w, h, fill, 6);
        cairo_set_source_rgb(cr, ribbon.r, ribbon.g, ribbon.b);
        cairo_rectangle(cr, w / 2 - 12, 0, 24, h);
        cairo_fill(cr);
    };
}

// The machine: a marquee of lights over the glass, the gift boxes heaped behind the glass where the
// crane dips, and the prize door and coin slot in the base.
void cabinet(cairo_t* cr, double w, double h) {
    drawFramed(cr, 0, 0, w, h, Rgb{0.35, 0.12, 0.10}, 10);
    drawFramed(cr, 24, 18, w - 48, 76, Rgb{0.95, 0.35, 0.45}, 5);
    for (int i = 0; i < 7; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 46 + i * (w - 92 - 48) / 6.0, 32);
        drawMark(cr, "star", 48, 48);
        cairo_restore(cr);
    }
    // The glass, with the heap at its bottom.
    const double gx = 40, gy = 110, gw = w - 80, gh = 510;
    cairo_set_source_rgb(cr, 0.62, 0.80, 0.92);
    cairo_rectangle(cr, gx, gy, gw, gh);
    cairo_fill(cr);
    static const Rgb kFills[] = {
        {0.95, 0.45, 0.35}, {0.45, 0.70, 0.95}, {1.0, 0.82, 0.10}, {0.55, 0.85, 0.45}, {0.85, 0.55, 0.95}};
    for (int row = 0; row < 2; ++row) {
        const int n = row == 0 ? 6 : 5;
        const double side = 86, y = gy + gh - side * (row + 1) + row * 18;
        for (int i = 0; i < n; ++i) {
            const double x = gx + 4 + row * side / 2 + i * (gw - 8 - side) / 5.0;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            box(kFills[(i + row * 2) % 5], Rgb{0.85, 0.10, 0.15})(cr, side, side);
            cairo_restore(cr);
        }
    }
    // A glint across the glass.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_move_to(cr, gx + 30, gy + 20);
    cairo_line_to(cr, gx + 90, gy + 20);
    cairo_line_to(cr, gx + 20, gy + 200);
    cairo_line_to(cr, gx + 20, gy + 60);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The base: the prize door and the coin slot.
    drawFramed(cr, 60, gy + gh + 30, 200, 90, Rgb{0.15, 0.08, 0.06}, 5);
    cairo_save(cr);
    cairo_translate(cr, 130, gy + gh + 40);
    drawMark(cr, "gift", 70, 70);
    cairo_restore(cr);
    drawFramed(cr, w - 200, gy + gh + 40, 130, 70, Rgb{0.90, 0.75, 0.25}, 5);
    cairo_set_source_rgb(cr, 0.20, 0.12, 0.05);
    cairo_rectangle(cr, w - 150, gy + gh + 55, 30, 40);
    cairo_fill(cr);
}

// The crane: its rope from the top, the hub and the two open prongs.
void claw(cairo_t* cr, double w, double h, Rgb c) {
    drawFramed(cr, w / 2 - 8, 0, 16, h - 100, Rgb{0.75, 0.75, 0.78}, 3);
    drawFramed(cr, w / 2 - 34, h - 104, 68, 34, c, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, w / 2 + side * 24, h - 72);
        cairo_line_to(cr, w / 2 + side * 66, h - 40);
        cairo_line_to(cr, w / 2 + side * 40, h - 8);
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
        cairo_set_line_width(cr, 18);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
}

}  // namespace

bool makeLotteryArmatures(const Output& out) {
    static const Rgb kCranes[4] = {
        {0.20, 0.70, 0.95}, {0.30, 0.85, 0.35}, {0.95, 0.45, 0.70}, {0.65, 0.40, 0.95}};
    static const Rgb kBoxes[3] = {{0.80, 0.50, 0.20}, {0.78, 0.80, 0.86}, {1.0, 0.82, 0.10}};
    Sheet sheet;
    sheet.add("minigame_2_cabinet.png", 620, 760, cabinet);
    std::vector<std::string> cranes, boxes;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "minigame_2_crane_" + std::to_string(i + 1) + ".png";
        const Rgb c = kCranes[i];
        sheet.add(name, 160, 220, [c](cairo_t* cr, double w, double h) { claw(cr, w, h, c); });
        cranes.push_back(name);
    }
    for (int i = 0; i < 3; ++i) {
        const std::string name = "minigame_2_box_" + std::to_string(i + 1) + ".png";
        sheet.add(name, 220, 200, box(kBoxes[i], Rgb{0.85, 0.10, 0.15}));
        boxes.push_back(name);
    }
    ArmatureFile arm{"minigame_2",
                     {{"cabinet", "", 0, 0, 0, {"minigame_2_cabinet.png"}},
                      {"crane", "", 0, 200, 1, cranes},
                      {"box", "", 0, 0, 2, boxes}},
                     {}};
    // The waiting crane sways in its own spot; the box is hidden.
    const double sway[4] = {-120, -40, 40, 120};
    for (int i = 0; i < 4; ++i) {
        const double x = sway[i];
        arm.movements.push_back(
            {"ready_" + std::to_string(i + 1),
             60,
             true,
             {{"crane", {{0, x - 30, 0, 1, 1, i}, {30, x + 30, 0, 1, 1, i}, {60, x - 30, 0, 1, 1, i}}},
              {"box", {{0, 0, 0, 1, 1, -1}, {60, 0, 0, 1, 1, -1}}}}});
    }
    for (int i = 0; i < 4; ++i) {
        const double x = sway[i];
        arm.movements.push_back(
            {"event_" + std::to_string(i + 1),
             60,
             true,
             {{"crane", {{0, x, 0, 1, 1, i}, {30, x, -300, 1, 1, i}, {60, x, 0, 1, 1, i}}},
              {"box", {{0, 0, 0, 1, 1, -1}, {60, 0, 0, 1, 1, -1}}}}});
    }
    for (int i = 0; i < 3; ++i) {
        arm.movements.push_back(
            {std::to_string(i + 1),
             60,
             true,
             {{"crane", {{0, 0, 0, 1, 1, -1}, {60, 0, 0, 1, 1, -1}}},
              {"box", {{0, 0, 0, 0.4, 0.4, i}, {30, 0, 0, 1.2, 1.2, i}, {60, 0, 0, 1, 1, i}}}}});
    }
    return writeArmature(out, kDir, arm, sheet);
}

}  // namespace assets
