// Small armatures: "ui_runner" (movements "idle" and "run"), two bones on one sheet, for the
// extended-armature checks.
#include <string>

#include "Assets.h"

namespace assets {

// Writes the sheet first, so a failure there returns before an armature naming it is written. The
// JSON is fixed text and must agree with the sheet by hand: display names are the frame names,
// texture names are the same without ".png" and repeat their sizes, and the plist name is the base
// passed to write.
bool makeArmatures(const Output& out) {
    const std::string dir = "download/files/gm/code_fix/ui/ui_anim";
    Sheet sheet;
    sheet.addFlat("ui_runner_body.png", 60, 90);
    sheet.addFlat("ui_runner_head.png", 40, 40);
    if (!sheet.write(out, dir, "ui_runner_sheet")) return false;
    // Both movements end on the pose they start from, at a frame index equal to "dr": "run" takes
    // the body from x -6 to 6 and back by frame 20.
    const std::string json = R"({
 "content_scale": 1.0,
 "armature_data": [
  {"name": "ui_runner", "bone_data": [
   {"name": "body", "parent": "", "x": 0, "y": 45, "z": 0,
    "display_data": [{"name": "ui_runner_body.png", "displayType": 0, "skin_data": [{"x": 0, "y": 0}]}]},
   {"name": "head", "parent": "body", "x": 0, "y": 65, "z": 1,
    "display_data": [{"name": "ui_runner_head.png", "displayType": 0, "skin_data": [{"x": 0, "y": 0}]}]}
  ]}
 ],
 "animation_data": [
  {"name": "ui_runner", "mov_data": [
   {"name": "idle", "dr": 30, "lp": true, "to": 0, "mov_bone_data": [
    {"name": "head", "frame_data": [{"fi": 0, "y": 0}, {"fi": 15, "y": 4}, {"fi": 30, "y": 0}]}]},
   {"name": "run", "dr": 20, "lp": true, "to": 0, "mov_bone_data": [
    {"name": "body", "frame_data": [{"fi": 0, "x": -6}, {"fi": 10, "x": 6}, {"fi": 20, "x": -6}]}]}
  ]}
 ],
 "texture_data": [
  {"name": "ui_runner_body", "width": 60, "height": 90, "pX": 0.5, "pY": 0.5},
  {"name": "ui_runner_head", "width": 40, "height": 40, "pX": 0.5, "pY": 0.5}
 ],
 "config_file_path": ["ui_runner_sheet.plist"]
}
)";
    return writeFile(out.path(dir + "/ui_runner.ExportJson"), json);
}

}  // namespace assets
