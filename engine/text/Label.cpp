/*
 * Lays out and draws text, either from font faces through TextLayout and cairo or from bitmap font
 * glyphs. Setters that affect layout only mark the label dirty; updateContent does the work when a
 * size, a line count or a drawing is next needed, so several changes cost one layout. Drawing then
 * splits by label type. Face text is normally painted once into a kept picture that is reused
 * while nothing it shows has changed, and is painted straight into the frame when pictures are off
 * or the picture would be too large.
 */
#include "engine/text/Label.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/2d/Texture2D.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/text/BMFont.h"
#include "engine/text/FontManager.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Common end of the factories: a label that initialised is handed out autoreleased, a failed one
// is deleted and becomes null.
Label* finish(Label* l, bool ok) {
    if (ok) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool looksLikeFile(const std::string& s) {
    auto ends = [&](const char* e) {
        size_t n = std::char_traits<char>::length(e);
        // The length test comes first, since size() - n would wrap around for a string shorter
        // than the ending.
        return s.size() >= n && s.compare(s.size() - n, n, e) == 0;
    };
    return ends(".ttf") || ends(".otf") || ends(".ttc") || ends(".TTF") || ends(".OTF");
}

}  // namespace

Label::Label() = default;
Label::~Label() = default;

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

Label* Label::create() {
    auto* l = new Label();
    return finish(l, l->init());
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto* l = new Label();
    bool ok = l->init();
    if (ok) {
        l->_ttfConfig.fontFilePath = fontFile;
        l->_ttfConfig.fontSize = fontSize;
        l->_dimensions = dimensions;
        l->_hAlign = h;
        l->_vAlign = v;
        l->_text = text;
        l->markDirty();
    }
    return finish(l, ok);
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment h,
                            int maxLineWidth) {
    auto* l = new Label();
    bool ok = l->init();
    if (ok) {
        // Goes through the setter, unlike the overload above, so that an outline size in the
        // config reaches _outlineSize, the value that layout and painting use.
        l->setTTFConfig(config);
        l->_hAlign = h;
        l->_maxLineWidth = float(maxLineWidth);
        l->_text = text;
        l->markDirty();
    }
    return finish(l, ok);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto* l = new Label();
    bool ok = l->init();
    if (ok) {
        l->_type = LabelType::STRING_TEXTURE;
        l->_systemFont = font;
        l->_systemFontSize = fontSize;
        l->_dimensions = dimensions;
        l->_hAlign = h;
        l->_vAlign = v;
        l->_text = text;
        l->markDirty();
    }
    return finish(l, ok);
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment h,
                               int maxLineWidth, const Vec2& imageOffset) {
    auto* l = new Label();
    // A font file that cannot be loaded makes the whole creation fail, so a bitmap label from here
    // has a non-null _bmFont, which layoutBMFont dereferences.
    bool ok = l->init() && l->setBMFontFilePath(fntFile, imageOffset);
    if (ok) {
        l->_hAlign = h;
        l->_maxLineWidth = float(maxLineWidth);
        l->_text = text;
        l->markDirty();
    }
    return finish(l, ok);
}

void Label::setString(const std::string& text) {
    // Setting the same text again keeps the current layout, so callers can do it every frame at
    // little cost.
    if (text == _text) return;
    _text = text;
    markDirty();
}

int Label::getStringLength() const {
    return int(StringUtils::getCharacterCountInUTF8String(_text));
}

int Label::getStringNumLines() const {
    updateContent();
    return _lines;
}

bool Label::setTTFConfig(const TTFConfig& config) {
    _ttfConfig = config;
    _type = LabelType::TTF;
    // A config without an outline leaves an earlier outline in place; disableEffect is what takes
    // it away.
    if (config.outlineSize > 0) _outlineSize = config.outlineSize;
    markDirty();
    return true;
}

bool Label::setBMFontFilePath(const std::string& fntFile, const Vec2&, float fontSize) {
    auto conf = BMFontConfiguration::forFile(fntFile);
    if (!conf) return false;
    _bmFont = conf;
    _bmFontPath = fntFile;
    _bmFontSize = fontSize;
    _type = LabelType::BMFONT;
    markDirty();
    return true;
}

void Label::setSystemFontName(const std::string& font) {
    _systemFont = font;
    // A bitmap font label keeps its type and only remembers the name; the other types switch to
    // the system font.
    if (_type != LabelType::BMFONT) _type = LabelType::STRING_TEXTURE;
    markDirty();
}

void Label::setSystemFontSize(float size) {
    _systemFontSize = size;
    if (_type == LabelType::TTF) _ttfConfig.fontSize = size;
    markDirty();
}

float Label::getRenderingFontSize() const {
    switch (_type) {
        case LabelType::TTF:
            return _ttfConfig.fontSize;
        case LabelType::BMFONT:
            return _bmFont ? _bmFont->lineHeight : 0;
        default:
            return _systemFontSize;
    }
}

void Label::setTextColor(const Color4B& color) {
    // No markDirty here, nor for shadow and glow: they change no measurement. They are part of the
    // picture key, so the next draw repaints by itself.
    _textColor = color;
}

void Label::enableOutline(const Color4B& color, int outlineSize) {
    _outlineColor = color;
    if (outlineSize > 0) {
        _outlineSize = outlineSize;
        _ttfConfig.outlineSize = outlineSize;
    }
    // Unlike the other effects the outline needs a new layout, because it adds a margin to the
    // content size and changes the kerning that makeSpec passes on.
    markDirty();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    _shadowEnabled = true;
    _shadowColor = color;
    _shadowOffset = offset;
    _shadowBlur = blurRadius;
}

void Label::enableGlow(const Color4B& color) {
    _glowEnabled = true;
    _glowColor = color;
}

void Label::disableEffect() {
    disableEffect(LabelEffect::ALL);
}

void Label::disableEffect(LabelEffect effect) {
    if (effect == LabelEffect::OUTLINE || effect == LabelEffect::ALL) {
        _outlineSize = 0;
        _ttfConfig.outlineSize = 0;
        markDirty();
    }
    if (effect == LabelEffect::SHADOW || effect == LabelEffect::ALL) _shadowEnabled = false;
    if (effect == LabelEffect::GLOW || effect == LabelEffect::ALL) _glowEnabled = false;
}

void Label::setAdditionalKerning(float space) {
    _kerning = space;
    markDirty();
}

void Label::setLineHeight(float height) {
    _lineHeight = height;
    markDirty();
}

float Label::getLineHeight() const {
    // An explicit height wins. Otherwise the result is the average over the laid out lines: a text
    // 60 high with 3 lines gives 20, and one with no lines gives 0.
    if (_lineHeight > 0) return _lineHeight;
    updateContent();
    return _lines > 0 ? _textSize.height / float(_lines) : 0;
}

void Label::setLineSpacing(float spacing) {
    _lineSpacing = spacing;
    markDirty();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _hAlign = h;
    _vAlign = v;
    markDirty();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    _hAlign = h;
    markDirty();
}

void Label::setVerticalAlignment(TextVAlignment v) {
    _vAlign = v;
    markDirty();
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(width, height);
    markDirty();
}

void Label::setMaxLineWidth(float w) {
    _maxLineWidth = w;
    markDirty();
}

void Label::setLineBreakWithoutSpace(bool on) {
    _breakWithoutSpace = on;
    markDirty();
}

void Label::setEnableWrap(bool on) {
    _wrap = on;
    markDirty();
}

void Label::setOverflow(Overflow overflow) {
    _overflow = overflow;
    markDirty();
}

// Gathers what TextLayout needs; the font size is a parameter because shrinking tries several. For
// the kerning below, outline 2 adds 4 to a negative value: -6 becomes -2, while -3 would become 1
// and is held at 0.
TextParams Label::makeSpec(float fontSize) const {
    TextParams s;
    s.text = _text;
    s.face = _face;
    s.fontSize = fontSize;
    // A fixed width takes precedence over the maximum line width, and neither applies when
    // wrapping is off.
    float wrap = _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;
    s.wrapWidth = _wrap ? wrap : 0;
    s.hAlign = _hAlign;
    s.breakWithoutSpace = _breakWithoutSpace;
    // Tight kerning on an outlined label is meant for glyphs whose advance takes the outline on both
    // sides; these glyphs advance without it, so that share of the tightening is given back (never
    // past none) and the letters do not run into each other.
    s.kerning = _outlineSize > 0 && _kerning < 0 ? std::min(0.f, _kerning + 2.f * _outlineSize) : _kerning;
    s.lineHeight = _lineHeight > 0 ? _lineHeight : 0;
    return s;
}

// Brings layout, line count and content size up to date, and returns at once when nothing has
// changed. It is const because plain getters call it, so every getter that reports a measured
// value must call it before reading.
void Label::updateContent() const {
    if (!_dirty) return;
    _dirty = false;
    // The content size belongs to the node and is written from this const method, which takes the
    // cast.
    Label* self = const_cast<Label*>(this);
    if (_type == LabelType::BMFONT) {
        layoutBMFont();
        return;
    }
    if (_type == LabelType::TTF) {
        _face = FontManager::getInstance()->familyForFile(_ttfConfig.fontFilePath);
        _usedFontSize = _ttfConfig.fontSize;
    } else {
        // A system font may be given as a font file or as a family name; the ending decides which,
        // and an empty name selects the default face.
        _face = _systemFont.empty()          ? FontManager::getInstance()->defaultFamily()
                : looksLikeFile(_systemFont) ? FontManager::getInstance()->familyForFile(_systemFont)
                                             : _systemFont;
        _usedFontSize = _systemFontSize;
    }
    // The picture key has no room for text or face, so this counter stands for them: each new
    // layout gets a new number, and a picture made from an older one no longer matches.
    ++_layoutGeneration;
    _layout.reset(new TextLayout(makeSpec(_usedFontSize)));
    if (_overflow == Overflow::SHRINK && _dimensions.width > 0 && _dimensions.height > 0) {
        // Shrinks one unit at a time, with a full layout per step, until the text fits or the size
        // reaches 1; 2.5 goes to 1.5 and then 1. Width is tested only without wrapping. The
        // configured size stays untouched, so a later, shorter text starts from it again.
        while (_usedFontSize > 1 && (_layout->getSize().height > _dimensions.height ||
                                     (!_wrap && _layout->getSize().width > _dimensions.width))) {
            _usedFontSize = std::max(1.0f, _usedFontSize - 1);
            _layout.reset(new TextLayout(makeSpec(_usedFontSize)));
        }
    }
    _textSize = _layout->getSize();
    _lines = _layout->getLineCount();
    float margin = float(2 * _outlineSize);
    // A side that is not fixed follows the text plus the outline on both edges: text 100 wide with
    // outline 2 gives 104. A fixed side is taken as it is, without margin, and RESIZE_HEIGHT
    // ignores a fixed height. Empty text gives 0 on the sides that are not fixed.
    Size size(_dimensions.width > 0 ? _dimensions.width : (_text.empty() ? 0 : _textSize.width + margin),
              _dimensions.height > 0 && _overflow != Overflow::RESIZE_HEIGHT
                  ? _dimensions.height
                  : (_text.empty() ? 0 : _textSize.height + margin));
    // The outline margin can push a full line past the maximum: with a limit of 200, text of 199
    // and outline 2 would give 203, so the width is held at 200.
    if (_maxLineWidth > 0 && _dimensions.width <= 0 && _textSize.width + margin > _maxLineWidth)
        size.width = _maxLineWidth;
    self->_contentSize = size;
}

// Places glyphs in two passes. The first walks the text with a pen, measuring y downward from the
// top and recording where each line starts in _glyphs; the second shifts lines for alignment and
// turns y upward, which needs the final width and height.
void Label::layoutBMFont() const {
    _glyphs.clear();
    std::u32string text;
    StringUtils::UTF8ToUTF32(_text, text);
    const BMFontConfiguration& f = *_bmFont;
    std::vector<float> lineWidths(1, 0);
    std::vector<size_t> lineStart(1, 0);
    float pen = 0;
    char32_t prev = 0;
    for (char32_t c : text) {
        if (c == '\n') {
            lineWidths.push_back(0);
            lineStart.push_back(_glyphs.size());
            pen = 0;
            prev = 0;
            continue;
        }
        const BMFontGlyph* g = f.glyph(c);
        // A character the font lacks takes no space and leaves prev alone, so the glyphs on either
        // side of it are kerned as neighbours.
        if (!g) continue;
        if (prev) pen += f.kerning(prev, c);
        float top = float(lineWidths.size() - 1) * f.lineHeight + g->yOffset;
        _glyphs.push_back({g->rect, Vec2(pen + g->xOffset, top), g->page});
        pen += g->xAdvance + _kerning;
        // The maximum is kept because a negative advance or kerning can move the pen back.
        lineWidths.back() = std::max(lineWidths.back(), pen);
        prev = c;
    }
    float width = 0;
    for (float w : lineWidths) width = std::max(width, w);
    // lineWidths holds one entry from the start, so empty text has to be set to no lines and no
    // height explicitly.
    _lines = text.empty() ? 0 : int(lineWidths.size());
    float height = float(lineWidths.size()) * f.lineHeight;
    if (text.empty()) height = 0;
    // Alignment per line, then y from the top edge to bottom-left corners in content space.
    for (size_t li = 0; li < lineWidths.size(); ++li) {
        float shift = 0;
        // With a widest line of 100, a line of 60 moves right by 20 when centred and by 40 when
        // right-aligned; the widest line stays put.
        if (_hAlign == TextHAlignment::CENTER) shift = (width - lineWidths[li]) / 2;
        if (_hAlign == TextHAlignment::RIGHT) shift = width - lineWidths[li];
        // A line's glyphs end where the next line's begin, and the last line's at the end of the
        // list. An empty line has equal bounds and is passed over.
        size_t end = li + 1 < lineStart.size() ? lineStart[li + 1] : _glyphs.size();
        for (size_t gi = lineStart[li]; gi < end; ++gi) _glyphs[gi].pos.x += shift;
    }
    // In a text 40 high, a glyph 10 high whose top is 5 below the upper edge gets its bottom at 40
    // - 5 - 10 = 25.
    for (auto& g : _glyphs) g.pos.y = height - g.pos.y - g.src.size.height;
    _textSize = Size(width, height);
    const_cast<Label*>(this)->_contentSize = _textSize;
}

const Size& Label::getContentSize() const {
    updateContent();
    return _contentSize;
}

Rect Label::getBoundingBox() const {
    // Node works out the box from the content size, so that has to be current first.
    updateContent();
    return Node::getBoundingBox();
}

void Label::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer || _text.empty() || _displayedOpacity == 0) return;
    updateContent();
    if (_type == LabelType::BMFONT)
        drawBMFont(renderer, transform);
    else
        drawTTF(renderer, transform);
}

namespace {
// One switch for all labels, read at each draw of face text; turning it off makes the next such
// draw release that label's picture.
bool gTextPictures = true;
// Largest picture kept for one label, in pixels; bigger ones are drawn straight.
constexpr double kMaxPicturePixels = 4096.0 * 1024.0;
}  // namespace

struct Label::TextPicture {
    // Everything the picture shows depends on: drawn every frame, so kept off the heap.
    using Key = std::array<double, 37>;
    // Owned by the picture and destroyed with it. Null means there was nothing visible to paint,
    // which is a valid result worth keeping.
    cairo_surface_t* surface = nullptr;
    Key key{};
    int x = 0, y = 0;  // top-left in frame pixels, less the label's whole-pixel position
    ~TextPicture() {
        if (surface) cairo_surface_destroy(surface);
    }
};

void Label::setTextPicturesEnabled(bool on) {
    gTextPictures = on;
}

bool Label::isTextPicturesEnabled() {
    return gTextPictures;
}

// Finds the top-left of the text in the y-down space that drawTTF sets up, using the sizes
// updateContent left behind. With a fixed width x is 0, since alignment within that width is
// passed to the layout.
Vec2 Label::textOrigin() const {
    const Size& box = _contentSize;
    float margin = float(_outlineSize);
    float x = _dimensions.width > 0 ? 0 : margin;
    float y = margin;
    // Room left over in height: a box of 100 with text of 60 and outline 2 leaves 36, so centred
    // text starts at 20 and bottom text at 38. Text taller than its box makes this negative, and
    // centring then lets it stick out equally at both ends.
    float free = box.height - _textSize.height - 2 * margin;
    if (_vAlign == TextVAlignment::CENTER) y = margin + free / 2;
    if (_vAlign == TextVAlignment::BOTTOM) y = margin + free;
    if (_dimensions.width <= 0 && _maxLineWidth > 0 && box.width < _textSize.width + 2 * margin) x = margin;
    return Vec2(x, y);
}

// Paints from back to front: shadow, glow, outline, then the letters. It serves both the kept
// picture and direct drawing, so any new input must also join the key in drawTTFPicture, and any
// wider effect must be allowed for in paintedArea.
void Label::paintTTF(cairo_t* cr, const Vec2& origin) const {
    const Size& box = _contentSize;
    double x = origin.x, y = origin.y;
    double opacity = _displayedOpacity / 255.0;
    // Opacity applies to every colour, but the node's displayed colour tints only outline and
    // letters; shadow and glow are requested untinted.
    auto tinted = [&](const Color4B& c, bool tint) {
        Color4F f(c);
        if (tint) {
            f.r *= _displayedColor.r / 255.f;
            f.g *= _displayedColor.g / 255.f;
            f.b *= _displayedColor.b / 255.f;
        }
        f.a = float(f.a * opacity);
        return f;
    };

    cairo_save(cr);
    if (_overflow == Overflow::CLAMP) {
        cairo_rectangle(cr, 0, 0, box.width, box.height);
        cairo_clip(cr);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (_shadowEnabled) {
        Color4F c = tinted(_shadowColor, false);
        // The shadow offset counts y upward while this space counts it downward, hence the minus:
        // an offset height of -2 puts the shadow 2 units lower.
        double sx = x + _shadowOffset.width, sy = y - _shadowOffset.height;
        if (_outlineSize > 0) {
            cairo_new_path(cr);
            _layout->path(cr, sx, sy);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
            cairo_set_line_width(cr, 2.0 * _outlineSize);
            // The path is kept so that the fill can use it too; the shadow then has the shape of
            // the letters together with their outline.
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
        } else {
            _layout->fill(cr, sx, sy, c);
        }
    }
    if (_glowEnabled) {
        Color4F c = tinted(_glowColor, false);
        cairo_new_path(cr);
        _layout->path(cr, x, y);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * 0.5);
        // A stroke is centred on the letter edge, so half its width lies outside. The glow thus
        // reaches 3 units beyond the outline: width 6 without one, 10 with outline 2.
        cairo_set_line_width(cr, 2.0 * std::max(3, _outlineSize + 3));
        cairo_stroke(cr);
    }
    if (_outlineSize > 0) {
        Color4F c = tinted(_outlineColor, true);
        cairo_new_path(cr);
        _layout->path(cr, x, y);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        // Doubled because the inner half of the stroke falls inside the letters, which are filled
        // over it next.
        cairo_set_line_width(cr, 2.0 * _outlineSize);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    _layout->fill(cr, x, y, tinted(_textColor, true));
    cairo_restore(cr);
}

// Bounds what paintTTF may touch, in the same space, and sizes the picture. It has to cover every
// effect drawn there or the picture would cut it off. Text without ink, such as spaces alone,
// gives an empty rectangle.
Rect Label::paintedArea(const Vec2& origin) const {
    Rect ink = _layout->getInkRect();
    if (ink.size.width <= 0 || ink.size.height <= 0) return Rect();
    auto grown = [&](float dx, float dy, float by) {
        return Rect(ink.origin.x + dx - by, ink.origin.y + dy - by, ink.size.width + 2 * by,
                    ink.size.height + 2 * by);
    };
    // One unit more than the widest stroke, for hinting and antialiasing.
    float stroke = float(_outlineSize);
    // The glow stroke is wider than the outline's and replaces it here: outline 2 with glow
    // reaches 5 units, 6 with the spare one.
    if (_glowEnabled) stroke = float(std::max(3, _outlineSize + 3));
    Rect area = grown(origin.x, origin.y, stroke + 1);
    if (_shadowEnabled)
        area = area.unionWithRect(
            grown(origin.x + _shadowOffset.width, origin.y - _shadowOffset.height, float(_outlineSize) + 1));
    // Clamped text is clipped to the content box while painting, so the picture need not be larger
    // than the overlap with that box.
    if (_overflow == Overflow::CLAMP) {
        float x0 = std::max(area.getMinX(), 0.f), y0 = std::max(area.getMinY(), 0.f);
        float x1 = std::min(area.getMaxX(), _contentSize.width),
              y1 = std::min(area.getMaxY(), _contentSize.height);
        if (x1 <= x0 || y1 <= y0) return Rect();
        area = Rect(x0, y0, x1 - x0, y1 - y0);
    }
    return area;
}

// Returns true when the frame shows the text, or there is nothing to show, and false when the
// caller has to paint it directly. A matching picture is only copied; otherwise a new one is built
// first.
bool Label::drawTTFPicture(Renderer* renderer, const cairo_matrix_t& m, const Vec2& origin) {
    // The picture is drawn at whole-pixel offsets, so only the fraction of the position is part of
    // what it shows.
    double wholeX = std::floor(m.x0), wholeY = std::floor(m.y0);
    cairo_matrix_t local = m;
    local.x0 -= wholeX;
    local.y0 -= wholeY;
    // Has to list every value paintTTF reads, with the layout represented by its generation. An
    // input left out would go on showing the old picture after a change. The array size must
    // follow the list, because entries not given are silently zero.
    const TextPicture::Key key = {local.xx,
                                  local.yx,
                                  local.xy,
                                  local.yy,
                                  local.x0,
                                  local.y0,
                                  double(_layoutGeneration),
                                  origin.x,
                                  origin.y,
                                  _contentSize.width,
                                  _contentSize.height,
                                  double(_overflow == Overflow::CLAMP),
                                  double(_displayedOpacity),
                                  double(_displayedColor.r),
                                  double(_displayedColor.g),
                                  double(_displayedColor.b),
                                  double(_textColor.r),
                                  double(_textColor.g),
                                  double(_textColor.b),
                                  double(_textColor.a),
                                  double(_outlineSize),
                                  double(_outlineColor.r),
                                  double(_outlineColor.g),
                                  double(_outlineColor.b),
                                  double(_outlineColor.a),
                                  double(_shadowEnabled),
                                  double(_shadowColor.r),
                                  double(_shadowColor.g),
                                  double(_shadowColor.b),
                                  double(_shadowColor.a),
                                  _shadowOffset.width,
                                  _shadowOffset.height,
                                  double(_glowEnabled),
                                  double(_glowColor.r),
                                  double(_glowColor.g),
                                  double(_glowColor.b),
                                  double(_glowColor.a)};
    if (!_picture || _picture->key != key) {
        Rect area = paintedArea(origin);
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool first = true;
        // All four corners are transformed, since rotation or the vertical flip can make any of
        // them the extreme one.
        for (int corner = 0; corner < 4; ++corner) {
            double px = corner & 1 ? area.getMaxX() : area.getMinX();
            double py = corner & 2 ? area.getMaxY() : area.getMinY();
            cairo_matrix_transform_point(&local, &px, &py);
            x0 = first ? px : std::min(x0, px);
            y0 = first ? py : std::min(y0, py);
            x1 = first ? px : std::max(x1, px);
            y1 = first ? py : std::max(y1, py);
            first = false;
        }
        // Written as a negated test because a comparison with NaN is false. It also runs before
        // the casts to int further down.
        if (!(x1 - x0 < 65536 && y1 - y0 < 65536)) return false;  // also NaN
        // Rounds outward and adds a pixel on each side: from 3.2 to 10.5 gives left 2 and width 11
        // + 1 - 2 = 10.
        double left = std::floor(x0) - 1, top = std::floor(y0) - 1;
        double w = std::ceil(x1) + 1 - left, h = std::ceil(y1) + 1 - top;
        if (w * h > kMaxPicturePixels) return false;
        std::unique_ptr<TextPicture> picture(new TextPicture());
        picture->key = key;
        picture->x = int(left);
        picture->y = int(top);
        // With nothing to paint the surface stays null, but picture and key are stored all the
        // same, so later frames skip this work.
        if (area.size.width > 0 && area.size.height > 0 && w >= 1 && h >= 1) {
            picture->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
            cairo_t* cr = cairo_create(picture->surface);
            // A new context starts with its own default, so the frame's antialiasing is copied to
            // make the picture look like direct drawing.
            cairo_set_antialias(cr, cairo_get_antialias(renderer->getContext()));
            cairo_matrix_t shifted = local;
            // Moves the area's top-left corner to pixel 0,0 of the surface; the same offset is
            // added back when the picture is copied to the frame.
            shifted.x0 -= left;
            shifted.y0 -= top;
            cairo_set_matrix(cr, &shifted);
            paintTTF(cr, origin);
            cairo_destroy(cr);
            cairo_surface_flush(picture->surface);
        }
        _picture = std::move(picture);
    }
    if (!_picture->surface) return true;
    cairo_t* cr = renderer->getContext();
    cairo_save(cr);
    // The picture already contains the label's scale and rotation, so it is placed in plain
    // pixels. Both offsets are whole numbers, which makes this a one-to-one copy without
    // resampling.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, _picture->surface, wholeX + _picture->x, wholeY + _picture->y);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

void Label::drawTTF(Renderer* renderer, const AffineTransform& transform) {
    if (!_layout) return;
    cairo_t* cr = renderer->getContext();
    Vec2 origin = textOrigin();
    cairo_save(cr);
    renderer->applyTransform(transform);
    // Node space has y going up and text layout has it going down. Moving to the top edge and then
    // flipping puts layout y 0 at the top: with height 40, layout y 10 lands at 30.
    cairo_translate(cr, 0, _contentSize.height);
    cairo_scale(cr, 1, -1);
    cairo_matrix_t labelToPixel;
    cairo_get_matrix(cr, &labelToPixel);
    bool drawn = gTextPictures && drawTTFPicture(renderer, labelToPixel, origin);
    if (!drawn) {
        // A picture that is not in use is released, so a label too large for one, or drawn with
        // pictures off, does not keep old pixels in memory.
        _picture.reset();
        paintTTF(cr, origin);
    }
    cairo_restore(cr);
}

void Label::drawBMFont(Renderer* renderer, const AffineTransform& transform) {
    // The text colour and the node's colour multiply per channel in whole numbers: 200 and 100
    // give 20000 / 255 = 78.
    Color3B tint(uint8_t(_displayedColor.r * _textColor.r / 255),
                 uint8_t(_displayedColor.g * _textColor.g / 255),
                 uint8_t(_displayedColor.b * _textColor.b / 255));
    double alpha = _displayedOpacity / 255.0 * _textColor.a / 255.0;
    std::map<int, cairo_surface_t*> tintedPages;
    for (const Glyph& g : _glyphs) {
        Texture2D* page = _bmFont->pageTexture(g.page);
        if (!page) continue;
        cairo_surface_t* surface = page->getSurface();
        Rect src = g.src;
        // White would change nothing, so the page is then used directly and no copy is made.
        if (tint != Color3B::WHITE) {
            // A reference into the map: the first glyph of a page creates the tinted copy and the
            // page's other glyphs reuse it. The copies belong to this call and are destroyed after
            // the last glyph.
            cairo_surface_t*& t = tintedPages[g.page];
            if (!t) t = Renderer::tintedCopy(surface, Rect(Vec2(), page->getContentSize()), tint);
            surface = t;
        }
        renderer->drawSurface(transform, surface, src, Rect(g.pos, g.src.size), false, alpha,
                              page->isSmooth());
    }
    for (auto& kv : tintedPages)
        if (kv.second) cairo_surface_destroy(kv.second);
}

}  // namespace engine
