// Effect armatures under code_fix/ui/effect_anim/: "obj_enchant" (a ring of stars, movements
// "rank1" to "rank5", one more star and a richer colour per rank), "object-place2" (one looping
// dust puff that swells and fades) and "Manager_Effect" (the staff upgrade's pulsing glow). And the
// resource check's animation placeholder under code_fix/quest/: the armature "icon_quest_progress"
// (movements "0" to "99", a gauge filled to that rate), so that a record whose file is missing still
// shows; the picture placeholder "quest_icon/lmsicon_0.png" is QuestIconPictures'.
#include <cmath>
#include <string>
#include <utility>

#include "Assets.h"

namespace assets {
namespace {

bool makeEnchant(const Output& out) {
    static const Rgb kRanks[5] = {
        {0.80, 0.55, 0.30}, {0.75, 0.78, 0.82}, {1.0, 0.82, 0.15}, {0.35, 0.85, 0.95}, {0.95, 0.40, 0.85}};
    Sheet sheet;
    ArmatureFile arm{"obj_enchant", {}, {}};
    ArmBone ring{"ring", "", 0, 0, 0, {}};
    for (int rank = 1; rank <= 5; ++rank) {
        const std::string frame = "obj_enchant_rank" + std::to_string(rank) + ".png";
        const Rgb c = kRanks[rank - 1];
        sheet.add(frame, 160, 100, [rank, c](cairo_t* cr, double w, double h) {
            cairo_save(cr);
            cairo_translate(cr, w / 2, h / 2 + 10);
            cairo_scale(cr, 1, 0.45);
            cairo_arc(cr, 0, 0, 64, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.8);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            for (int i = 0; i < rank; ++i) {
                const double a = M_PI + (rank == 1 ? M_PI / 2 : i * M_PI / (rank - 1));
                drawStar(cr, w / 2 + 60 * std::cos(a), h / 2 + 10 + 27 * std::sin(a), 11, c);
            }
        });
        ring.displays.push_back(frame);
        ArmMovement m{"rank" + std::to_string(rank), 40, true, {}};
        m.tracks.push_back(
            {"ring",
             {{0, 0, 0, 1, 1, rank - 1}, {20, 0, 4, 1.08, 1.08, rank - 1, 200}, {40, 0, 0, 1, 1, rank - 1}}});
        arm.movements.push_back(m);
    }
    arm.bones.push_back(ring);
    return writeArmature(out, "download/files/gm/code_fix/ui/effect_anim", arm, sheet);
}

bool makePlaceDust(const Output& out) {
    Sheet sheet;
    sheet.add("object-place2_puff.png", 200, 90, [](cairo_t* cr, double w, double h) {
        const Rgb dust{0.86, 0.80, 0.70};
        for (int i = 0; i < 7; ++i) {
            const double a = i * 2 * M_PI / 7;
            cairo_arc(cr, w / 2 + 70 * std::cos(a), h / 2 + 24 * std::sin(a), 18 + (i % 3) * 3, 0, 2 * M_PI);
            fillOutlined(cr, dust, 1.5);
        }
    });
    ArmatureFile arm{"object-place2", {{"puff", "", 0, 10, 0, {"object-place2_puff.png"}}}, {}};
    ArmMovement m{"puff", 30, true, {}};
    m.tracks.push_back({"puff", {{0, 0, 0, 0.6, 0.6, 0, 255}, {30, 0, 12, 1.3, 1.3, 0, 0}}});
    arm.movements.push_back(m);
    return writeArmature(out, "download/files/gm/code_fix/ui/effect_anim", arm, sheet);
}

// "Manager_Effect": a glow that pulses behind the next step of a staff upgrade, one looping movement.
bool makeManagerEffect(const Output& out) {
    Sheet sheet;
    sheet.add("Manager_Effect_glow.png", 260, 260, [](cairo_t* cr, double w, double h) {
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            cairo_move_to(cr, w / 2, h / 2);
            cairo_arc(cr, w / 2, h / 2, w / 2 - 4, a, a + M_PI / 14);
            cairo_close_path(cr);
        }
        cairo_set_source_rgba(cr, 1.0, 0.88, 0.35, 0.75);
        cairo_fill(cr);
    });
    ArmatureFile arm{"Manager_Effect", {{"glow", "", 0, 0, 0, {"Manager_Effect_glow.png"}}}, {}};
    ArmMovement m{"play", 40, true, {}};
    m.tracks.push_back(
        {"glow",
         {{0, 0, 0, 0.9, 0.9, 0, 200}, {20, 0, 0, 1.05, 1.05, 0, 255}, {40, 0, 0, 0.9, 0.9, 0, 200}}});
    arm.movements.push_back(m);
    return writeArmature(out, "download/files/gm/code_fix/ui/effect_anim", arm, sheet);
}

bool makePlaceholders(const Output& out) {
    const std::string quest = "download/files/gm/code_fix/quest/";
    const Rgb mark{0.85, 0.2, 0.6};
    Sheet sheet;
    // The ring stays within 49 of its centre: the main screen's mission list shows no more above the
    // item's middle, and a wider ring was cut flat along its top.
    sheet.add("icon_quest_progress_ring.png", 120, 120, [mark](cairo_t* cr, double w, double h) {
        cairo_arc(cr, w / 2, h / 2, 47.5, 0, 2 * M_PI);
        cairo_arc_negative(cr, w / 2, h / 2, 37, 2 * M_PI, 0);
        fillOutlined(cr, mark);
    });
    // The gauge: a dark track and the yellow fill over it, which grows from the track's left end.
    constexpr int kBarW = 100, kFillW = 96;
    sheet.add("icon_quest_progress_track.png", kBarW, 16, [](cairo_t* cr, double w, double h) {
        drawFramed(cr, 0, 0, w, h, {0.25, 0.18, 0.22}, 2);
    });
    sheet.add("icon_quest_progress_bar.png", kFillW, 12, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source_rgb(cr, 1.0, 0.82, 0.15);
        cairo_fill(cr);
    });
    ArmatureFile arm{"icon_quest_progress",
                     {{"ring", "", 0, 0, 0, {"icon_quest_progress_ring.png"}},
                      {"track", "", 0, -70, 1, {"icon_quest_progress_track.png"}},
                      {"bar", "", 0, -70, 2, {"icon_quest_progress_bar.png"}}},
                     {}};
    for (int rate = 0; rate < 100; ++rate) {
        ArmMovement m{std::to_string(rate), 1, true, {}};
        const double fill = std::max(0.01, rate / 99.0);
        m.tracks.push_back({"bar", {{0, -kFillW / 2.0 * (1 - fill), 0, fill, 1, 0}}});
        arm.movements.push_back(m);
    }
    return writeArmature(out, quest + "quest_anim", arm, sheet);
}

}  // namespace

bool makeEffectArmatures(const Output& out) {
    return makeEnchant(out) && makePlaceDust(out) && makeManagerEffect(out) && makePlaceholders(out);
}

}  // namespace assets
