// Text laid out with pango: measuring (size, rendered line count) and drawing into cairo.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "engine/Types.h"

typedef struct _PangoLayout PangoLayout;

namespace engine {

enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
enum class TextVAlignment { TOP = 0, CENTER = 1, BOTTOM = 2 };

struct TextParams {
    std::string text;
    std::string face;  // face description from FontManager
    float fontSize = 12;
    float wrapWidth = 0;  // 0: no wrapping (lines only at '\n')
    TextHAlignment hAlign = TextHAlignment::LEFT;
    bool breakWithoutSpace = false;  // wrap at any character, not only between words
    float kerning = 0;               // extra space between characters
    float lineHeight = 0;            // 0: the face's own
};

class TextLayout {
public:
    explicit TextLayout(const TextParams& params);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Logical extent of the laid-out text (widest line × all lines).
    Size getSize() const { return _size; }
    int getLineCount() const { return _lines; }
    // The text of each laid-out line, as given (a line's final spaces stay with it).
    std::vector<std::string> getLineTexts() const;
    // Left edge of the text block relative to the layout box (alignment inside a wrap width).
    float getOffsetX() const { return _offsetX; }

    // Draws with the block's top-left at (x, y) of a y-down cairo space.
    void fill(cairo_t* cr, double x, double y, const Color4F& color) const;
    // Inked extent relative to the block's top-left (y down); empty for blank text.
    Rect getInkRect() const { return _ink; }
    // Adds the glyph outlines to the current path.
    void path(cairo_t* cr, double x, double y) const;

private:
    PangoLayout* _layout = nullptr;
    Size _size;
    Rect _ink;
    int _lines = 0;
    std::vector<size_t> _joiners;  // byte offsets of the word joiners the layout's text was given
    float _offsetX = 0;
};

}  // namespace engine
