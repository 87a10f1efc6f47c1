// The players' character pictures under user_picture/, one per row of t_user_character_picture: a
// shop worker from the chest up on a round-cornered ground of its own colour, each in other clothes
// and hair, shown in a player's picture frame while pictures are switched off.
#include <string>

#include "Assets.h"

namespace assets {

bool makeUserPictures(const Output& out) {
    Rows rows;
    if (!queryRows(out, "SELECT no, image_resource FROM t_user_character_picture ORDER BY no", rows))
        return false;
    for (const auto& r : rows) {
        const std::string& file = r[1];
        const Rgb ground = mix(colourFor(file), {1, 1, 1}, 0.55);
        const FigureLook look{colourFor(file + "body"),
                              {0.25, 0.25, 0.35},
                              {0.98, 0.82, 0.68},
                              shade(colourFor(file + "hair"), 0.45)};
        if (!writePicture(
                out.path("download/files/gm/" + file), 120, 120,
                [&](cairo_t* cr, double w, double h) { drawPortrait(cr, w, h, 14, ground, look, 0); }))
            return false;
    }
    return !rows.empty();
}

}  // namespace assets
