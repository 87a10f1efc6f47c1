// The icons of the object state widgets under code_fix/ui/ui_icon/: a disc of its own colour with a
// white mark, so pixel probes tell them apart.
#include <cmath>
#include <string>

#include "Assets.h"

namespace assets {

bool makeStateIconPictures(const Output& out) {
    const char* const kIcons[] = {"icon_ui_desc.png", "icon_ui_time.png",   "icon_ui_material.png",
                                  "icon_ui_user.png", "icon_ui_purify.png", "icon_ui_popular.png"};
    for (const char* name : kIcons) {
        const Rgb c = colourFor(name);
        const bool ok = writePicture(out.path(std::string("download/files/gm/code_fix/ui/ui_icon/") + name),
                                     64, 64, [c](cairo_t* cr, double w, double h) {
                                         cairo_arc(cr, w / 2, h / 2, w / 2 - 2, 0, 2 * M_PI);
                                         fillOutlined(cr, c, 3);
                                         cairo_arc(cr, w / 2, h / 2, w / 8, 0, 2 * M_PI);
                                         cairo_set_source_rgb(cr, 1, 1, 1);
                                         cairo_fill(cr);
                                     });
        if (!ok) return false;
    }
    return true;
}

}  // namespace assets
