// The players' character pictures under user_picture/, one per row of t_user_character_picture: a
// shop worker from the chest up on a round-cornered ground of its own colour, each in other clothes
// and hair, shown in a player's picture frame while pictures are switched off.
#include <cmath>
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
        if (!writePicture(out.path("download/files/gm/" + file), 120, 120,
                          [&](cairo_t* cr, double w, double h) {
                              roundedRectPath(cr, 2, 2, w - 4, h - 4, 14);
                              fillOutlined(cr, ground, 3);
                              // Head and body fill the picture; the legs fall below it.
                              cairo_save(cr);
                              roundedRectPath(cr, 2, 2, w - 4, h - 4, 14);
                              cairo_clip(cr);
                              const double feet = h * 1.62, u = h * 1.55 / 100;
                              drawFigure(cr, w / 2, feet, 100 * u, look, false, 0, 0);
                              cairo_arc(cr, w / 2, feet - 81 * u, 5 * u, 0.15 * M_PI, 0.85 * M_PI);
                              cairo_set_source_rgb(cr, 0.35, 0.12, 0.10);
                              cairo_set_line_width(cr, 1.2 * u);
                              cairo_stroke(cr);
                              cairo_restore(cr);
                          }))
            return false;
    }
    return !rows.empty();
}

}  // namespace assets
