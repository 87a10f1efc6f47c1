// The gacha armatures under code_fix/jpgacha/jpgacha_anim/: "gotcha_1" to "gotcha_3", a card glow
// per grade in bronze, silver and gold, with the looping "Ready" and "Finish" and the opening
// "Anim_Start", "Anim_Reward" and "Anim_End" played once, 30 frames (0.5 s) each; and "Shuffle",
// the deck shuffled before the deal, "anim_start", "anim_reward" and "anim_end" once, 30 frames each;
// the gacha shop's pictures of each gacha and step; and the ad gacha's reveal "minigame_newgacha"
// under code_fix/jpadgacha/jpadgacha_anim/, one movement of 60 frames (1 s) played once that ends
// on a gold box; the card screens' background under code_fix/jpgacha/jpgacha_image/; and the gacha
// shop's title banner under code_fix/ui/popupshop_image/.
#include <cmath>
#include <string>

#include "Assets.h"
#include "Captions.h"
#include "Marks.h"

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

// The card screens' background, smaller than the screen so that the black dim shows around it. The
// step gacha writes its dark "NOW:" and "NEXT:" line about its middle 72 below the screen's top (the
// picture's top 40 below it), which the card gacha leaves empty: a soft pale light spreads from the
// top's middle, whole behind that line and fading out into the ground before the sides, so it is no
// empty bar where no line is written and the cards' top row stands in the light. It is wide enough
// for the five card columns the screen deals 341 apart about its middle, their glows included.
bool makeGachaBackground(const Output& out) {
    return writePicture(out.path("download/files/gm/code_fix/jpgacha/jpgacha_image/jpgacha_bg.png"), 1760,
                        1000, [](cairo_t* cr, double w, double h) {
                            drawFramed(cr, 0, 0, w, h, Rgb{0.16, 0.10, 0.30}, 6);
                            cairo_save(cr);
                            cairo_rectangle(cr, 6, 6, w - 12, h - 12);
                            cairo_clip(cr);
                            cairo_translate(cr, w / 2, 6);
                            cairo_scale(cr, 1, 0.2);
                            cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 0, 0, 0, 600);
                            cairo_pattern_add_color_stop_rgba(light, 0, 0.80, 0.74, 0.92, 1);
                            cairo_pattern_add_color_stop_rgba(light, 0.5, 0.80, 0.74, 0.92, 1);
                            cairo_pattern_add_color_stop_rgba(light, 1, 0.80, 0.74, 0.92, 0);
                            cairo_set_source(cr, light);
                            cairo_paint(cr);
                            cairo_pattern_destroy(light);
                            cairo_restore(cr);
                        });
}

// A fan of three cards, the middle one with a star, centred at (cx, cy), `h` high.
void cardFan(cairo_t* cr, double cx, double cy, double h, Rgb c) {
    for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx + i * h * 0.28, cy + std::abs(i) * h * 0.05);
        cairo_rotate(cr, i * 0.25);
        roundedRectPath(cr, -h * 0.32, -h * 0.5, h * 0.64, h, h * 0.08);
        fillOutlined(cr, i ? mix(c, {1, 1, 1}, 0.55) : Rgb{1, 1, 1}, 3);
        if (!i) drawStar(cr, 0, 0, h * 0.22, {1.0, 0.8, 0.15});
        cairo_restore(cr);
    }
}

// The shop pictures the gacha and step rows name, as large as the shop item (a wide step 3 times
// as wide): the gacha's or step's name at the top, a fan of cards and what it gives
// beneath; bright while it runs, grey with a lock and "준비 중" where the buy buttons stand while it
// waits.
bool makeGachaShopPictures(const Output& out, const Captions& captions) {
    Rows rows;
    if (!queryRows(
            out,
            "SELECT fullicon_resource_prev, fullicon_resource_run, name, '', 1 FROM t_jpgacha UNION ALL "
            "SELECT fullicon_resource_prev, fullicon_resource_run, name, desc_text, type FROM "
            "t_jpstepgacha_step",
            rows))
        return false;
    // Each picture's running colour, by its name; another's its own.
    const struct {
        const char* name;
        Rgb run;
    } kLooks[] = {{"gacha_1", {0.95, 0.55, 0.20}},
                  {"gacha_2", {0.55, 0.35, 0.90}},
                  {"step_1", {0.20, 0.70, 0.45}},
                  {"step_2", {0.20, 0.55, 0.85}},
                  {"step_3", {0.90, 0.30, 0.45}}};
    for (const auto& r : rows) {
        const int w = r[4] == "2" ? 1188 : 396;
        Rgb run = colourFor(r[1]);
        for (const auto& l : kLooks)
            if (r[1].find(std::string("/") + l.name + "_") != std::string::npos) run = l.run;
        const Rgb grey{0.45 + run.r * 0.15, 0.45 + run.g * 0.15, 0.45 + run.b * 0.15};
        for (int running = 0; running <= 1; ++running) {
            const std::string& path = r[running];
            if (path.empty()) continue;
            const Rgb c = running ? run : grey;
            if (!writePicture(out.path("download/files/gm/" + path), w, 581,
                              [&](cairo_t* cr, double pw, double ph) {
                                  drawFramed(cr, 0, 0, pw, ph, c, 8);
                                  // Clear of the information button the shop puts at the top-right corner.
                                  captions.drawText(cr, r[2], 16, 16, pw - 112, ph * 0.2 - 20, 44);
                                  // What it gives above the buy buttons, which the shop puts from 0.6 down.
                                  cardFan(cr, pw / 2, ph * 0.37, ph * 0.18, c);
                                  captions.drawText(cr, r[3], 16, ph * 0.48, pw - 32, ph * 0.1, 30);
                                  // Waiting, the shop shows no buy button: a lock and its word there.
                                  if (!running) {
                                      cairo_save(cr);
                                      cairo_translate(cr, pw / 2 - ph * 0.08, ph * 0.6);
                                      drawMark(cr, "lock", ph * 0.16, ph * 0.16);
                                      cairo_restore(cr);
                                      captions.drawText(cr, "준비 중", 16, ph * 0.78, pw - 32, ph * 0.12, 48);
                                  }
                              }))
                return false;
        }
    }
    return !rows.empty();
}

// The gacha shop's title banner, in the popup shops' title size (clear of the ticket table below its
// right end), with its name across it.
bool makeGachaShopBanner(const Output& out, const Captions& captions) {
    const std::string path = "download/files/gm/code_fix/ui/popupshop_image/jpgachashop_banner.png";
    const Rgb c = colourFor(path);
    return writePicture(out.path(path), kPopupShopBannerW, kPopupShopBannerH,
                        [&](cairo_t* cr, double w, double h) {
                            roundedRectPath(cr, 2, 2, w - 4, h - 4, h / 4);
                            fillOutlined(cr, c, 4);
                            cardFan(cr, h * 0.6, h / 2, h * 0.6, c);
                            captions.drawText(cr, "뽑기 상점", w * 0.2, h * 0.15, w * 0.6, h * 0.7, 64);
                        });
}

}  // namespace

bool makeJpGachaArmatures(const Output& out) {
    for (int grade = 1; grade <= 3; ++grade)
        if (!makeCardGlow(out, grade)) return false;
    Captions captions;
    return captions.load(out, true) && makeShuffle(out) && makeGachaShopPictures(out, captions) &&
           makeAdGachaReveal(out) && makeGachaBackground(out) && makeGachaShopBanner(out, captions);
}

}  // namespace assets
