// The event windows' pictures at the paths the event rows name: start and end banners with the
// event's title (the end one darker, crossed and marked "종료"), the events' own icons (their story
// buttons) with a replay arrow and "스토리", the notices' icons (the event's host beside the notice's words)
// and the group's mode cards with the team's name under its flag, each in its own colour, in the packaged
// font.
#include <cmath>
#include <cstdlib>
#include <string>

#include "Assets.h"
#include "Captions.h"
#include "Marks.h"

namespace assets {
namespace {

const char* const kGm = "download/files/gm/";

bool writeBanner(const Output& out, const Captions& captions, const std::string& path,
                 const std::string& title, bool ended) {
    const Rgb c = colourFor(path);
    return writePicture(out.path(kGm + path), 600, 300, [&](cairo_t* cr, double w, double h) {
        drawFramed(cr, 2, 2, w - 4, h - 4, ended ? shade(c, 0.5) : c, 8);
        drawStar(cr, w * 0.1, h * 0.2, h * 0.1, {1.0, 0.85, 0.2});
        drawStar(cr, w * 0.9, h * 0.8, h * 0.1, {1.0, 0.85, 0.2});
        captions.drawText(cr, title, w * 0.08, h * 0.2, w * 0.84, h * 0.45, 64);
        if (!ended) return;
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 10);
        cairo_move_to(cr, 20, 20);
        cairo_line_to(cr, w - 20, h - 20);
        cairo_stroke(cr);
        captions.drawText(cr, "종료", w * 0.3, h * 0.66, w * 0.4, h * 0.26, 56);
    });
}

// An event's own icon, the button that plays the event's story: a rounded card with a replay arrow
// and the word "스토리" beneath it, large enough to read at the icon's size (the banner beside it
// names the event).
bool writeEventIcon(const Output& out, const Captions& captions, const std::string& path) {
    const Rgb c = colourFor(path);
    return writePicture(out.path(kGm + path), 120, 120, [&](cairo_t* cr, double w, double h) {
        roundedRectPath(cr, 3, 3, w - 6, h - 6, w / 4);
        fillOutlined(cr, c, 4);
        cairo_save(cr);
        cairo_translate(cr, w * 0.28, h * 0.1);
        drawMark(cr, "replay", w * 0.44, h * 0.44);
        cairo_restore(cr);
        captions.drawText(cr, "스토리", w * 0.08, h * 0.56, w * 0.84, h * 0.34, 40);
    });
}

// A notice's icon: the event's host from the waist up in a rounded frame, speaking the notice, in
// clothes of the notice's own colour.
bool writeHost(const Output& out, const std::string& path) {
    const Rgb c = mix(colourFor(path), {1, 1, 1}, 0.5), clothes = colourFor(path + "host");
    return writePicture(out.path(kGm + path), 240, 240, [c, clothes](cairo_t* cr, double w, double h) {
        drawPortrait(cr, w, h, w / 4, c, {clothes, {0.3, 0.3, 0.4}, {0.98, 0.82, 0.68}, {0.3, 0.2, 0.1}}, 1);
    });
}

// The notices' icons and the group's mode cards: one colour per mode, the team's name under a flag.
bool makeGroupAndNoticePictures(const Output& out, const Captions& captions) {
    Rows icons;
    if (!queryRows(
            out,
            "SELECT icon_path FROM t_jpevent_end_dinner UNION ALL SELECT icon_path FROM "
            "t_jpevent_fran_nofran UNION ALL SELECT icon_path FROM t_jpevent_group_mode_selected UNION "
            "ALL SELECT icon_path FROM t_jpevent_end_noplay UNION ALL SELECT icon_path FROM "
            "t_jpevent_group_end_noplay",
            icons))
        return false;
    for (const auto& r : icons) {
        if (!r[0].empty() && !writeHost(out, r[0])) return false;
    }
    Rows modes;
    if (!queryRows(out, "SELECT mode, fullicon_path, name FROM t_jpevent_group_mode", modes)) return false;
    static const Rgb kModeColours[] = {
        {0.90, 0.35, 0.30}, {0.30, 0.50, 0.90}, {0.35, 0.75, 0.40}, {0.85, 0.70, 0.25}, {0.65, 0.40, 0.80}};
    for (const auto& r : modes) {
        if (r[1].empty()) continue;
        const int mode = std::atoi(r[0].c_str());
        const Rgb c = kModeColours[static_cast<unsigned>(mode) % 5];
        const std::string name = r[2];
        if (!writePicture(out.path(kGm + r[1]), 321, 369, [&](cairo_t* cr, double w, double h) {
                drawFramed(cr, 2, 2, w - 4, h - 4, c, 8);
                // The team's flag on its pole.
                cairo_rectangle(cr, w * 0.3, h * 0.12, 8, h * 0.5);
                fillOutlined(cr, {0.55, 0.4, 0.25}, 2);
                cairo_move_to(cr, w * 0.3 + 8, h * 0.12);
                cairo_line_to(cr, w * 0.75, h * 0.22);
                cairo_line_to(cr, w * 0.3 + 8, h * 0.34);
                cairo_close_path(cr);
                fillOutlined(cr, mix(c, {1, 1, 1}, 0.6), 3);
                captions.drawText(cr, name, w * 0.08, h * 0.66, w * 0.84, h * 0.26, 56);
            }))
            return false;
    }
    return true;
}

}  // namespace

bool makeJpEventPictures(const Output& out) {
    Captions captions;
    Rows rows;
    if (!captions.load(out, true) ||
        !queryRows(
            out,
            "SELECT event_main_icon_path, start_banner_path, end_banner_path, title FROM t_jpevent_info "
            "UNION ALL SELECT event_main_icon_path, start_banner_path, end_banner_path, title FROM "
            "t_jpevent_group_info",
            rows))
        return false;
    for (const auto& r : rows) {
        if (!r[0].empty() && !writeEventIcon(out, captions, r[0])) return false;
        if (!r[1].empty() && !writeBanner(out, captions, r[1], r[3], false)) return false;
        if (!r[2].empty() && !writeBanner(out, captions, r[2], r[3], true)) return false;
    }
    return makeGroupAndNoticePictures(out, captions);
}

}  // namespace assets
