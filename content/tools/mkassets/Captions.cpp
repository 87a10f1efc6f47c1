/*
 * Turns the captions table into lettering on frames and then checks the two against each other.
 * load must succeed before anything is drawn, since it fills the two caption maps and creates the
 * Pango context and family name that the drawing methods share. The caller looks a frame up with
 * find, passes the result to draw and records the frame with noteDrawn. Once all drawing is over,
 * check compares the recorded names with the table. Names are held without ".png" throughout, so
 * the maps and the drawn set can be compared directly.
 */
#include "Captions.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "Marks.h"

namespace assets {
namespace {

// The face the captions are drawn in, and the dictionary the "@key" cells name, in the packaged tree.
const char* const kFontFile = "fonts/GodoB.ttf";
const char* const kDictionaryFile = "download/files/gm/code_fix/text/text.plist";

// Fills entries from the key and value pairs directly under the plist's dict; nested dicts are not
// entered. A key that occurs twice keeps its last value.
bool readDictionary(const std::string& path, std::map<std::string, std::string>& entries) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        std::fprintf(stderr, "mkassets: cannot read the text dictionary %s\n", path.c_str());
        return false;
    }
    const tinyxml2::XMLElement* plist = doc.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = plist ? plist->FirstChildElement("dict") : nullptr;
    if (!dict) {
        std::fprintf(stderr, "mkassets: %s holds no dict\n", path.c_str());
        return false;
    }
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key;
         key = key->NextSiblingElement("key")) {
        // Takes whatever element follows the key, so a key whose value is not a string is passed
        // over instead of being paired with a later string. GetText is null for an empty element,
        // hence the fallbacks to "".
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (value && std::string(value->Name()) == "string")
            entries[key->GetText() ? key->GetText() : ""] = value->GetText() ? value->GetText() : "";
    }
    return true;
}

// Keeps empty parts between separators but yields none after a trailing one: "a\t\tb" gives three
// parts, "a\t" gives one, and an empty string gives none.
std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, by)) parts.push_back(part);
    return parts;
}

// One line: "frame<TAB>caption[<TAB>options]"; the caption "@key" is the dictionary's text, "-" none;
// options "icon=GLYPH", "mark=KIND" and "box=x0,y0,x1,y1", space-separated.
bool parseLine(const std::string& line, const std::map<std::string, std::string>& dictionary,
               std::string& frame, Caption& caption, std::string& error) {
    const std::vector<std::string> cells = split(line, '\t');
    if (cells.size() < 2 || cells.size() > 3 || cells[0].empty() || cells[1].empty()) {
        error = "not frame<TAB>caption[<TAB>options]";
        return false;
    }
    // The name is stored as written while find strips ".png" before looking up, so the table has
    // to name frames without the extension.
    frame = cells[0];
    // A "-" leaves the text empty but still makes an entry, so find returns a caption and check
    // accepts the frame as dealt with.
    if (cells[1][0] == '@') {
        auto it = dictionary.find(cells[1].substr(1));
        if (it == dictionary.end()) {
            error = "no text " + cells[1].substr(1) + " in the dictionary";
            return false;
        }
        caption.text = it->second;
    } else if (cells[1] != "-") {
        caption.text = cells[1];
    }
    if (cells.size() < 3) return true;
    for (const std::string& option : split(cells[2], ' ')) {
        // Two spaces in a row produce an empty option.
        if (option.empty()) continue;
        if (option.compare(0, 5, "icon=") == 0) {
            caption.icon = option.substr(5);
        } else if (option.compare(0, 5, "mark=") == 0) {
            caption.mark = option.substr(5);
            if (!hasMark(caption.mark)) {
                error = "no mark " + caption.mark;
                return false;
            }
        } else if (option.compare(0, 4, "box=") == 0) {
            double b[4];
            char end = 0;
            // The trailing %c catches leftovers: "0,0.5,1,1" converts four values and passes,
            // while "0,0.5,1,1x" converts five and is refused. The comparisons keep the box inside
            // the frame with a positive width and height.
            if (std::sscanf(option.c_str() + 4, "%lf,%lf,%lf,%lf%c", &b[0], &b[1], &b[2], &b[3], &end) != 4 ||
                b[0] < 0 || b[1] < 0 || b[2] > 1 || b[3] > 1 || b[0] >= b[2] || b[1] >= b[3]) {
                error = "bad box " + option;
                return false;
            }
            caption.x0 = b[0], caption.y0 = b[1], caption.x1 = b[2], caption.y1 = b[3];
        } else {
            error = "unknown option " + option;
            return false;
        }
    }
    // A mark may stand without text, but draw paints nothing for an icon that has none, so such a
    // line is refused here. This also covers an "@key" whose dictionary text is empty.
    if (caption.text.empty() && !caption.icon.empty()) {
        error = "an icon without its name";
        return false;
    }
    return true;
}

// The sub-tabs that the data tables name: a frame prefix and the query of its numbers and names. The
// first table that has a number names its frame.
const struct {
    // The order of the rows matters, because load inserts with emplace, which leaves an existing
    // entry alone. If both area tables have a number 3, "areashop_subtap_3" gets its name from
    // t_shop_area_category.
    const char* prefix;
    const char* sql;
} kDataTabs[] = {
    {"areashop_subtap_", "SELECT no, name FROM t_shop_area_category"},
    {"areashop_subtap_", "SELECT no, name FROM t_inven_category"},
    {"employeeshop_subtap_", "SELECT no, name FROM t_shop_costume_category"},
    {"employeeshop_subtap_", "SELECT no, name FROM t_shop_area_category"},
};

// The frame's name without ".png".
std::string baseName(const std::string& frame) {
    // The strict size test leaves a bare ".png" as it is, so the result is not empty for a
    // non-empty name.
    return frame.size() > 4 && frame.compare(frame.size() - 4, 4, ".png") == 0
               ? frame.substr(0, frame.size() - 4)
               : frame;
}

}  // namespace

bool Captions::needsCaption(const std::string& base) {
    // Without a folder rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    const std::string file = base.substr(base.rfind('/') + 1);
    for (const char* mark : {"btn", "button", "_tap_", "_tab_", "_subtap_", "_subtab_"})
        if (file.find(mark) != std::string::npos) return true;
    // A name that starts with "tap_" lacks the leading underscore the list above looks for.
    return file.compare(0, 4, "tap_") == 0;
}

bool Captions::isPicture(const std::string& base) {
    return base.find('/') != std::string::npos;
}

Captions::~Captions() {
    // Both pointers stay null when load fails before it reaches the font map.
    if (_context) g_object_unref(_context);
    if (_fontMap) g_object_unref(_fontMap);
}

bool Captions::load(const Output& out, bool pictures) {
    _pictures = pictures;
    std::map<std::string, std::string> dictionary;
    if (!readDictionary(out.path(kDictionaryFile), dictionary)) return false;
    std::ifstream table(out.captions);
    if (!table) {
        std::fprintf(stderr, "mkassets: cannot read the captions table %s\n", out.captions.c_str());
        return false;
    }
    std::string line;
    int number = 0;
    // Bad lines clear this flag without ending the loop, so one run reports all of them.
    bool ok = true;
    while (std::getline(table, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::string frame, error;
        Caption caption;
        if (!parseLine(line, dictionary, frame, caption, error)) {
            std::fprintf(stderr, "%s:%d: %s\n", out.captions.c_str(), number, error.c_str());
            ok = false;
        } else if (!_byFrame.emplace(frame, caption).second) {
            std::fprintf(stderr, "%s:%d: %s named twice\n", out.captions.c_str(), number, frame.c_str());
            ok = false;
        }
    }
    if (!ok) return false;
    for (const auto& tabs : kDataTabs) {
        // Pictures take no names from the data tables, so the query is not run for them.
        if (pictures) break;
        Rows rows;
        if (!queryRows(out, tabs.sql, rows)) return false;
        for (const auto& row : rows) {
            if (row.size() < 2 || row[1].empty()) continue;
            Caption caption;
            caption.text = row[1];
            _fromData.emplace(tabs.prefix + row[0], caption);
        }
    }

    // Only the packaged face: a font map of its own, without the system's fonts.
    const std::string font = out.path(kFontFile);
    // A newly created configuration lists no fonts, so the file added below is all that Pango can
    // choose from.
    FcConfig* config = FcConfigCreate();
    int count = 0;
    // Reads the face's own description from the file, which supplies the family name without its
    // being written here.
    FcPattern* face = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(font.c_str()), 0, nullptr, &count);
    if (!face || !FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(font.c_str()))) {
        std::fprintf(stderr, "mkassets: cannot load the caption font %s\n", font.c_str());
        if (face) FcPatternDestroy(face);
        FcConfigDestroy(config);
        return false;
    }
    // FALSE leaves the size out of the description; layoutOf sets one for each attempt.
    PangoFontDescription* description = pango_fc_font_description_from_pattern(face, FALSE);
    char* family = pango_font_description_to_string(description);
    _family = family;
    g_free(family);
    pango_font_description_free(description);
    FcPatternDestroy(face);
    // The FreeType kind is requested explicitly because the fontconfig call below needs a font map
    // built on fontconfig, which the platform's default may not be.
    _fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(_fontMap), config);
    // The font map holds its own reference to the configuration, so ours can go.
    FcConfigDestroy(config);
    _context = pango_font_map_create_context(_fontMap);
    pango_cairo_context_set_resolution(_context, 72.0);
    return true;
}

const Caption* Captions::find(const std::string& frame) const {
    const std::string base = baseName(frame);
    const auto endsWith = [&base](const char* tail) {
        const size_t n = std::strlen(tail);
        // The name must be longer than the tail, so "_p" alone does not become an empty base name.
        return base.size() > n && base.compare(base.size() - n, n, tail) == 0;
    };
    // The frame a pressed or disabled form takes its line from, if any: "x_p" and "x_d" from "x",
    // a framework picture's "x_touch" from "x_normal".
    std::string of;
    if (endsWith("_p") || endsWith("_d"))
        of = base.substr(0, base.size() - 2);
    else if (endsWith("_touch"))
        of = base.substr(0, base.size() - 6) + "_normal";
    // The table first, then the data tables' names; the form's own line, then its base frame's.
    for (const auto* byFrame : {&_byFrame, &_fromData}) {
        auto it = byFrame->find(base);
        // Both names are tried in one map before the next is consulted. For "areashop_subtap_3_p",
        // a table line for "areashop_subtap_3" therefore wins over the data tables' name. The
        // pointer returned refers to the map's own entry and is not the caller's to free.
        if (it == byFrame->end() && !of.empty()) it = byFrame->find(of);
        if (it != byFrame->end()) return &it->second;
    }
    return nullptr;
}

void Captions::noteDrawn(const std::string& frame) {
    _drawn.insert(baseName(frame));
}

bool Captions::check() const {
    bool ok = true;
    for (const std::string& base : _drawn) {
        // Uses find, so a pressed form passes when its base frame has a caption.
        if (!needsCaption(base) || find(base + ".png")) continue;
        std::fprintf(stderr, "mkassets: the button or tab frame %s has no caption\n", base.c_str());
        ok = false;
    }
    for (const auto& entry : _byFrame) {
        // Lines of the other kind belong to a run with the other `pictures` setting and are
        // skipped. A line for "x" is reported if just "x_p" was drawn, since this compares exact
        // names.
        if (_drawn.count(entry.first) || isPicture(entry.first) != _pictures) continue;
        std::fprintf(stderr, "mkassets: the captions table names %s, which is not drawn\n",
                     entry.first.c_str());
        ok = false;
    }
    return ok;
}

namespace {

// A layout of `text` at `size` points, its lines centred.
PangoLayout* layoutOf(PangoContext* context, const std::string& family, const std::string& text,
                      double size) {
    // The caller owns the layout returned and must unref it.
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string(family.c_str());
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

// The text on one line and, when it has a space, on two, broken at the space nearest its middle.
std::vector<std::string> lineChoices(const std::string& text) {
    // Distances are doubled to avoid halving the length, and computed as doubles so they can go
    // below zero. "Sell all now" has 12 bytes and spaces at 4 and 8, both 4 away; the strict
    // comparison keeps the first, giving "Sell" over "all now".
    std::vector<std::string> choices{text};
    size_t best = std::string::npos;
    for (size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1))
        if (best == std::string::npos || std::abs(2.0 * i - text.size()) < std::abs(2.0 * best - text.size()))
            best = i;
    if (best != std::string::npos) {
        choices.push_back(text);
        choices.back()[best] = '\n';
    }
    return choices;
}

// The text as large as fits the box (at most `largest` points, on up to two lines), white with a
// dark outline, centred in it.
void drawFitted(cairo_t* cr, PangoContext* context, const std::string& family, const std::string& text,
                double x, double y, double w, double h, double largest) {
    // Words stay whole: the lines break at a space only (pango's wrap would split a Hangul word).
    const std::vector<std::string> choices = lineChoices(text);
    PangoLayout* layout = nullptr;
    PangoRectangle logical;
    // Starts one above the limit because the loop subtracts before its first attempt.
    double size = largest + 1;
    bool fits = false;
    while (!fits) {
        size -= 1;
        for (const std::string& choice : choices) {
            // Frees the attempt that did not fit; the one that ends the loop is kept for drawing
            // and released at the end.
            if (layout) g_object_unref(layout);
            layout = layoutOf(context, family, choice, size);
            pango_layout_get_pixel_extents(layout, nullptr, &logical);
            // At 8 or below the first choice, the single line, is accepted even if it overflows,
            // which guarantees the loop ends. Above that, two lines at a given size are preferred
            // to one line at a smaller size.
            fits = size <= 8 || (logical.width <= w && logical.height <= h);
            if (fits) break;
        }
    }
    // The logical rectangle may be offset from the layout's origin, so its x and y are taken off.
    const double left = x + (w - logical.width) / 2 - logical.x,
                 top = y + (h - logical.height) / 2 - logical.y;
    cairo_save(cr);
    cairo_move_to(cr, left, top);
    pango_cairo_layout_path(cr, layout);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke is centred on the glyph edge and the white fill then covers its inner half: at
    // size 28 the line is 4 wide and 2 of it show. Filling first would let the outline eat into
    // the letters.
    cairo_set_line_width(cr, std::max(2.0, size / 7));
    cairo_set_source_rgb(cr, 0.12, 0.10, 0.10);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
    g_object_unref(layout);
}

}  // namespace

void Captions::drawText(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                        double largest) const {
    if (text.empty() || w <= 0 || h <= 0) return;
    // Matches the shared context to this cairo target's transformation and font options, which can
    // differ from one call to the next.
    pango_cairo_update_context(cr, _context);
    drawFitted(cr, _context, _family, text, x, y, w, h, largest);
}

void Captions::draw(cairo_t* cr, const Caption& caption, double w, double h) const {
    if (caption.text.empty() && caption.mark.empty()) return;
    // A margin inside the frame's border; the box the table gives within it.
    const double margin = std::min(w, h) * 0.08 + 2;
    // The margin comes from the whole frame, not the box. A 100 x 50 frame has a margin of 50 *
    // 0.08 + 2 = 6, so a full box leaves 88 x 38 starting at (6, 6), and plain text starts at
    // min(40, 22.8) = 22.8.
    const double x = caption.x0 * w + margin, y = caption.y0 * h + margin;
    const double bw = (caption.x1 - caption.x0) * w - 2 * margin,
                 bh = (caption.y1 - caption.y0) * h - 2 * margin;
    // A box no larger than its margins is left blank without a message.
    if (bw <= 0 || bh <= 0) return;
    if (caption.text.empty()) {
        // The mark alone, beside what the game writes on the frame.
        const double side = std::min(bw, bh);
        cairo_save(cr);
        cairo_translate(cr, x + (bw - side) / 2, y + (bh - side) / 2);
        drawMark(cr, caption.mark, side, side);
        cairo_restore(cr);
        return;
    }
    pango_cairo_update_context(cr, _context);
    if (caption.icon.empty() && caption.mark.empty()) {
        drawFitted(cr, _context, _family, caption.text, x, y, bw, bh, std::min(40.0, bh * 0.6));
        return;
    }
    // The icon over the upper three fifths, its name beneath.
    const double iconH = bh * 0.6;
    // A mark takes precedence: if a line gives both, the icon is not drawn. With 38 of height, the
    // mark or icon gets 22.8 and the name the remaining 15.2.
    if (!caption.mark.empty()) {
        const double side = std::min(bw, iconH);
        cairo_save(cr);
        cairo_translate(cr, x + (bw - side) / 2, y);
        drawMark(cr, caption.mark, side, side);
        cairo_restore(cr);
    } else {
        drawFitted(cr, _context, _family, caption.icon, x, y, bw, iconH, iconH);
    }
    drawFitted(cr, _context, _family, caption.text, x, y + iconH, bw, bh - iconH, std::min(32.0, bh - iconH));
}

}  // namespace assets
