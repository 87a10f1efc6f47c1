#include "engine/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <vector>

#include "engine/text/FontManager.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

const char kWordJoiner[] = "\xe2\x81\xa0";  // U+2060, invisible and unbreakable on both sides
const size_t kWordJoinerBytes = sizeof(kWordJoiner) - 1;

// Korean puts spaces between its words and breaks a line there, while the general line-breaking
// rules allow a break between any two Hangul syllables. A word joiner goes in at every break
// opportunity inside a word (a run without white space) that holds Hangul, so such a word moves
// whole to the next line; pango still breaks it between characters when it alone is wider than
// the line. Other scripts keep their own breaks. The joiners' byte offsets go to `joiners`.
std::string keepHangulWordsWhole(const std::string& text, std::vector<size_t>& joiners) {
    auto isHangul = [&](size_t at) {
        return g_unichar_get_script(g_utf8_get_char(text.c_str() + at)) == G_UNICODE_SCRIPT_HANGUL;
    };
    std::vector<size_t> starts;  // byte offset of each character, then the end
    bool hangul = false;
    const char* const stop = text.c_str() + text.size();
    for (const char* p = text.c_str(); p < stop; p = g_utf8_next_char(p)) {
        starts.push_back(size_t(p - text.c_str()));
        hangul = hangul || isHangul(starts.back());
    }
    if (!hangul) return text;
    const int count = int(starts.size());
    starts.push_back(text.size());
    std::vector<PangoLogAttr> attrs(starts.size());
    pango_get_log_attrs(text.c_str(), int(text.size()), -1,
                        pango_context_get_language(FontManager::getInstance()->context()), attrs.data(),
                        int(attrs.size()));

    std::vector<int> before;  // characters a joiner goes before
    for (int word = 0, end = 0; word < count; word = end) {
        if (attrs[word].is_white) {
            end = word + 1;
            continue;
        }
        bool korean = false;
        for (end = word; end < count && !attrs[end].is_white; ++end) korean = korean || isHangul(starts[end]);
        if (!korean) continue;
        for (int i = word + 1; i < end; ++i)
            if (attrs[i].is_line_break) before.push_back(i);
    }
    if (before.empty()) return text;
    std::string out;
    out.reserve(text.size() + kWordJoinerBytes * before.size());
    size_t from = 0;
    for (int i : before) {
        out.append(text, from, starts[i] - from);
        joiners.push_back(out.size());
        out.append(kWordJoiner, kWordJoinerBytes);
        from = starts[i];
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace

TextLayout::TextLayout(const TextParams& params) {
    _layout = pango_layout_new(FontManager::getInstance()->context());
    PangoFontDescription* desc = pango_font_description_from_string(params.face.c_str());
    pango_font_description_set_absolute_size(desc, std::max(1.0, double(params.fontSize)) * PANGO_SCALE);
    pango_layout_set_font_description(_layout, desc);
    pango_font_description_free(desc);

    // Pango takes only well-formed text: it warns of the rest and leaves its bad bytes blank.
    std::string text = StringUtils::validUTF8(params.text);
    if (params.wrapWidth > 0 && !params.breakWithoutSpace) text = keepHangulWordsWhole(text, _joiners);
    PangoAttrList* attrs = pango_attr_list_new();
    auto unspaced = [attrs](size_t at, size_t length) {
        PangoAttribute* none = pango_attr_letter_spacing_new(0);
        none->start_index = static_cast<guint>(at);
        none->end_index = static_cast<guint>(at + length);
        pango_attr_list_insert(attrs, none);
    };
    if (params.kerning != 0) {
        pango_attr_list_insert(attrs,
                               pango_attr_letter_spacing_new(int(std::lround(params.kerning * PANGO_SCALE))));
        // A word space keeps its own width: tight letter spacing would run the words together.
        if (params.kerning < 0)
            for (size_t i = 0; i < text.size(); ++i)
                if (text[i] == ' ') unspaced(i, 1);
        // A joiner is no letter: spacing it would widen the word it holds together.
        for (size_t at : _joiners) unspaced(at, kWordJoinerBytes);
    }
    if (params.lineHeight > 0)
        pango_attr_list_insert(
            attrs, pango_attr_line_height_new_absolute(int(std::lround(params.lineHeight * PANGO_SCALE))));
    pango_layout_set_attributes(_layout, attrs);
    pango_attr_list_unref(attrs);

    switch (params.hAlign) {
        case TextHAlignment::CENTER:
            pango_layout_set_alignment(_layout, PANGO_ALIGN_CENTER);
            break;
        case TextHAlignment::RIGHT:
            pango_layout_set_alignment(_layout, PANGO_ALIGN_RIGHT);
            break;
        default:
            pango_layout_set_alignment(_layout, PANGO_ALIGN_LEFT);
    }
    if (params.wrapWidth > 0) {
        pango_layout_set_width(_layout, int(std::lround(params.wrapWidth * PANGO_SCALE)));
        pango_layout_set_wrap(_layout, params.breakWithoutSpace ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(_layout, text.c_str(), int(text.size()));

    PangoRectangle ink, logical;
    pango_layout_get_extents(_layout, &ink, &logical);
    _ink = Rect(float(ink.x) / PANGO_SCALE, float(ink.y) / PANGO_SCALE, float(ink.width) / PANGO_SCALE,
                float(ink.height) / PANGO_SCALE);
    _size = Size(float(logical.width) / PANGO_SCALE, float(logical.height) / PANGO_SCALE);
    _offsetX = float(logical.x) / PANGO_SCALE;
    _lines = params.text.empty() ? 0 : pango_layout_get_line_count(_layout);
}

std::vector<std::string> TextLayout::getLineTexts() const {
    std::vector<std::string> lines;
    if (_lines == 0) return lines;
    const char* text = pango_layout_get_text(_layout);
    auto joiner = _joiners.begin();
    for (GSList* l = pango_layout_get_lines_readonly(_layout); l; l = l->next) {
        const auto* line = static_cast<const PangoLayoutLine*>(l->data);
        std::string shown;
        for (size_t at = size_t(line->start_index), end = at + size_t(line->length); at < end;) {
            while (joiner != _joiners.end() && *joiner < at) ++joiner;
            if (joiner != _joiners.end() && *joiner == at) {
                at += kWordJoinerBytes;
                continue;
            }
            shown += text[at++];
        }
        lines.push_back(shown);
    }
    return lines;
}

TextLayout::~TextLayout() {
    if (_layout) g_object_unref(_layout);
}

void TextLayout::fill(cairo_t* cr, double x, double y, const Color4F& c) const {
    cairo_save(cr);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, _layout);
    cairo_restore(cr);
}

void TextLayout::path(cairo_t* cr, double x, double y) const {
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, _layout);
}

}  // namespace engine
