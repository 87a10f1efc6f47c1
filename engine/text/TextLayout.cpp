#include "engine/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "engine/text/FontManager.h"
#include "engine/text/Utf8.h"

namespace engine {

TextLayout::TextLayout(const TextParams& params) {
    _layout = pango_layout_new(FontManager::getInstance()->context());
    PangoFontDescription* desc = pango_font_description_from_string(params.face.c_str());
    pango_font_description_set_absolute_size(desc, std::max(1.0, double(params.fontSize)) * PANGO_SCALE);
    pango_layout_set_font_description(_layout, desc);
    pango_font_description_free(desc);

    // Pango takes only well-formed text: it warns of the rest and leaves its bad bytes blank.
    const std::string text = StringUtils::validUTF8(params.text);
    PangoAttrList* attrs = pango_attr_list_new();
    if (params.kerning != 0) {
        pango_attr_list_insert(attrs,
                               pango_attr_letter_spacing_new(int(std::lround(params.kerning * PANGO_SCALE))));
        // A word space keeps its own width: tight letter spacing would run the words together.
        if (params.kerning < 0) {
            for (size_t i = 0; i < text.size(); ++i) {
                if (text[i] != ' ') continue;
                PangoAttribute* space = pango_attr_letter_spacing_new(0);
                space->start_index = static_cast<guint>(i);
                space->end_index = static_cast<guint>(i + 1);
                pango_attr_list_insert(attrs, space);
            }
        }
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
