// The dinner's pictures: each guest's base, success and fail looks at the paths of the guest rows
// (one colour per guest, three clearly different faces: calm, laughing, crying), and the wish
// armature "jpevent_anim/Wish.ExportJson" (a bubble that bobs in a looping first movement).
#include <cmath>
#include <string>

#include "Assets.h"

namespace assets {
namespace {

// Goes before every path written here. Adding it to a std::string works as it stands, but before a
// literal it must first be made a std::string, as in makeWish.
const char* const kGm = "download/files/gm/";

enum class Face { Calm, Laughing, Crying };

bool writeGuest(const Output& out, const std::string& path, Rgb skin, Face face) {
    return writePicture(out.path(kGm + path), 100, 100, [skin, face](cairo_t* cr, double w, double h) {
        // At 100 x 100 the centre is (50, 50) and r is 46; the eyes, mouth and tears are all
        // placed as fractions of r.
        const double cx = w / 2, cy = h / 2, r = w / 2 - 4;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        fillOutlined(cr, face == Face::Crying ? shade(skin, 0.6) : skin, 4);
        // Set after the head is outlined, so that the eyes and the calm or crying mouth are dark
        // and 4 wide.
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_set_line_width(cr, 4);
        // Eyes: dots, closed arcs when laughing.
        for (double ex : {cx - r * 0.38, cx + r * 0.38}) {
            cairo_new_path(cr);
            if (face == Face::Laughing) {
                // Cairo's y axis points down, so the angles from pi to 2 pi trace the upper half
                // of the circle: an arched, closed eye.
                cairo_arc(cr, ex, cy - r * 0.15, r * 0.14, M_PI, 2 * M_PI);
                cairo_stroke(cr);
            } else {
                cairo_arc(cr, ex, cy - r * 0.22, r * 0.09, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        }
        cairo_new_path(cr);
        if (face == Face::Calm) {
            cairo_move_to(cr, cx - r * 0.35, cy + r * 0.4);
            cairo_line_to(cr, cx + r * 0.35, cy + r * 0.4);
            cairo_stroke(cr);
        } else if (face == Face::Laughing) {
            // An open mouth, red inside.
            cairo_arc(cr, cx, cy + r * 0.2, r * 0.45, 0, M_PI);
            // The arc is the lower half circle; closing it draws the flat upper lip.
            cairo_close_path(cr);
            fillOutlined(cr, {0.85, 0.15, 0.2}, 5);
        } else {
            // The top of a circle centred low on the face, which gives a mouth with its corners
            // down: with r = 46 its middle is at y = 66 and its ends near 74.
            cairo_arc(cr, cx, cy + r * 0.75, r * 0.4, 1.2 * M_PI, 1.8 * M_PI);
            cairo_stroke(cr);
            // Tears.
            cairo_set_source_rgb(cr, 0.3, 0.6, 1.0);
            for (double ex : {cx - r * 0.38, cx + r * 0.38}) {
                cairo_new_path(cr);
                cairo_arc(cr, ex, cy + r * 0.05, r * 0.1, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        }
    });
}

bool makeGuests(const Output& out) {
    Rows rows;
    // A failed query or write stops the run with false; pictures written before it stay.
    if (!queryRows(out,
                   "SELECT base_icon_path, succ_icon_path, fail_icon_path, name FROM t_jpevent_dinner_guest",
                   rows))
        return false;
    for (const auto& r : rows) {
        // The colour comes from the name, not the path, so a guest's three pictures share it.
        const Rgb skin = colourFor(r[3]);
        const Face faces[] = {Face::Calm, Face::Laughing, Face::Crying};
        // Column i goes with faces[i], so the order of the SELECT and of the array must match. An
        // empty path is skipped and is no failure.
        for (int i = 0; i < 3; ++i)
            if (!r[i].empty() && !writeGuest(out, r[i], skin, faces[i])) return false;
    }
    return true;
}

bool makeWish(const Output& out) {
    Sheet sheet;
    sheet.add("jpevent_wish_bubble.png", 64, 64, [](cairo_t* cr, double w, double h) {
        cairo_new_path(cr);
        cairo_arc(cr, w / 2, h / 2, w / 2 - 4, 0, 2 * M_PI);
        fillOutlined(cr, {1.0, 0.55, 0.75}, 4);
        drawStar(cr, w / 2, h / 2, w / 4, {1.0, 0.95, 0.4});
    });
    // The bone name "bubble" and the picture name must match the track below and the sheet's entry
    // above.
    ArmatureFile arm{"Wish", {{"bubble", "", 0, 0, 0, {"jpevent_wish_bubble.png"}}}, {}};
    ArmMovement bob{"wish", 30, true, {}};
    // The keys at 0 and 30 are equal, so the loop closes without a jump; the one at 15 is the
    // height of the bob, 10 off and 1.15 times the size.
    bob.tracks.push_back({"bubble", {{0, 0, 0, 1, 1, 0}, {15, 0, 10, 1.15, 1.15, 0}, {30, 0, 0, 1, 1, 0}}});
    arm.movements.push_back(bob);
    return writeArmature(out, std::string(kGm) + "code_fix/jpevent/jpevent_anim", arm, sheet);
}

}  // namespace

bool makeJpEventDinnerArt(const Output& out) {
    // The wish is made only once all guests succeed.
    return makeGuests(out) && makeWish(out);
}

}  // namespace assets
