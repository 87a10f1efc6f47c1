// The package windows' frames: the package and level-up shop's page arrows (a white arrow on a round
// face) and the keep-time bar's clock icon; and the package shops' banners under code_fix/ui/, each a
// wide card of its own colour with a row of gift boxes, so that a person tells the two apart.
#include <cmath>
#include <string>

#include "Marks.h"
#include "SheetFrames.h"

namespace assets {
namespace {

DrawFn arrow(bool left) {
    return [left](cairo_t* cr, double w, double h) {
        cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 3, 0, 2 * M_PI);
        fillOutlined(cr, {0.95, 0.55, 0.10}, 3);
        const double tip = left ? w * 0.28 : w * 0.72, back = left ? w * 0.64 : w * 0.36;
        cairo_move_to(cr, tip, h / 2);
        cairo_line_to(cr, back, h * 0.24);
        cairo_line_to(cr, back, h * 0.76);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    };
}

DrawFn banner(Rgb colour) {
    return [colour](cairo_t* cr, double w, double h) {
        roundedRectPath(cr, 3, 3, w - 6, h - 6, h / 8);
        fillOutlined(cr, colour, 4);
        for (int i = 0; i < 5; ++i) {
            const double x = w * (0.14 + 0.18 * i), y = h * 0.3, s = h * 0.4;
            drawFramed(cr, x - s / 2, y, s, s, mix(colour, {1, 1, 1}, 0.6), 3);
            cairo_set_source_rgb(cr, 0.9, 0.2, 0.3);
            cairo_rectangle(cr, x - s * 0.06, y, s * 0.12, s);
            cairo_fill(cr);
        }
    };
}

}  // namespace

const std::vector<SheetFrame>& packageShopFrames() {
    static const std::vector<SheetFrame> kFrames = {
        {"ui_share", {"share_arrowbtn_global_l", 110, 110, true, false, arrow(true)}},
        {"ui_share", {"share_arrowbtn_global_r", 110, 110, true, false, arrow(false)}},
        {"ui_share", {"baricon_time", 40, 40, false, false, markLook("time")}},
    };
    return kFrames;
}

bool makePackageShopPictures(const Output& out) {
    const std::string dir = "download/files/gm/code_fix/ui/popupshop_image/";
    return writePicture(out.path(dir + "packageshop_banner.png"), 1200, 340, banner({0.20, 0.55, 0.85})) &&
           writePicture(out.path(dir + "packageshop_banner_jpinapp.png"), 1200, 340,
                        banner({0.80, 0.35, 0.55}));
}

}  // namespace assets
