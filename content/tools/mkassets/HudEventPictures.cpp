// The event bars' icons under code_fix/ui/ (the shop offers by type, the bonus events 91 to 109),
// the Japan events' new and running main icons at the paths their info rows name, and the buddy
// list's friend-list mark. Each icon is a rounded box of its own colour; bonus icons carry their
// type as digits, new icons a star, so pixel probes and people tell them apart.
#include <cmath>
#include <string>

#include "Assets.h"

namespace assets {
namespace {

const char* const kUi = "download/files/gm/code_fix/ui/";

void roundedBox(cairo_t* cr, double w, double h, Rgb c) {
    const double r = std::min(w, h) / 5;
    cairo_new_sub_path(cr);
    cairo_arc(cr, w - r - 2, r + 2, r, -M_PI / 2, 0);
    cairo_arc(cr, w - r - 2, h - r - 2, r, 0, M_PI / 2);
    cairo_arc(cr, r + 2, h - r - 2, r, M_PI / 2, M_PI);
    cairo_arc(cr, r + 2, r + 2, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    fillOutlined(cr, c, 3);
}

bool writeIcon(const Output& out, const std::string& path, int w, int h, int number, bool star) {
    const Rgb c = colourFor(path);
    return writePicture(out.path(path), w, h, [c, number, star](cairo_t* cr, double pw, double ph) {
        roundedBox(cr, pw, ph, c);
        if (star) drawStar(cr, pw - 22, 22, 16, {1.0, 0.85, 0.1});
        if (number > 0) drawNumber(cr, number, pw * 0.2, ph * 0.3, ph * 0.4, {1, 1, 1});
    });
}

}  // namespace

bool makeHudEventPictures(const Output& out) {
    const std::string ui = kUi;
    const char* const kShopEvents[] = {
        "cash", "happy", "package", "jpgacha", "package_jpinapp", "levelup", "package_n_levelup", "event"};
    for (const char* kind : kShopEvents) {
        if (!writeIcon(out, ui + "shopevent_icon/icon_shopevent_" + kind + ".png", 100, 100, 0, false))
            return false;
    }
    for (int type = 91; type <= 109; ++type) {
        if (!writeIcon(out, ui + "bonusevent_icon/icon_bonusevent_" + std::to_string(type) + ".png", 100, 100,
                       type, false))
            return false;
    }
    if (!writeIcon(out, ui + "listback_icon/icon_listback_friendlist.png", 60, 60, 0, false)) return false;

    Rows rows;
    if (!queryRows(out,
                   "SELECT new_main_icon_path, run_main_icon_path FROM t_jpevent_info UNION ALL "
                   "SELECT new_main_icon_path, run_main_icon_path FROM t_jpevent_group_info",
                   rows))
        return false;
    for (const auto& r : rows) {
        if (!r[0].empty() && !writeIcon(out, "download/files/gm/" + r[0], 150, 100, 0, true)) return false;
        if (!r[1].empty() && !writeIcon(out, "download/files/gm/" + r[1], 150, 100, 0, false)) return false;
    }
    return true;
}

}  // namespace assets
