// Loading-screen pictures: the rotating backgrounds, each showing its number, and the corner marks
// and tip box of the loading screen.
#include <string>

#include "Assets.h"

namespace assets {

// Writes each picture as soon as it is drawn and stops at the first write that fails, leaving the
// ones before it in place.
bool makeLoadingPictures(const Output& out) {
    struct Picture {
        const char* kind;
        int count;
    };
    // Numbers start at 1 for each kind, so these rows give run_1 to run_3 and move_1 to move_2.
    const Picture kPictures[] = {{"run", 3}, {"move", 2}};
    for (const Picture& p : kPictures) {
        for (int n = 1; n <= p.count; ++n) {
            const std::string name = std::string("loading_bg_") + p.kind + "_" + std::to_string(n) + ".png";
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
            cairo_t* cr = cairo_create(s);
            // The colour is asked for by the whole file name, number included, and not by the
            // kind.
            drawFramed(cr, 0, 0, 1920, 1080, colourFor(name), 12);
            drawNumber(cr, n, 860, 390, 300, {1, 1, 1});
            // The context goes before the surface is written, and the surface before the result is
            // tested, so the early return leaks neither.
            cairo_destroy(cr);
            const bool ok = writePng(out.path("download/files/gm/code_fix/loading_bg/" + name), s);
            cairo_surface_destroy(s);
            if (!ok) return false;
        }
    }
    struct Mark {
        const char* name;
        int w, h;
        double border;
    };
    const Mark kMarks[] = {{"loading_leftupper_mark.png", 240, 120, 4},
                           {"loading_rightupper_mark.png", 240, 120, 4},
                           {"loading_gametip_bg9.png", 90, 90, 22}};
    for (const Mark& m : kMarks) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m.w, m.h);
        cairo_t* cr = cairo_create(s);
        // The last argument is each row's own: 22 for the tip box, 4 for the corner marks.
        drawFramed(cr, 0, 0, m.w, m.h, colourFor(m.name), m.border);
        cairo_destroy(cr);
        const bool ok =
            writePng(out.path(std::string("download/files/gm/code_fix/ui/ui_image/") + m.name), s);
        cairo_surface_destroy(s);
        if (!ok) return false;
    }
    return true;
}

}  // namespace assets
