// The start-up scenes' assets: the three logo pictures under images/, the intro armature
// "Intro_Total_12" under code_fix/ui/intro_anim/ (one looping movement: a walker crosses to the
// shop under a rising sun) and the splash armature "ridiv_splash_w_1280_720_android" under
// videofake/ (one movement, not looping: the mark swells in on the splash yellow).
#include <cmath>
#include <string>

#include "Assets.h"

namespace assets {
namespace {

// A full picture of one colour with a framed panel and a number, so probes tell the logos apart.
bool writeLogo(const Output& out, const std::string& name, Rgb fill, Rgb panel, int number) {
    // The lambda captures by value, so the drawing holds its own copies of the colours and the
    // number.
    return writePicture(out.path("images/" + name), 1280, 720, [=](cairo_t* cr, double w, double h) {
        cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
        cairo_paint(cr);
        // On the 1280 x 720 picture the panel is 512 x 288 with its corner at (384, 216), centred;
        // the number is drawn after it, so it stays on top.
        drawFramed(cr, w * 0.3, h * 0.3, w * 0.4, h * 0.4, panel, 8);
        drawNumber(cr, number, w / 2 - 40, h / 2 - 60, 120, {1, 1, 1});
    });
}

// The number differs for each logo, and the first failed write skips the rest.
bool makeLogos(const Output& out) {
    return writeLogo(out, "logo_ridiv.png", {0.98, 0.88, 0.0}, {0.15, 0.15, 0.45}, 1) &&
           writeLogo(out, "logo_jp.png", {0.85, 0.15, 0.2}, {0.98, 0.98, 0.96}, 2) &&
           writeLogo(out, "logo_1.png", {0.12, 0.55, 0.85}, {0.98, 0.75, 0.1}, 3);
}

constexpr int kStageW = 1024, kStageH = 576;

// Each bone names its picture exactly as the sheet adds it, and each track names its bone, so a
// rename has to be made in both places.
bool makeIntro(const Output& out) {
    Sheet sheet;
    sheet.add("intro_bg.png", kStageW, kStageH, [](cairo_t* cr, double w, double h) {
        cairo_set_source_rgb(cr, 0.55, 0.80, 0.95);
        cairo_paint(cr);
        // The ground takes the lowest 30%, from y 403.2 to 576, over the sky already painted.
        cairo_rectangle(cr, 0, h * 0.7, w, h * 0.3);
        cairo_set_source_rgb(cr, 0.45, 0.70, 0.30);
        cairo_fill(cr);
    });
    sheet.add("intro_sun.png", 120, 120, [](cairo_t* cr, double w, double h) {
        // The radius is 56, not 60, which leaves room for the outline inside the picture.
        cairo_arc(cr, w / 2, h / 2, w / 2 - 4, 0, 2 * M_PI);
        fillOutlined(cr, {1.0, 0.80, 0.15}, 3);
    });
    sheet.add("intro_shop.png", 300, 240, [](cairo_t* cr, double w, double h) {
        drawFramed(cr, 10, 60, w - 20, h - 62, {0.90, 0.35, 0.25}, 4);
        drawFramed(cr, 0, 10, w, 60, {0.98, 0.92, 0.80}, 4);
        // The door ends at 140 + 98 = 238, level with the foot of the wall (60 + 178).
        drawFramed(cr, w / 2 - 35, h - 100, 70, 98, {0.45, 0.28, 0.18}, 3);
    });
    sheet.add("intro_walker.png", 80, 160, [](cairo_t* cr, double w, double h) {
        drawFigure(cr, w / 2, h - 2, h - 6,
                   {{0.2, 0.4, 0.8}, {0.2, 0.2, 0.3}, {0.95, 0.8, 0.65}, {0.3, 0.2, 0.1}}, false, 0.4, 0.3);
    });
    // Positions are offsets from the background's centre with y upwards; the numbers 0 to 3 stack
    // the walker in front of the shop.
    ArmatureFile arm{"Intro_Total_12",
                     {{"bg", "", 0, 0, 0, {"intro_bg.png"}},
                      {"sun", "", -300, 150, 1, {"intro_sun.png"}},
                      {"shop", "", 250, -40, 2, {"intro_shop.png"}},
                      {"walker", "", -420, -150, 3, {"intro_walker.png"}}},
                     {}};
    ArmMovement story{"story", 240, true, {}};
    // Keys add to the bone's own place: the sun climbs from 150 - 60 = 90 to 190.
    story.tracks.push_back({"sun", {{0, 0, -60, 1, 1, 0}, {240, 0, 40, 1, 1, 0}}});
    // The walker goes from -420 to 140 by frame 180, just inside the shop's left edge at 100, and
    // stays there until 240.
    story.tracks.push_back({"walker", {{0, 0, 0, 1, 1, 0}, {180, 560, 0, 1, 1, 0}, {240, 560, 0, 1, 1, -1}}});
    // This stores a copy, so the tracks have to be filled in before it.
    arm.movements.push_back(story);
    return writeArmature(out, "download/files/gm/code_fix/ui/intro_anim", arm, sheet);
}

bool makeSplash(const Output& out) {
    Sheet sheet;
    sheet.add("splash_bg.png", kStageW, kStageH, [](cairo_t* cr, double, double) {
        // The .0 matters: 250 / 255 in integers would give 0.
        cairo_set_source_rgb(cr, 250 / 255.0, 225 / 255.0, 0);
        cairo_paint(cr);
    });
    sheet.add("splash_mark.png", 360, 200, [](cairo_t* cr, double w, double h) {
        drawFramed(cr, 0, 0, w, h, {0.15, 0.15, 0.45}, 8);
        drawStar(cr, w / 2, h / 2, h * 0.35, {1.0, 1.0, 1.0});
    });
    ArmatureFile arm{"ridiv_splash_w_1280_720_android",
                     {{"bg", "", 0, 0, 0, {"splash_bg.png"}}, {"mark", "", 0, 0, 1, {"splash_mark.png"}}},
                     {}};
    ArmMovement splash{"splash", 120, false, {}};
    // The 360 x 200 mark starts at 72 x 40, overshoots to 396 x 220 at frame 40 and settles at
    // full size by 120.
    splash.tracks.push_back(
        {"mark", {{0, 0, 0, 0.2, 0.2, 0, 0}, {40, 0, 0, 1.1, 1.1, 0}, {120, 0, 0, 1, 1, 0}}});
    arm.movements.push_back(splash);
    return writeArmature(out, "videofake", arm, sheet);
}

}  // namespace

bool makeStartupScenes(const Output& out) {
    return makeLogos(out) && makeIntro(out) && makeSplash(out);
}

}  // namespace assets
