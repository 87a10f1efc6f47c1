// The stories' art below the packaged tree: the characters "story_anim/npc_mentor.ExportJson"
// (movements "talk", "smile", "happy", "cheer") and "story_anim/npc_chef.ExportJson" ("talk"),
// standing with their feet at the origin, and every picture and quest icon the mission and story
// rows name, each a colour of its own.
#include <string>
#include <vector>

#include "Assets.h"

namespace assets {
namespace {

const std::string kGm = "download/files/gm/";

bool makeCharacter(const Output& out, const std::string& name, const std::vector<std::string>& movements) {
    const Rgb body = colourFor(name), face = colourFor(name + "_face");
    Sheet sheet;
    sheet.add(name + "_body.png", 220, 380,
              [body](cairo_t* cr, double w, double h) { drawFramed(cr, 0, 0, w, h, body, 6); });
    sheet.add(name + "_face.png", 150, 110,
              [face](cairo_t* cr, double w, double h) { drawFramed(cr, 0, 0, w, h, face, 4); });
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

// Each distinct file the query names, as a w x h picture.
bool makePictures(const Output& out, const std::string& sql, int w, int h) {
    Rows rows;
    if (!queryRows(out, sql, rows)) return false;
    for (const auto& r : rows) {
        if (r.empty() || r[0].empty()) continue;
        const Rgb colour = colourFor(r[0]);
        if (!writePicture(out.path(kGm + r[0]), w, h, [colour](cairo_t* cr, double pw, double ph) {
                drawFramed(cr, 0, 0, pw, ph, colour, 6);
            }))
            return false;
    }
    return true;
}

}  // namespace

bool makeStoryArt(const Output& out) {
    return makeCharacter(out, "npc_mentor", {"talk", "smile", "happy", "cheer"}) &&
           makeCharacter(out, "npc_chef", {"talk"}) &&
           makePictures(out,
                        "SELECT image_resource FROM t_level_quest_story UNION SELECT image_resource FROM "
                        "t_jpevent_story UNION SELECT image_resource FROM t_jpevent_group_story",
                        560, 300) &&
           makePictures(
               out,
               "SELECT icon_resource FROM t_level_quest UNION SELECT icon_replay_resource FROM "
               "t_level_quest UNION SELECT icon_resource FROM t_level_sub_quest UNION SELECT "
               "icon_resource FROM t_daily_sub_quest UNION SELECT icon_path FROM t_jpevent_quest_main "
               "UNION SELECT icon_path FROM t_jpevent_quest_sub",
               100, 100);
}

}  // namespace assets
