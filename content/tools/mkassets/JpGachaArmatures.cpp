// The gacha armatures under code_fix/jpgacha/jpgacha_anim/: "gotcha_1" to "gotcha_3", a card glow
// per grade in bronze, silver and gold, with the looping "Ready" and "Finish" and the opening
// "Anim_Start", "Anim_Reward" and "Anim_End" played once, 30 frames (0.5 s) each; and "Shuffle",
// the deck shuffled before the deal, "anim_start", "anim_reward" and "anim_end" once, 30 frames each;
// the gacha shop's pictures of each gacha and step; and the ad gacha's reveal "minigame_newgacha"
// under code_fix/jpadgacha/jpadgacha_anim/, one movement of 60 frames (1 s) played once that ends
// on a gold box; the card screens' background under code_fix/jpgacha/jpgacha_image/; and the gacha
// shop's title banner under code_fix/ui/popupshop_image/.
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

bool makeAdGachaReveal(const Output& out) {
    Sheet sheet;
    sheet.add("minigame_newgacha_box.png", 360, 300, [](cairo_t* cr, double w, double h) {
        drawFramed(cr, 0, 0, w, h, Rgb{1.0, 0.80, 0.15}, 10);
        cairo_set_source_rgb(cr, 0.85, 0.15, 0.20);
        cairo_rectangle(cr, w / 2 - 20, 10, 40, h - 20);
        cairo_fill(cr);
    });
    ArmatureFile arm{"minigame_newgacha", {{"box", "", 0, 0, 0, {"minigame_newgacha_box.png"}}}, {}};
    arm.movements.push_back(
        {"open",
         60,
         false,
         {{"box", {{0, 0, 0, 0.2, 0.2, 0}, {40, 0, 0, 1.2, 1.2, 0}, {60, 0, 0, 1, 1, 0}}}}});
    return writeArmature(out, "download/files/gm/code_fix/jpadgacha/jpadgacha_anim", arm, sheet);
}

// The card screens' background, smaller than the screen so that the black dim shows around it.
bool makeGachaBackground(const Output& out) {
    return writePicture(out.path("download/files/gm/code_fix/jpgacha/jpgacha_image/jpgacha_bg.png"), 1600,
                        900, [](cairo_t* cr, double w, double h) {
                            drawFramed(cr, 0, 0, w, h, Rgb{0.16, 0.10, 0.30}, 6);
                        });
}

// The shop pictures the gacha and step rows name: a running look (bright, with a band) and a
// waiting look (grey) per gacha and step, as large as the shop item; step 3 is a wide step.
bool makeGachaShopPictures(const Output& out) {
    struct Look {
        const char* name;
        int w;
        Rgb run;
    };
    const Look looks[] = {{"gacha_1", 396, {0.95, 0.55, 0.20}},
                          {"gacha_2", 396, {0.55, 0.35, 0.90}},
                          {"step_1", 396, {0.20, 0.70, 0.45}},
                          {"step_2", 396, {0.20, 0.55, 0.85}},
                          {"step_3", 1188, {0.90, 0.30, 0.45}}};
    for (const Look& l : looks) {
        const Rgb run = l.run;
        const std::string base = std::string("download/files/gm/jpgacha_image/") + l.name;
        if (!writePicture(out.path(base + "_run.png"), l.w, 581, [run](cairo_t* cr, double w, double h) {
                drawFramed(cr, 0, 0, w, h, run, 8);
                cairo_set_source_rgb(cr, 1.0, 0.95, 0.70);
                cairo_rectangle(cr, 8, h * 0.18, w - 16, 40);
                cairo_fill(cr);
            }))
            return false;
        const Rgb grey{0.45 + run.r * 0.15, 0.45 + run.g * 0.15, 0.45 + run.b * 0.15};
        if (!writePicture(out.path(base + "_prev.png"), l.w, 581,
                          [grey](cairo_t* cr, double w, double h) { drawFramed(cr, 0, 0, w, h, grey, 8); }))
            return false;
    }
    return true;
}

// The gacha shop's title banner, in the popup shops' title size, with a ticket band across it.
bool makeGachaShopBanner(const Output& out) {
    const std::string path = "download/files/gm/code_fix/ui/popupshop_image/jpgachashop_banner.png";
    const Rgb c = colourFor(path);
    return writePicture(out.path(path), 900, 150, [c](cairo_t* cr, double w, double h) {
        roundedRectPath(cr, 2, 2, w - 4, h - 4, h / 4);
        fillOutlined(cr, c, 4);
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.30);
        cairo_rectangle(cr, w * 0.3, h * 0.35, w * 0.4, h * 0.3);
        cairo_fill(cr);
    });
}

}  // namespace

bool makeJpGachaArmatures(const Output& out) {
    for (int grade = 1; grade <= 3; ++grade)
        if (!makeCardGlow(out, grade)) return false;
    return makeShuffle(out) && makeGachaShopPictures(out) && makeAdGachaReveal(out) &&
           makeGachaBackground(out) && makeGachaShopBanner(out);
}

}  // namespace assets
