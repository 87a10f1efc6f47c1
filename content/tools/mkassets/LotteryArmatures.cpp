// The lottery's crane machine "minigame_2" in the mini-game image folder: a cabinet, the crane in
// its own colour and pose for each waiting movement "ready_1" to "ready_4", the pick movements
// "event_1" to "event_4" (the crane goes down and up) and the reveals "1", "2" and "3", a box in
// bronze, silver and gold. Every movement loops over 60 frames (1 s).
#include <string>

#include "Assets.h"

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

}  // namespace

bool makeLotteryArmatures(const Output& out) {
    static const Rgb kCranes[4] = {
        {0.20, 0.70, 0.95}, {0.30, 0.85, 0.35}, {0.95, 0.45, 0.70}, {0.65, 0.40, 0.95}};
    static const Rgb kBoxes[3] = {{0.80, 0.50, 0.20}, {0.78, 0.80, 0.86}, {1.0, 0.82, 0.10}};
    Sheet sheet;
    sheet.add("minigame_2_cabinet.png", 620, 760, [](cairo_t* cr, double w, double h) {
        drawFramed(cr, 0, 0, w, h, Rgb{0.35, 0.12, 0.10}, 10);
        cairo_set_source_rgba(cr, 0.75, 0.90, 1.0, 0.35);
        cairo_rectangle(cr, 40, 120, w - 80, h - 320);
        cairo_fill(cr);
    });
    std::vector<std::string> cranes, boxes;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "minigame_2_crane_" + std::to_string(i + 1) + ".png";
        const Rgb c = kCranes[i];
        sheet.add(name, 160, 220, [c](cairo_t* cr, double w, double h) {
            drawFramed(cr, w / 2 - 10, 0, 20, h - 80, c, 3);
            drawFramed(cr, 10, h - 90, w - 20, 80, c, 5);
        });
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
