// The franchise store's delivery rider "delivery" in the franchise quest folder: a rider on a scooter
// with the delivery box behind, facing the way it drives. "ready" (green, bobbing, looping, 1 s),
// "delivery" (orange, with speed lines, driving off and back, one pass) and "boost" (pink, with speed
// lines, growing, one pass).
#include <cmath>
#include <string>

#include "Assets.h"

namespace assets {

bool makeFranchiseDeliveryArmature(const Output& out) {
    const struct {
        const char* name;
        Rgb fill;
    } riders[] = {{"delivery_ready.png", {0.25, 0.75, 0.35}},
                  {"delivery_run.png", {0.95, 0.55, 0.15}},
                  {"delivery_boost.png", {0.95, 0.35, 0.75}}};
    Sheet sheet;
    std::vector<std::string> displays;
    for (const auto& r : riders) {
        const Rgb c = r.fill;
        const bool moving = &r != &riders[0];
        sheet.add(r.name, 180, 110, [c, moving](cairo_t* cr, double w, double h) {
            const double ground = h - 18;
            if (moving) {
                cairo_set_source_rgb(cr, 0.55, 0.55, 0.6);
                cairo_set_line_width(cr, 3);
                for (int i = 0; i < 3; ++i) {
                    cairo_move_to(cr, 2, ground - 20 - i * 18);
                    cairo_line_to(cr, 22 - i * 4, ground - 20 - i * 18);
                }
                cairo_stroke(cr);
            }
            // The delivery box on the back.
            roundedRectPath(cr, 26, ground - 66, 50, 40, 5);
            fillOutlined(cr, shade(c, 0.75), 2.5);
            cairo_rectangle(cr, 26, ground - 52, 50, 7);
            fillOutlined(cr, Rgb{0.97, 0.97, 0.97}, 1.5);
            // The scooter: deck, front shield and handlebar.
            cairo_move_to(cr, 36, ground - 24);
            cairo_line_to(cr, 128, ground - 24);
            cairo_line_to(cr, 150, ground - 76);
            cairo_line_to(cr, 160, ground - 76);
            cairo_line_to(cr, 150, ground - 10);
            cairo_line_to(cr, 40, ground - 10);
            cairo_close_path(cr);
            fillOutlined(cr, c, 2.5);
            cairo_move_to(cr, 150, ground - 76);
            cairo_line_to(cr, 138, ground - 86);
            cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            // The rider: body, arm to the handlebar, face and helmet.
            roundedRectPath(cr, 86, ground - 70, 26, 46, 8);
            fillOutlined(cr, shade(c, 1.15), 2);
            cairo_move_to(cr, 104, ground - 60);
            cairo_line_to(cr, 138, ground - 84);
            cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            cairo_arc(cr, 100, ground - 82, 13, 0, 2 * M_PI);
            fillOutlined(cr, Rgb{0.98, 0.80, 0.65}, 2);
            cairo_arc(cr, 104, ground - 84, 2, 0, 2 * M_PI);
            cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
            cairo_fill(cr);
            cairo_arc(cr, 100, ground - 90, 14, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            fillOutlined(cr, shade(c, 0.6), 2);
            // Wheels.
            for (double x : {48.0, 140.0}) {
                cairo_arc(cr, x, ground, 15, 0, 2 * M_PI);
                fillOutlined(cr, Rgb{0.18, 0.18, 0.2}, 2);
                cairo_arc(cr, x, ground, 6, 0, 2 * M_PI);
                fillOutlined(cr, Rgb{0.75, 0.75, 0.78}, 1.5);
            }
            (void)w;
        });
        displays.push_back(r.name);
    }
    ArmatureFile arm{"delivery", {{"rider", "", 0, 50, 0, displays}}, {}};
    arm.movements.push_back(
        {"ready", 60, true, {{"rider", {{0, 0, 0, 1, 1, 0}, {30, 0, 6, 1, 1, 0}, {60, 0, 0, 1, 1, 0}}}}});
    arm.movements.push_back({"delivery",
                             40,
                             false,
                             {{"rider", {{0, 0, 0, 1, 1, 1}, {20, 120, 0, 1, 1, 1}, {40, 0, 0, 1, 1, 1}}}}});
    arm.movements.push_back(
        {"boost",
         40,
         false,
         {{"rider", {{0, 0, 0, 1, 1, 2}, {20, 0, 0, 1.3, 1.3, 2}, {40, 0, 0, 1, 1, 2}}}}});
    return writeArmature(out, "download/files/gc/img/franchiseQuest", arm, sheet);
}

}  // namespace assets
