// Labels of the game's own screens, styled by a text-style number or by the fixed older styles.
#pragma once

#include <string>

#include "engine/Types.h"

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
};
