/*
 * Draws a picture cut into nine parts so that it can be resized without distorting its corners.
 * The file and frame initialisers and setSpriteFrame lead to adoptPicture, which sets the source
 * surface, original size, insets and content size together; draw then maps source columns and rows
 * onto the content size. The source is either the held texture's surface, read from _sourceOrigin,
 * or a private copy that starts at zero. One tinted copy is cached until the colour or the picture
 * changes, and a placeholder has no surface at all.
 */
#include "engine/2d/Scale9Sprite.h"

#include <cairo.h>

#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
// Casts the header's plain struct pointer to cairo's type, which spares the header from including
// cairo.h.
cairo_surface_t* S(struct _cairo_surface* s) {
    return reinterpret_cast<cairo_surface_t*>(s);
}

// Runs init on a new sprite: success returns it autoreleased, failure deletes it and returns null,
// so no half-built sprite gets out.
template <typename F>
Scale9Sprite* make(F&& init) {
    auto* s = new Scale9Sprite();
    if (init(s)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}
}  // namespace

Scale9Sprite::Scale9Sprite() = default;

Scale9Sprite::~Scale9Sprite() {
    if (_surface) cairo_surface_destroy(S(_surface));
    if (_tinted) cairo_surface_destroy(S(_tinted));
    if (_texture) _texture->release();
}

Scale9Sprite* Scale9Sprite::create() {
    return make([](Scale9Sprite* s) { return s->init(); });
}
Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file); });
}
Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& caps) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file, rect, caps); });
}
Scale9Sprite* Scale9Sprite::create(const Rect& caps, const std::string& file) {
    return make([&](Scale9Sprite* s) { return s->initWithFile(file, Rect::ZERO, caps); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& caps) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, caps); });
}
Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& caps) {
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(name, caps); });
}

Scale9Sprite* Scale9Sprite::createOrPlaceholder(const std::string& file) {
    if (Scale9Sprite* s = create(file)) return s;
    log("Scale9Sprite: picture \"%s\" missing, showing a placeholder", file.c_str());
    return createPlaceholder();
}

Scale9Sprite* Scale9Sprite::createPlaceholder() {
    Scale9Sprite* s = create();
    if (s) {
        s->_placeholder = true;
        // Only a starting size: draw fits the box to the content size, which may be changed later.
        s->_originalSize = Size(64, 64);
        s->setContentSize(Size(64, 64));
    }
    return s;
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& caps) {
    if (file.empty() || !init()) return false;
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) return false;
    // A rect without area, such as the default Rect::ZERO, selects the whole texture.
    Rect r = rect.size.width > 0 && rect.size.height > 0 ? rect : Rect(Vec2(), t->getContentSize());
    return adoptPicture(t, r, false, caps);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& caps) {
    if (!frame || !init()) return false;
    return adoptPicture(frame->getTexture(), frame->getRect(), frame->isRotated(), caps);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& caps) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!f) log("Scale9Sprite: no sprite frame \"%s\"", name.c_str());
    return f && initWithSpriteFrame(f, caps);
}

// Changes the picture but keeps the node's size, which adoptPicture would reset to the picture's
// own. A sprite that has no surface yet, a placeholder included, takes the size of the new picture
// instead. The insets are set anew from caps in both cases.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& caps) {
    if (!frame) return;
    Size keep = _contentSize;
    bool sized = _surface != nullptr;
    adoptPicture(frame->getTexture(), frame->getRect(), frame->isRotated(), caps);
    if (sized) setContentSize(keep);
}

// Changes no field until the new source is ready, so a missing texture or an empty rect returns
// false with the old picture still in place.
bool Scale9Sprite::adoptPicture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& caps) {
    if (!texture || !texture->getSurface()) return false;
    // Sizes round to the nearest pixel, so 10.6 becomes 11, while the origin below is cut: 3.5
    // becomes 3, differs from the rect's origin and so rules out sharing.
    int w = int(rect.size.width + 0.5f), h = int(rect.size.height + 0.5f);
    if (w <= 0 || h <= 0) return false;
    const int x0 = int(rect.origin.x), y0 = int(rect.origin.y);
    // An upright part on whole pixels inside the texture is drawn from the texture itself, which
    // the sprite holds; only a turned or uneven part gets a surface of its own.
    const bool shared = !rotated && float(x0) == rect.origin.x && float(y0) == rect.origin.y && x0 >= 0 &&
                        y0 >= 0 && x0 + w <= texture->getPixelsWide() && y0 + h <= texture->getPixelsHigh();
    cairo_surface_t* source = nullptr;
    if (shared) {
        // Either branch leaves source with one reference owned by this sprite, so the destructor
        // can treat both alike.
        source = cairo_surface_reference(texture->getSurface());
    } else {
        source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        // This renderer lives only for the block, so the part it draws is copied into source,
        // which outlasts it.
        Renderer r(w, h, AffineTransform{1, 0, 0, -1, 0, double(h)});
        r.drawSurface(AffineTransform::IDENTITY, texture->getSurface(), rect, Rect(0, 0, float(w), float(h)),
                      rotated, 1.0, false);
        cairo_t* cr = cairo_create(source);
        cairo_set_source_surface(cr, r.getSurface(), 0, 0);
        // Replaces the pixels, alpha included, instead of blending over them.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    // The retain must precede the release: when the same texture is adopted again, releasing first
    // could drop its last reference.
    if (shared) texture->retain();
    if (_texture) _texture->release();
    _texture = shared ? texture : nullptr;
    if (_surface) cairo_surface_destroy(S(_surface));
    if (_tinted) cairo_surface_destroy(S(_tinted));
    // The cached tint was made from the old picture, so it goes even if the colour stays the same.
    _tinted = nullptr;
    _surface = reinterpret_cast<struct _cairo_surface*>(source);
    _sourceOrigin = shared ? Vec2(float(x0), float(y0)) : Vec2();
    _placeholder = false;
    _originalSize = Size(float(w), float(h));
    setInsetsFrom(caps);
    setContentSize(_originalSize);
    return true;
}

// An all-zero rect gives thirds. Otherwise right and bottom are what the middle part leaves over:
// width 30 with caps x = 10 and width 8 gives left 10 and right 12. The max keeps caps that reach
// past the picture from giving a negative right or bottom border.
void Scale9Sprite::setInsetsFrom(const Rect& caps) {
    float w = _originalSize.width, h = _originalSize.height;
    if (caps.size.width <= 0 && caps.size.height <= 0 && caps.origin.x == 0 && caps.origin.y == 0) {
        _left = _right = w / 3;
        _top = _bottom = h / 3;
        return;
    }
    _left = caps.origin.x;
    _top = caps.origin.y;
    _right = std::max(0.f, w - caps.origin.x - caps.size.width);
    _bottom = std::max(0.f, h - caps.origin.y - caps.size.height);
}

void Scale9Sprite::setCapInsets(const Rect& insets) {
    setInsetsFrom(insets);
}

// Rebuilds the rect form from the four borders: width 30 with left 10 and right 12 gives a middle
// of 8.
Rect Scale9Sprite::getCapInsets() const {
    return Rect(_left, _top, _originalSize.width - _left - _right, _originalSize.height - _top - _bottom);
}

// The four setters store the border as given; draw leaves out a slice whose width or height comes
// to zero or less.
void Scale9Sprite::setInsetLeft(float v) {
    _left = v;
}
void Scale9Sprite::setInsetTop(float v) {
    _top = v;
}
void Scale9Sprite::setInsetRight(float v) {
    _right = v;
}
void Scale9Sprite::setInsetBottom(float v) {
    _bottom = v;
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer || _displayedOpacity == 0) return;
    double alpha = _displayedOpacity / 255.0;
    if (_placeholder) {
        renderer->drawPlaceholder(transform, _contentSize, _displayedColor, alpha);
        return;
    }
    if (!_surface) return;
    cairo_surface_t* src = S(_surface);
    Vec2 o = _sourceOrigin;
    // White would change nothing, so the source is drawn as it is.
    if (_displayedColor != Color3B::WHITE) {
        if (!_tinted || _tintedColor != _displayedColor) {
            if (_tinted) cairo_surface_destroy(S(_tinted));
            _tinted = reinterpret_cast<struct _cairo_surface*>(
                Renderer::tintedCopy(src, Rect(o, _originalSize), _displayedColor));
            _tintedColor = _displayedColor;
        }
        if (_tinted) {
            src = S(_tinted);
            // The tinted copy covers just the used part, so reading starts at its own corner and
            // not at the place in the texture.
            o = Vec2();
        }
    }
    float W = _contentSize.width, H = _contentSize.height;
    float w = _originalSize.width, h = _originalSize.height;
    // With slicing off, the whole picture is stretched as one piece.
    if (!_scale9Enabled) {
        renderer->drawSurface(transform, src, Rect(o, _originalSize), Rect(0, 0, W, H), false, alpha);
        return;
    }
    // Source columns and rows (y from the top) and their destinations (y up).
    float sl = _left, sr = _right, st = _top, sb = _bottom;
    float dl = sl, dr = sr, dt = st, db = sb;
    // Borders too wide for the content shrink in proportion: 20 and 40 in a width of 30 give k =
    // 0.5, so 10 and 20 with no middle. Only the destination shrinks; the source borders are still
    // read whole.
    if (dl + dr > W && dl + dr > 0) {
        float k = W / (dl + dr);
        dl *= k;
        dr *= k;
    }
    if (dt + db > H && dt + db > 0) {
        float k = H / (dt + db);
        dt *= k;
        db *= k;
    }
    // Width 30 with borders of 10, drawn 100 wide, reads columns of 10, 10, 10 and draws them 10,
    // 80, 10 wide.
    float sx[3] = {0, sl, w - sr}, sw[3] = {sl, w - sl - sr, sr};
    float sy[3] = {0, st, h - sb}, sh[3] = {st, h - st - sb, sb};
    float dx[3] = {0, dl, W - dr}, dw[3] = {dl, W - dl - dr, dr};
    // Source rows run down but destinations run up: with H = 50 and borders of 10, the rows start
    // at 40, 10 and 0.
    float dy[3] = {H - dt, db, 0}, dh[3] = {dt, H - dt - db, db};  // row 0 is the top
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (sw[c] > 0 && sh[r] > 0 && dw[c] > 0 && dh[r] > 0)
                renderer->drawSurface(transform, src, Rect(o.x + sx[c], o.y + sy[r], sw[c], sh[r]),
                                      Rect(dx[c], dy[r], dw[c], dh[r]), false, alpha);
}

}  // namespace engine
