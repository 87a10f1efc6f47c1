// The popup shops' title pictures under code_fix/ui/popupshop_image/: a banner of its own colour per
// kind with the kind's number (1, 2, 3 part-timer tickets, 4 ribbons, 5 level-up, 6 event).
#include <string>

#include "Assets.h"

namespace assets {

bool makePopupShopPictures(const Output& out) {
    const char* const kKinds[] = {"1", "2", "albaticket", "ribbon", "levelup", "event"};
    int number = 0;
    for (const char* kind : kKinds) {
        ++number;
        const std::string path =
            std::string("download/files/gm/code_fix/ui/popupshop_image/popupshop_titletable_") + kind +
            ".png";
        const Rgb c = colourFor(path);
        if (!writePicture(out.path(path), 900, 150, [c, number](cairo_t* cr, double w, double h) {
                roundedRectPath(cr, 2, 2, w - 4, h - 4, h / 4);
                fillOutlined(cr, c, 4);
                drawNumberCentred(cr, number, w, h, h * 0.5, {1, 1, 1});
            }))
            return false;
    }
    return true;
}

}  // namespace assets
