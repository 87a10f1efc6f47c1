// The missions' icons under code_fix/quest/quest_icon/ and jpevent_image/: round badges that fit
// inside the progress ring. A main quest's icon is a scroll with the mark of what the quest is for
// (its first sub-quest that asks more than placing an object), its name only when it has no
// sub-quest: a name is too small to read inside the ring and stands beside it in the windows; a sub-quest's
// or a daily quest's the mark of what it asks by its file name (cooking, selling, harvesting, placing,
// keeping, popularity, helping, all of them); the story replay icon a replay arrow. The kinds' own pictures
// for a mission not started yet (and the resource check's placeholder "lmsicon_0.png") are a scroll with "!",
// the daily missions' a calendar page.
#include <cmath>
#include <map>
#include <string>

#include "Assets.h"
#include "Captions.h"
#include "Marks.h"

namespace assets {
namespace {

const std::string kGm = "download/files/gm/";

// A paper scroll across the middle of the badge.
void scroll(cairo_t* cr, double w, double h) {
    const Rgb paper{0.99, 0.95, 0.82};
    cairo_rectangle(cr, w * 0.22, h * 0.28, w * 0.56, h * 0.44);
    fillOutlined(cr, paper, 2);
    for (double x : {w * 0.22, w * 0.78}) {
        cairo_save(cr);
        cairo_translate(cr, x, h * 0.5);
        cairo_scale(cr, 0.35, 1);
        cairo_arc(cr, 0, 0, h * 0.24, 0, 2 * M_PI);
        cairo_restore(cr);
        fillOutlined(cr, shade(paper, 0.85), 2);
    }
}

// The badge: a disc of the icon's colour with a dark rim, clear outside.
void badge(cairo_t* cr, double w, double h, Rgb colour) {
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 3, 0, 2 * M_PI);
    fillOutlined(cr, colour, 4);
}

// What a sub-quest or daily quest icon shows, by the last word of its file name.
const char* markOf(const std::string& file) {
    static const std::map<std::string, const char*> kMarks = {
        {"cook", "cook"}, {"sell", "gold"},       {"harvest", "material"}, {"obj", "house"},
        {"keep", "gift"}, {"popular", "popular"}, {"help", "heart"},       {"replay", "replay"}};
    const size_t dot = file.rfind('.'), cut = file.rfind('_', dot);
    if (cut == std::string::npos) return nullptr;
    const auto it = kMarks.find(file.substr(cut + 1, dot - cut - 1));
    return it == kMarks.end() ? nullptr : it->second;
}

// The mark a main quest's scroll carries, from its sub-quests' icons in their order (space
// separated): the first that asks more than placing an object, else the placing one; null without any.
const char* goalOf(const std::string& subIcons) {
    const char* goal = nullptr;
    size_t at = 0;
    while (at < subIcons.size()) {
        size_t end = subIcons.find(' ', at);
        if (end == std::string::npos) end = subIcons.size();
        const char* mark = markOf(subIcons.substr(at, end - at));
        if (mark && std::string(mark) != "house") return mark;
        if (mark && !goal) goal = mark;
        at = end + 1;
    }
    return goal;
}

bool writeIcon(const Output& out, const Captions& captions, const std::string& file, const std::string& name,
               const std::string& subIcons) {
    const Rgb colour = colourFor(file);
    return writePicture(out.path(kGm + file), 100, 100, [&](cairo_t* cr, double w, double h) {
        badge(cr, w, h, colour);
        const char* mark = markOf(file);
        const char* goal = goalOf(subIcons);
        if (mark) {
            cairo_save(cr);
            cairo_translate(cr, w * 0.18, h * 0.18);
            drawMark(cr, mark, w * 0.64, h * 0.64);
            cairo_restore(cr);
        } else if (file.find("_all") != std::string::npos) {
            drawStar(cr, w / 2, h * 0.52, h * 0.3, {1.0, 0.85, 0.2});
        } else if (goal) {
            scroll(cr, w, h);
            cairo_save(cr);
            cairo_translate(cr, w * 0.25, h * 0.25);
            drawMark(cr, goal, w * 0.5, h * 0.5);
            cairo_restore(cr);
        } else {
            scroll(cr, w, h);
            captions.drawText(cr, name.empty() ? "!" : name, w * 0.24, h * 0.3, w * 0.52, h * 0.4, 30);
        }
    });
}

// The daily missions' own icon: a calendar page.
bool writeCalendar(const Output& out, const Captions& captions, const std::string& file) {
    return writePicture(out.path(kGm + file), 100, 100, [&](cairo_t* cr, double w, double h) {
        badge(cr, w, h, {0.2, 0.6, 0.9});
        cairo_rectangle(cr, w * 0.28, h * 0.26, w * 0.44, h * 0.48);
        fillOutlined(cr, {1, 1, 1}, 2);
        cairo_rectangle(cr, w * 0.28, h * 0.26, w * 0.44, h * 0.12);
        fillOutlined(cr, {0.9, 0.25, 0.3}, 2);
        captions.drawText(cr, "일일", w * 0.3, h * 0.4, w * 0.4, h * 0.32, 24);
    });
}

}  // namespace

bool makeQuestIconPictures(const Output& out) {
    Captions captions;
    if (!captions.load(out, true)) return false;
    // The rows' icons with the main quests' names and their sub-quests' icons in order; the sub and
    // daily icons have neither.
    Rows rows;
    if (!queryRows(
            out,
            "SELECT icon_resource, name, (SELECT group_concat(icon_resource, ' ') FROM (SELECT "
            "icon_resource FROM t_level_sub_quest s WHERE s.level_quest_no = q.no ORDER BY show_order)) "
            "FROM t_level_quest q UNION SELECT icon_replay_resource, '', '' FROM t_level_quest UNION "
            "SELECT icon_resource, '', '' FROM t_level_sub_quest UNION SELECT icon_resource, '', '' FROM "
            "t_daily_sub_quest UNION SELECT icon_path, title, (SELECT group_concat(icon_path, ' ') FROM "
            "(SELECT s.icon_path FROM t_jpevent_quest j JOIN t_jpevent_quest_sub s ON s.no = "
            "j.sub_quest_no WHERE j.main_quest_no = m.no ORDER BY j.quest_index)) FROM "
            "t_jpevent_quest_main m UNION SELECT icon_path, '', '' FROM t_jpevent_quest_sub",
            rows))
        return false;
    std::map<std::string, std::pair<std::string, std::string>> icons;
    for (const auto& r : rows)
        if (!r[0].empty() && icons[r[0]].first.empty()) icons[r[0]] = {r[1], r[2]};
    for (const auto& icon : icons)
        if (!writeIcon(out, captions, icon.first, icon.second.first, icon.second.second)) return false;
    for (const char* file :
         {"code_fix/quest/quest_icon/lmsicon_0.png", "code_fix/quest/quest_icon/emsicon_0.png",
          "code_fix/quest/quest_icon/jemsicon_0.png"})
        if (!writeIcon(out, captions, file, "", "")) return false;
    return writeCalendar(out, captions, "code_fix/quest/quest_icon/dmsicon.png") && !icons.empty();
}

}  // namespace assets
