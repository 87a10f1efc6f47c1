// The stories' art below the packaged tree: the characters "story_anim/npc_mentor.ExportJson"
// (movements "talk", "smile", "happy", "cheer") and "story_anim/npc_chef.ExportJson" ("talk"), a
// person standing with their feet at the origin, and every picture the story rows name: a title card
// of its own colour with the name of the quest or event the story tells, between two stars. The
// quest icons are QuestIconPictures'.
#include <cmath>
#include <string>
#include <vector>

#include "Assets.h"
#include "Captions.h"

namespace assets {
namespace {

const std::string kGm = "download/files/gm/";

// A story character: the body standing with its feet at the foot of its picture, and the face (the
// head with its hair, eyes and smile; the mentor's grey hair and glasses, the chef's hat) on a bone
// of its own that the movements lift as it talks.
bool makeCharacter(const Output& out, const std::string& name, const std::vector<std::string>& movements) {
    const bool chef = name == "npc_chef";
    const Rgb body = chef ? Rgb{0.97, 0.97, 0.97} : Rgb{0.35, 0.55, 0.40};
    const Rgb hair = chef ? Rgb{0.35, 0.2, 0.1} : Rgb{0.75, 0.75, 0.78}, skin{0.98, 0.82, 0.68};
    Sheet sheet;
    sheet.add(name + "_body.png", 220, 380, [body, skin, hair](cairo_t* cr, double w, double h) {
        const double height = h * 0.98, u = height / 100;
        drawFigure(cr, w / 2, h - 2, height, {body, shade(body, 0.5), skin, hair}, false, 0.1, 0.5);
        // The face is the head: the body's own head and hair, above its shoulders (74 of the figure's
        // 100 points), are cleared, so they neither poke out over the face nor end flat at the
        // picture's top.
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, 0, 0, w, h - 2 - 74.5 * u);
        cairo_fill(cr);
        cairo_restore(cr);
    });
    // The face covers the body's own head: both characters' faces are one size, centred on their
    // picture; the chef's picture is taller, for the hat above.
    sheet.add(name + "_face.png", 150, chef ? 190 : 110, [chef, skin, hair](cairo_t* cr, double w, double h) {
        const double cx = w / 2, cy = h / 2, r = 110 * 0.42;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        fillOutlined(cr, skin, 3);
        cairo_arc(cr, cx, cy - r * 0.2, r * 0.95, M_PI * 1.05, M_PI * 1.95);
        fillOutlined(cr, hair, 2);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        for (int side = -1; side <= 1; side += 2)
            cairo_arc(cr, cx + side * r * 0.35, cy, r * 0.1, 0, 2 * M_PI);
        cairo_fill(cr);
        if (!chef) {
            for (int side = -1; side <= 1; side += 2) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + side * r * 0.35, cy, r * 0.22, 0, 2 * M_PI);
            }
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        cairo_arc(cr, cx, cy + r * 0.3, r * 0.3, 0.15 * M_PI, 0.85 * M_PI);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (chef) {
            // The chef's hat over the hair.
            roundedRectPath(cr, cx - r * 0.9, cy - r * 1.25, r * 1.8, r * 0.45, 4);
            fillOutlined(cr, {1, 1, 1}, 2);
            for (int i = -1; i <= 1; ++i) {
                cairo_arc(cr, cx + i * r * 0.55, cy - r * 1.45, r * 0.45, 0, 2 * M_PI);
                fillOutlined(cr, {1, 1, 1}, 2);
            }
        }
    });
    ArmatureFile arm{
        name,
        {{"body", "", 0, 190, 0, {name + "_body.png"}}, {"face", "body", 0, 120, 1, {name + "_face.png"}}},
        {}};
    int lift = 0;
    for (const std::string& m : movements) {
        ArmMovement move{m, 20, true, {}};
        lift += 6;
        move.tracks.push_back(
            {"face", {{0, 0, 0, 1, 1, 0}, {10, 0, static_cast<double>(lift), 1, 1, 0}, {20, 0, 0, 1, 1, 0}}});
        arm.movements.push_back(move);
    }
    return writeArmature(out, kGm + "story_anim", arm, sheet);
}

// Each distinct file the query names (its first column), as a w x h title card with the name of its
// second column.
bool makePictures(const Output& out, const Captions& captions, const std::string& sql, int w, int h) {
    Rows rows;
    if (!queryRows(out, sql, rows)) return false;
    for (const auto& r : rows) {
        if (r.empty() || r[0].empty()) continue;
        const Rgb colour = colourFor(r[0]);
        const std::string name = r.size() > 1 ? r[1] : "";
        if (!writePicture(out.path(kGm + r[0]), w, h,
                          [colour, name, &captions](cairo_t* cr, double pw, double ph) {
                              drawFramed(cr, 0, 0, pw, ph, colour, 6);
                              roundedRectPath(cr, pw * 0.06, ph * 0.12, pw * 0.88, ph * 0.76, ph * 0.1);
                              fillOutlined(cr, mix(colour, {1, 1, 1}, 0.75), 3);
                              drawStar(cr, pw * 0.13, ph * 0.5, ph * 0.11, {1.0, 0.85, 0.2});
                              drawStar(cr, pw * 0.87, ph * 0.5, ph * 0.11, {1.0, 0.85, 0.2});
                              captions.drawText(cr, name, pw * 0.2, ph * 0.18, pw * 0.6, ph * 0.64, 56);
                          }))
            return false;
    }
    return true;
}

}  // namespace

bool makeStoryArt(const Output& out) {
    Captions captions;
    return captions.load(out, true) &&
           makeCharacter(out, "npc_mentor", {"talk", "smile", "happy", "cheer"}) &&
           makeCharacter(out, "npc_chef", {"talk"}) &&
           makePictures(
               out, captions,
               "SELECT s.image_resource, q.name FROM t_level_quest_story s LEFT JOIN t_level_quest q ON "
               "q.no = s.quest_no UNION SELECT s.image_resource, i.title FROM t_jpevent_story s LEFT JOIN "
               "t_jpevent_info i ON i.no = s.event_no UNION SELECT s.image_resource, i.title FROM "
               "t_jpevent_group_story s LEFT JOIN t_jpevent_group_info i ON i.no = s.event_no",
               560, 300);
}

}  // namespace assets
