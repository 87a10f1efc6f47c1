// Bitmap fonts in the text ".fnt" format: glyph rectangles on page images, advances and kerning.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Texture2D;

struct BMFontGlyph {
    Rect rect;  // in the page image, y from the top
    float xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

class BMFontConfiguration {
public:
    // Parsed once per file (cached); null when the file is missing or not a text ".fnt".
    static std::shared_ptr<BMFontConfiguration> forFile(const std::string& fntFile);
    static void purgeCache();
    // Parses the text of a ".fnt"; page files are taken relative to `folder`.
    bool parse(const std::string& text, const std::string& folder);

    float lineHeight = 0;
    float base = 0;
    std::vector<std::string> pageFiles;  // as resolved paths
    std::map<char32_t, BMFontGlyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;

    const BMFontGlyph* glyph(char32_t c) const;
    float kerning(char32_t first, char32_t second) const;
    // Loaded through the texture cache once, then held as long as the configuration.
    Texture2D* pageTexture(int page) const;

private:
    mutable Map<int, Ref*> _pages;  // the page textures
};

}  // namespace engine
