// The event bars' icons under code_fix/ui/ (the shop offers by type, the bonus events 91 to 109),
// and the Japan events' new and running main icons at the paths their info rows name. Each icon is a rounded
// box of its own colour with a mark of what it opens and its word beneath (the shop's kind, "보너스", the
// event's title), in the packaged font; new icons also carry a star.
#include <cmath>
#include <string>

#include "Assets.h"
#include "Captions.h"
#include "Marks.h"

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

// An icon: the box, the mark (a kind of Marks.h, or "star") over its upper part when given, the word
// beneath it, or over the whole box without a mark.
bool writeIcon(const Output& out, const Captions& captions, const std::string& path, int w, int h,
               const std::string& mark, const std::string& word, bool isNew) {
    const Rgb c = colourFor(path);
    return writePicture(out.path(path), w, h, [&](cairo_t* cr, double pw, double ph) {
        roundedBox(cr, pw, ph, c);
        // The mark stands clear of the box's top rows, which show its own colour; a new icon's word
        // stays below the star in its corner.
        const double wordTop = !mark.empty() ? ph * 0.6 : isNew ? ph * 0.34 : ph * 0.1;
        if (mark == "star") {
            drawStar(cr, pw / 2, ph * 0.39, ph * 0.21, {1.0, 0.85, 0.1});
        } else if (!mark.empty()) {
            cairo_save(cr);
            cairo_translate(cr, pw / 2 - ph * 0.22, ph * 0.16);
            drawMark(cr, mark, ph * 0.44, ph * 0.44);
            cairo_restore(cr);
        }
        captions.drawText(cr, word, pw * 0.06, wordTop, pw * 0.88, ph * 0.9 - wordTop, 26);
        if (isNew) drawStar(cr, pw - 18, 18, 14, {1.0, 0.85, 0.1});
    });
}

}  // namespace

bool makeHudEventPictures(const Output& out) {
    Captions captions;
    if (!captions.load(out, true)) return false;
    const std::string ui = kUi;
    const struct {
        const char* kind;
        const char* mark;
        const char* word;
    } kShopEvents[] = {{"cash", "ruby", "캐시"},
                       {"happy", "star", "VIP"},
                       {"package", "star", "패키지"},
                       {"jpgacha", "star", "뽑기"},
                       {"package_jpinapp", "star", "패키지"},
                       {"levelup", "level", "레벨업"},
                       {"package_n_levelup", "level", "패키지"},
                       {"event", "star", "이벤트"}};
    for (const auto& e : kShopEvents) {
        if (!writeIcon(out, captions, ui + "shopevent_icon/icon_shopevent_" + e.kind + ".png", 100, 100,
                       e.mark, e.word, false))
            return false;
    }
    for (int type = 91; type <= 109; ++type) {
        if (!writeIcon(out, captions, ui + "bonusevent_icon/icon_bonusevent_" + std::to_string(type) + ".png",
                       100, 100, "gold", "보너스", false))
            return false;
    }

    Rows rows;
    if (!queryRows(out,
                   "SELECT new_main_icon_path, run_main_icon_path, title FROM t_jpevent_info UNION ALL "
                   "SELECT new_main_icon_path, run_main_icon_path, title FROM t_jpevent_group_info",
                   rows))
        return false;
    for (const auto& r : rows) {
        if (!r[0].empty() && !writeIcon(out, captions, "download/files/gm/" + r[0], 150, 100, "", r[2], true))
            return false;
        if (!r[1].empty() &&
            !writeIcon(out, captions, "download/files/gm/" + r[1], 150, 100, "", r[2], false))
            return false;
    }
    return true;
}

}  // namespace assets
