// Bitmap fonts: the text ".fnt" reader, then every glyph and kerning pair it read looked up.
#include "FuzzSupport.h"
#include "engine/text/BMFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::setUp();
    engine::BMFontConfiguration font;
    if (font.parse(fuzzsupport::text(data, size), "/nonexistent/")) {
        for (const auto& [code, glyph] : font.glyphs) {
            (void)glyph;
            (void)font.glyph(code);
        }
        for (const auto& [pair, amount] : font.kernings) {
            (void)amount;
            (void)font.kerning(pair.first, pair.second);
        }
    }
    fuzzsupport::tidy();
    return 0;
}
