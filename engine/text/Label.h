// Text node: TTF faces laid out with pango (wrapping, alignment, effects), or a bitmap font.
// Anchored at its centre; content size comes from the laid-out text (or the given dimensions).
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

class BMFontConfiguration;

enum class GlyphCollection { DYNAMIC, NEHE, ASCII, CUSTOM };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
    GlyphCollection glyphs = GlyphCollection::DYNAMIC;
    const char* customGlyphs = nullptr;
    bool distanceFieldEnabled = false;
    int outlineSize = 0;
    bool italics = false, bold = false, underline = false, strikethrough = false;
    TTFConfig() = default;
    TTFConfig(const std::string& path, float size = 12, GlyphCollection g = GlyphCollection::DYNAMIC,
              const char* custom = nullptr, bool distanceField = false, int outline = 0)
        : fontFilePath(path),
          fontSize(size),
          glyphs(g),
          customGlyphs(custom),
          distanceFieldEnabled(distanceField),
          outlineSize(outline) {}
};

enum class LabelEffect { NORMAL, OUTLINE, SHADOW, GLOW, ALL };

class Label : public Node {
public:
    enum class Overflow { NONE, CLAMP, SHRINK, RESIZE_HEIGHT };
    enum class LabelType { TTF, BMFONT, STRING_TEXTURE };

    static Label* create();
    // Zero dimensions: one line per '\n'; a width wraps; a height gives an aligned box.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlign = TextHAlignment::LEFT, int maxLineWidth = 0);
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);
    // Null when the font file cannot be read.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlign = TextHAlignment::LEFT, int maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);
    Label();
    ~Label() override;
    bool init() override;

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    int getStringLength() const;
    // Lines as laid out (wrapped lines count).
    int getStringNumLines() const;

    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return _ttfConfig; }
    bool setBMFontFilePath(const std::string& fntFile, const Vec2& imageOffset = Vec2::ZERO,
                           float fontSize = 0);
    const std::string& getBMFontFilePath() const { return _bmFontPath; }
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return _systemFont; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return _systemFontSize; }
    LabelType getLabelType() const { return _type; }
    // Font size of whichever kind of font is in use.
    float getRenderingFontSize() const;

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    void enableOutline(const Color4B& color, int outlineSize = -1);
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    void enableGlow(const Color4B& color);
    void disableEffect();
    void disableEffect(LabelEffect effect);
    int getOutlineSize() const { return _outlineSize; }
    bool isShadowEnabled() const { return _shadowEnabled; }
    const Color4B& getEffectColor() const { return _outlineColor; }

    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return _kerning; }
    void setLineHeight(float height);
    float getLineHeight() const;
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return _lineSpacing; }

    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h);
    void setVerticalAlignment(TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return _hAlign; }
    TextVAlignment getVerticalAlignment() const { return _vAlign; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    void setWidth(float w) { setDimensions(w, _dimensions.height); }
    float getWidth() const { return _dimensions.width; }
    void setHeight(float h) { setDimensions(_dimensions.width, h); }
    float getHeight() const { return _dimensions.height; }
    void setMaxLineWidth(float w);
    float getMaxLineWidth() const { return _maxLineWidth; }
    void setLineBreakWithoutSpace(bool on);
    void setEnableWrap(bool on);
    bool isWrapEnabled() const { return _wrap; }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return _overflow; }

    const Size& getContentSize() const override;
    Rect getBoundingBox() const override;
    void updateContent() const;
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

    // TTF labels keep what they draw (text, outline, shadow, glow) as a picture in frame pixels,
    // redrawn only when the text, its style, colour, opacity or on-screen scale changes. Off:
    // every frame draws the text straight (for comparisons).
    static void setTextPicturesEnabled(bool on);
    static bool isTextPicturesEnabled();

protected:
    // Lays the text out again at once, so the content size (and the anchor) are always current.
    void markDirty() {
        _dirty = true;
        updateContent();
    }
    TextParams makeSpec(float fontSize) const;
    void drawTTF(Renderer* renderer, const AffineTransform& transform);
    // Top-left of the text block in the label's y-down space.
    Vec2 textOrigin() const;
    // Draws the text and its effects; `cr` maps the label's y-down space.
    void paintTTF(cairo_t* cr, const Vec2& origin) const;
    // The area paintTTF may touch, in the label's y-down space.
    Rect paintedArea(const Vec2& origin) const;
    // Draws through the cached picture; false when the picture would be too large.
    bool drawTTFPicture(Renderer* renderer, const cairo_matrix_t& labelToPixel, const Vec2& origin);
    void drawBMFont(Renderer* renderer, const AffineTransform& transform);
    void layoutBMFont() const;

    LabelType _type = LabelType::TTF;
    std::string _text;
    TTFConfig _ttfConfig;
    std::string _systemFont;
    float _systemFontSize = 12;
    std::string _bmFontPath;
    std::shared_ptr<BMFontConfiguration> _bmFont;
    float _bmFontSize = 0;

    Color4B _textColor = Color4B::WHITE;
    int _outlineSize = 0;
    Color4B _outlineColor = Color4B::BLACK;
    bool _shadowEnabled = false;
    Color4B _shadowColor = Color4B::BLACK;
    Size _shadowOffset;
    int _shadowBlur = 0;
    bool _glowEnabled = false;
    Color4B _glowColor;

    float _kerning = 0;
    float _lineHeight = 0;
    float _lineSpacing = 0;
    TextHAlignment _hAlign = TextHAlignment::LEFT;
    TextVAlignment _vAlign = TextVAlignment::TOP;
    Size _dimensions;
    float _maxLineWidth = 0;
    bool _breakWithoutSpace = false;
    bool _wrap = true;
    Overflow _overflow = Overflow::NONE;

    // Laid-out state, rebuilt lazily.
    mutable bool _dirty = true;
    mutable std::unique_ptr<TextLayout> _layout;
    mutable std::string _face;
    mutable float _usedFontSize = 0;
    mutable int _lines = 0;
    mutable Size _textSize;
    struct Glyph {
        Rect src;
        Vec2 pos;  // bottom-left in content space
        int page;
    };
    mutable std::vector<Glyph> _glyphs;
    mutable unsigned _layoutGeneration = 0;
    struct TextPicture;
    std::unique_ptr<TextPicture> _picture;
};

}  // namespace engine
