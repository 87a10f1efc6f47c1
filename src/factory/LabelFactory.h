// Labels of the game's own screens, styled by a text-style number or by the fixed older styles.
#pragma once

#include <string>

#include "engine/Types.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Label;
}

class LabelFactory {
public:
    // One row of the fixed styles that older screens use, all on "fonts/GodoB.ttf".
    struct OldStyle {
        int style;
        bool outlined;
        float size;
        engine::Color3B color;
        engine::Color4B outline;
    };
    static const char* const kOldFontFile;
    // The row of an old style, or null for a number outside 100 to 113.
    static const OldStyle* findOldStyle(int style);
    // Outline width and additional kerning of an outlined label of a given size.
    static int outlineWidthFor(float size) { return static_cast<int>(size / 8); }
    static float kerningFor(float size) { return static_cast<float>(-static_cast<int>(size / 5)); }

    // A label of a text style: its font, size, text colour, outline and kerning. A style without a
    // row gives a plain label on the older screens' font, so the text still shows.
    static engine::Label* create(int style, const std::string& text, const engine::Size& dimensions,
                                 engine::TextHAlignment hAlign, engine::TextVAlignment vAlign);
    // One of the fixed styles 100 to 113; null for any other number.
    static engine::Label* createOld(int style, const std::string& text);
    // One line, left and top aligned, the whole node tinted with the colour.
    static engine::Label* createWithNormal(const std::string& text, const std::string& fontFile, float size,
                                           const engine::Color3B& color);
    // The same with an outline of size / 8 and kerning -(size / 5).
    static engine::Label* createWithOutline(const std::string& text, const std::string& fontFile, float size,
                                            const engine::Color3B& color, const engine::Color4B& outline);
};
