// The enchant window's armatures under code_fix/ui/objectenchant_anim/, one movement each: "enchant"
// (a hammer swinging over a glowing anvil, played once so that it ends with its complete event),
// "touchanimation" (a pointing hand tapping the empty slot), "engineer_suc" (the engineer jumping
// with joy) and "engineer_fail" (the engineer slumping); the last three loop.
#include <cmath>
#include <string>

#include "Assets.h"

namespace assets {
namespace {

const char* const kDir = "download/files/gm/code_fix/ui/objectenchant_anim";

bool makeShuffle(const Output& out) {
    Sheet sheet;
    sheet.add("enchant_anvil.png", 360, 200, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, w * 0.15, h * 0.15, w * 0.7, h * 0.35);
        cairo_rectangle(cr, w * 0.35, h * 0.5, w * 0.3, h * 0.45);
        fillOutlined(cr, {0.35, 0.35, 0.42}, 4);
    });
    sheet.add("enchant_hammer.png", 120, 260, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, w * 0.42, h * 0.3, w * 0.16, h * 0.68);
        fillOutlined(cr, {0.62, 0.42, 0.22}, 3);
        cairo_rectangle(cr, w * 0.05, h * 0.02, w * 0.9, h * 0.3);
        fillOutlined(cr, {0.55, 0.58, 0.62}, 3);
    });
    sheet.add("enchant_glow.png", 420, 420, [](cairo_t* cr, double w, double h) {
        // Rings of light, fainter outwards.
        for (int ring = 4; ring >= 1; --ring) {
            cairo_arc(cr, w / 2, h / 2, (w / 2 - 4) * ring / 4, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1.0, 0.9 - 0.1 * ring, 0.3, 0.25 + 0.15 * (4 - ring));
            cairo_fill(cr);
        }
    });
    ArmatureFile arm{"enchant",
                     {{"glow", "", 0, 60, 0, {"enchant_glow.png"}},
                      {"anvil", "", 0, 0, 1, {"enchant_anvil.png"}},
                      {"hammer", "", 90, 150, 2, {"enchant_hammer.png"}}},
                     {}};
    ArmMovement m{"play", 60, false, {}};
    m.tracks.push_back({"glow",
                        {{0, 0, 0, 0.4, 0.4, 0, 0},
                         {30, 0, 0, 1.0, 1.0, 0, 255},
                         {45, 0, 0, 1.2, 1.2, 0, 255},
                         {60, 0, 0, 1.6, 1.6, 0, 0}}});
    m.tracks.push_back({"anvil", {{0, 0, 0, 1, 1, 0}, {60, 0, 0, 1, 1, 0}}});
    m.tracks.push_back({"hammer",
                        {{0, 0, 0, 1, 1, 0},
                         {15, -30, -60, 1, 1, 0},
                         {30, 0, 0, 1, 1, 0},
                         {45, -30, -60, 1, 1, 0},
                         {60, 0, 0, 1, 1, 0}}});
    arm.movements.push_back(m);
    return writeArmature(out, kDir, arm, sheet);
}

bool makeTouch(const Output& out) {
    Sheet sheet;
    sheet.add("touchanimation_hand.png", 120, 150, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, w * 0.38, h * 0.05, w * 0.22, h * 0.5);
        cairo_rectangle(cr, w * 0.2, h * 0.45, w * 0.6, h * 0.5);
        fillOutlined(cr, {1.0, 0.86, 0.72}, 4);
    });
    ArmatureFile arm{"touchanimation", {{"hand", "", 40, -60, 0, {"touchanimation_hand.png"}}}, {}};
    ArmMovement m{"tap", 40, true, {}};
    m.tracks.push_back({"hand", {{0, 0, 0, 1, 1, 0}, {20, -10, 20, 0.9, 0.9, 0}, {40, 0, 0, 1, 1, 0}}});
    arm.movements.push_back(m);
    return writeArmature(out, kDir, arm, sheet);
}

bool makeEngineer(const Output& out, const std::string& name, const Rgb& suit, bool joy) {
    Sheet sheet;
    const std::string frame = name + "_body.png";
    // The success screen anchors the figure's left edge 75 inside its frame's right end: a clear
    // margin at the left keeps the figure standing beside the frame, not over its border. The hair
    // rises 105 of the figure's 100-point grid, so 400 points leave room above it.
    const int margin = joy ? 140 : 0;
    sheet.add(frame, 260 + margin, 440, [suit, margin](cairo_t* cr, double w, double h) {
        drawFigure(cr, (w + margin) / 2, h - 6, 400,
                   {suit, {0.25, 0.25, 0.3}, {1.0, 0.85, 0.7}, {0.3, 0.2, 0.1}}, false, 0.3, 0.5);
    });
    ArmatureFile arm{name, {{"body", "", 0, 210, 0, {frame}}}, {}};
    ArmMovement m{joy ? "joy" : "slump", 40, true, {}};
    if (joy)
        m.tracks.push_back({"body", {{0, 0, 0, 1, 1, 0}, {20, 0, 40, 1, 1, 0}, {40, 0, 0, 1, 1, 0}}});
    else
        m.tracks.push_back({"body", {{0, 0, 0, 1, 1, 0}, {20, 0, -10, 1.04, 0.94, 0}, {40, 0, 0, 1, 1, 0}}});
    arm.movements.push_back(m);
    return writeArmature(out, kDir, arm, sheet);
}

}  // namespace

bool makeEnchantArmatures(const Output& out) {
    return makeShuffle(out) && makeTouch(out) && makeEngineer(out, "engineer_suc", {0.2, 0.6, 0.9}, true) &&
           makeEngineer(out, "engineer_fail", {0.55, 0.55, 0.6}, false);
}

}  // namespace assets
