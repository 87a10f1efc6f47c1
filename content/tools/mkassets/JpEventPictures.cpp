// The event windows' pictures at the paths the event rows name: start and end banners (the end one
// darker and crossed), story icons, the notices' icons and the group's mode cards, each in its own colour.
#include <cstdlib>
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

// The end-of-dinner, no-franchise and mode-chosen icons, and the group's mode cards: one colour per
// mode, carrying the mode's number.
bool makeGroupAndNoticePictures(const Output& out) {
    Rows icons;
    if (!queryRows(out,
                   "SELECT icon_path FROM t_jpevent_end_dinner UNION ALL SELECT icon_path FROM "
                   "t_jpevent_fran_nofran UNION ALL SELECT icon_path FROM t_jpevent_group_mode_selected",
                   icons))
        return false;
    for (const auto& r : icons) {
        if (!r[0].empty() && !writeRound(out, r[0], 240)) return false;
    }
    Rows modes;
    if (!queryRows(out, "SELECT mode, fullicon_path FROM t_jpevent_group_mode", modes)) return false;
    static const Rgb kModeColours[] = {
        {0.90, 0.35, 0.30}, {0.30, 0.50, 0.90}, {0.35, 0.75, 0.40}, {0.85, 0.70, 0.25}, {0.65, 0.40, 0.80}};
    for (const auto& r : modes) {
        if (r[1].empty()) continue;
        const int mode = std::atoi(r[0].c_str());
        const Rgb c = kModeColours[static_cast<unsigned>(mode) % 5];
        if (!writePicture(out.path(kGm + r[1]), 321, 369, [c, mode](cairo_t* cr, double w, double h) {
                drawFramed(cr, 2, 2, w - 4, h - 4, c, 8);
                drawNumberCentred(cr, mode, w, h, h * 0.3, {1, 1, 1});
            }))
            return false;
    }
    return true;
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
    return makeGroupAndNoticePictures(out);
}

}  // namespace assets
