// The franchise store's delivery rider "delivery" in the franchise quest folder: "ready" (a green
// rider bobbing, looping, 1 s), "delivery" (an orange rider driving off and back, one pass) and "boost"
// (a pink rider growing, one pass).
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
        sheet.add(r.name, 160, 90, [c](cairo_t* cr, double w, double h) {
            drawFramed(cr, 0, 20, w, h - 20, c, 4);
            drawFramed(cr, 50, 0, 60, 40, Rgb{0.15, 0.15, 0.15}, 3);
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
