// The account tab's Google Play games icon under code_fix/ui/sns_icon/: a disc of its own colour with
// a white mark, so pixel probes find it.
#include <cmath>
#include <string>

#include "Assets.h"

namespace assets {

bool makeOptionPictures(const Output& out) {
    const char* const name = "icon_sns_googleplus.png";
    const Rgb c = colourFor(name);
    return writePicture(out.path(std::string("download/files/gm/code_fix/ui/sns_icon/") + name), 88, 88,
                        [c](cairo_t* cr, double w, double h) {
                            cairo_arc(cr, w / 2, h / 2, w / 2 - 2, 0, 2 * M_PI);
                            fillOutlined(cr, c, 3);
                            cairo_rectangle(cr, w * 0.3, h * 0.42, w * 0.4, h * 0.16);
                            cairo_set_source_rgb(cr, 1, 1, 1);
                            cairo_fill(cr);
                        });
}

}  // namespace assets
