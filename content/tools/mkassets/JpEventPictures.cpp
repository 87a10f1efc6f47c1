// The event windows' pictures at the paths the event rows name: start and end banners (the end one
// darker and crossed), story icons and the not-played notices' icons, each in its own colour.
#include <string>

#include "Assets.h"

namespace assets {
namespace {

const char* const kGm = "download/files/gm/";

bool writeBanner(const Output& out, const std::string& path, bool ended) {
    const Rgb c = colourFor(path);
    return writePicture(out.path(kGm + path), 600, 300, [c, ended](cairo_t* cr, double w, double h) {
        drawFramed(cr, 2, 2, w - 4, h - 4, ended ? shade(c, 0.5) : c, 8);
        if (!ended) return;
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 10);
        cairo_move_to(cr, 20, 20);
        cairo_line_to(cr, w - 20, h - 20);
        cairo_stroke(cr);
    });
}

bool writeRound(const Output& out, const std::string& path, int size) {
    const Rgb c = colourFor(path);
    return writePicture(out.path(kGm + path), size, size, [c](cairo_t* cr, double w, double h) {
        roundedRectPath(cr, 3, 3, w - 6, h - 6, w / 4);
        fillOutlined(cr, c, 4);
    });
}

}  // namespace

bool makeJpEventPictures(const Output& out) {
    Rows rows;
    if (!queryRows(out,
                   "SELECT event_main_icon_path, start_banner_path, end_banner_path FROM t_jpevent_info "
                   "UNION ALL SELECT event_main_icon_path, start_banner_path, end_banner_path FROM "
                   "t_jpevent_group_info",
                   rows))
        return false;
    for (const auto& r : rows) {
        if (!r[0].empty() && !writeRound(out, r[0], 120)) return false;
        if (!r[1].empty() && !writeBanner(out, r[1], false)) return false;
        if (!r[2].empty() && !writeBanner(out, r[2], true)) return false;
    }
    Rows icons;
    if (!queryRows(out,
                   "SELECT icon_path FROM t_jpevent_end_noplay UNION ALL SELECT icon_path FROM "
                   "t_jpevent_group_end_noplay",
                   icons))
        return false;
    for (const auto& r : icons) {
        if (!r[0].empty() && !writeRound(out, r[0], 240)) return false;
    }
    return true;
}

}  // namespace assets
