// The gacha armatures under code_fix/jpgacha/jpgacha_anim/: "gotcha_1" to "gotcha_3", a card glow
// per grade in bronze, silver and gold, with the looping "Ready" and "Finish" and the opening
// "Anim_Start", "Anim_Reward" and "Anim_End" played once, 30 frames (0.5 s) each; and "Shuffle",
// the deck shuffled before the deal, "anim_start", "anim_reward" and "anim_end" once, 30 frames each.
#include <string>

#include "Assets.h"

namespace assets {
namespace {

const char* const kDir = "download/files/gm/code_fix/jpgacha/jpgacha_anim";

// A translucent ring around the card, so the face beneath stays visible.
DrawFn glow(Rgb c) {
    return [c](cairo_t* cr, double w, double h) {
        roundedRectPath(cr, 6, 6, w - 12, h - 12, 18);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.9);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    };
}

bool makeCardGlow(const Output& out, int grade) {
    static const Rgb kGrades[3] = {{0.80, 0.50, 0.20}, {0.78, 0.80, 0.86}, {1.0, 0.82, 0.10}};
    const std::string name = "gotcha_" + std::to_string(grade);
    Sheet sheet;
    sheet.add(name + "_glow.png", 270, 373, glow(kGrades[grade - 1]));
    ArmatureFile arm{name, {{"glow", "", 0, 0, 0, {name + "_glow.png"}}}, {}};
    // Ready: a faint pulse; the opening grows, flashes and settles; Finish: a steady glow.
    arm.movements.push_back(
        {"Ready",
         60,
         true,
         {{"glow", {{0, 0, 0, 1, 1, 0, 90}, {30, 0, 0, 1, 1, 0, 160}, {60, 0, 0, 1, 1, 0, 90}}}}});
    arm.movements.push_back(
        {"Anim_Start", 30, false, {{"glow", {{0, 0, 0, 1, 1, 0, 160}, {30, 0, 0, 1.1, 1.1, 0, 255}}}}});
    arm.movements.push_back(
        {"Anim_Reward", 30, false, {{"glow", {{0, 0, 0, 1.1, 1.1, 0, 255}, {30, 0, 0, 1.0, 1.0, 0, 230}}}}});
    arm.movements.push_back(
        {"Anim_End", 30, false, {{"glow", {{0, 0, 0, 1.0, 1.0, 0, 230}, {30, 0, 0, 1.0, 1.0, 0, 200}}}}});
    arm.movements.push_back(
        {"Finish", 60, true, {{"glow", {{0, 0, 0, 1, 1, 0, 200}, {60, 0, 0, 1, 1, 0, 200}}}}});
    return writeArmature(out, kDir, arm, sheet);
}

bool makeShuffle(const Output& out) {
    Sheet sheet;
    sheet.add("Shuffle_deck.png", 242, 345, [](cairo_t* cr, double w, double h) {
        drawFramed(cr, 0, 0, w, h, Rgb{0.12, 0.20, 0.55}, 8);
    });
    ArmatureFile arm{"Shuffle", {{"deck", "", 0, 0, 0, {"Shuffle_deck.png"}}}, {}};
    arm.movements.push_back(
        {"anim_start", 30, false, {{"deck", {{0, 0, -200, 0.6, 0.6, 0}, {30, 0, 0, 1, 1, 0}}}}});
    arm.movements.push_back({"anim_reward",
                             30,
                             false,
                             {{"deck", {{0, -40, 0, 1, 1, 0}, {15, 40, 0, 1, 1, 0}, {30, 0, 0, 1, 1, 0}}}}});
    arm.movements.push_back(
        {"anim_end", 30, false, {{"deck", {{0, 0, 0, 1, 1, 0, 255}, {30, 0, 0, 1.2, 1.2, 0, 0}}}}});
    return writeArmature(out, kDir, arm, sheet);
}

}  // namespace

bool makeJpGachaArmatures(const Output& out) {
    for (int grade = 1; grade <= 3; ++grade)
        if (!makeCardGlow(out, grade)) return false;
    return makeShuffle(out);
}

}  // namespace assets
