/*
 * Draws a rectangular part of a texture with flips, trim offset, tint and opacity. The
 * initialisers and setSpriteFrame build on setTexture and setTextureRect, and a change through
 * either drops the cached tinted copy, which drawPicture makes again when needed. draw passes the
 * node's displayed colour and opacity to drawPicture, which a caller may also use with values of
 * its own. Without a texture, the sprite shows a placeholder box, a filled rectangle or nothing.
 */
#include "engine/2d/Sprite.h"

#include <cairo.h>

#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

namespace {
// The init callback decides the result: an autoreleased sprite on true, or null on false after the
// new object is deleted.
template <typename F>
Sprite* make(F&& init) {
    Sprite* s = new Sprite();
    if (init(s)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}
}  // namespace

Sprite::Sprite() = default;

Sprite::~Sprite() {
    dropTintCache();
    if (_texture) _texture->release();
}

Sprite* Sprite::create() {
    return make([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::create(const std::string& f) {
    return make([&](Sprite* s) { return s->initWithFile(f); });
}
Sprite* Sprite::create(const std::string& f, const Rect& r) {
    return make([&](Sprite* s) { return s->initWithFile(f, r); });
}
Sprite* Sprite::createWithTexture(Texture2D* t) {
    return make([&](Sprite* s) { return s->initWithTexture(t); });
}
Sprite* Sprite::createWithTexture(Texture2D* t, const Rect& r, bool rotated) {
    return make([&](Sprite* s) { return s->initWithTexture(t, r, rotated); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* f) {
    return make([&](Sprite* s) { return s->initWithSpriteFrame(f); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& n) {
    return make([&](Sprite* s) { return s->initWithSpriteFrameName(n); });
}

Sprite* Sprite::createOrPlaceholder(const std::string& filename, const Size& size) {
    if (Sprite* s = create(filename)) return s;
    log("Sprite: picture \"%s\" missing, showing a placeholder", filename.c_str());
    Sprite* s = create();
    if (s) s->setPlaceholder(size);
    return s;
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    if (filename.empty()) return false;
    Texture2D* t = TextureCache::getInstance()->addImage(filename);
    return t && initWithTexture(t);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    if (filename.empty()) return false;
    Texture2D* t = TextureCache::getInstance()->addImage(filename);
    return t && initWithTexture(t, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

// A null texture is accepted here, unlike in the overload without a rect: it gives a rectangle of
// plain colour, since drawPicture fills the rect when there is no texture.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!init()) return false;
    // The texture goes first: on a sprite without a rect, setTexture selects the whole picture,
    // and the next call then narrows it.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!f) log("Sprite: no sprite frame \"%s\"", name.c_str());
    return f && initWithSpriteFrame(f);
}

void Sprite::dropTintCache() {
    if (_tinted) cairo_surface_destroy(reinterpret_cast<cairo_surface_t*>(_tinted));
    _tinted = nullptr;
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    dropTintCache();
    // Retained before the old texture is released, in case that one kept it alive.
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    _placeholder = false;
    // Only a sprite without a rect takes the whole texture. A later change of texture keeps the
    // rect, which is why the overload taking a filename sets it again.
    if (texture && !_hasRect) setTextureRect(Rect(Vec2(), texture->getContentSize()));
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* t = TextureCache::getInstance()->addImage(filename);
    if (!t) {
        log("Sprite: picture \"%s\" not loaded", filename.c_str());
        // A failed load leaves the current picture showing.
        return;
    }
    setTexture(t);
    setTextureRect(Rect(Vec2(), t->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    dropTintCache();
    _hasRect = true;
    _rect = rect;
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
    // Places the trimmed part inside the untrimmed size: a part 40 wide out of 60, with offset 5,
    // starts at (60 - 40) / 2 + 5 = 15.
    _offsetPosition = Vec2((untrimmedSize.width - rect.size.width) / 2 + _unflippedOffset.x,
                           (untrimmedSize.height - rect.size.height) / 2 + _unflippedOffset.y);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Holds the frame until its last value is read, even if a call in between drops another
    // reference to it.
    frame->retain();
    // Must be set before setTextureRect, which uses it to work out _offsetPosition.
    _unflippedOffset = frame->getOffset();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    frame->release();
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!f) {
        log("Sprite: no sprite frame \"%s\"", name.c_str());
        return;
    }
    setSpriteFrame(f);
}

// Makes a frame from the current state. The content size stands in for the untrimmed size, so a
// sprite that was resized passes on its new size.
SpriteFrame* Sprite::getSpriteFrame() const {
    if (!_texture) return nullptr;
    return SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _unflippedOffset, _contentSize);
}

// Compares texture and rect only; frames that differ just in rotation or offset count as the same.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == _texture && frame->getRect() == _rect;
}

void Sprite::setPlaceholder(const Size& size) {
    // Has to come before the flag is set, because a change of texture clears _placeholder.
    setTexture(nullptr);
    _placeholder = true;
    _hasRect = true;
    _rect = Rect(Vec2(), size);
    setContentSize(size);
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    drawPicture(renderer, transform, _displayedColor, _displayedOpacity);
}

void Sprite::drawPicture(Renderer* renderer, const AffineTransform& transform, const Color3B& color,
                         uint8_t opacity) {
    if (!renderer || opacity == 0) return;
    double alpha = opacity / 255.0;
    if (_placeholder) {
        renderer->drawPlaceholder(transform, _contentSize, color, alpha);
        return;
    }
    Rect dst(_offsetPosition, _rect.size);
    // A flip mirrors the trimmed part's place as well: in a width of 60, a part 40 wide at 15
    // moves to 60 - 15 - 40 = 5.
    if (_flippedX) dst.origin.x = _contentSize.width - _offsetPosition.x - _rect.size.width;
    if (_flippedY) dst.origin.y = _contentSize.height - _offsetPosition.y - _rect.size.height;
    if (!_texture) {
        if (_hasRect) renderer->fillRect(transform, dst, Color4F(color, float(alpha)));
        return;
    }
    Rect src = _rect;
    // A turned part lies in the texture with its sides swapped: 40 by 20 covers 20 by 40 there,
    // and that is the area to tint.
    if (_rectRotated) src.size = Size(_rect.size.height, _rect.size.width);
    cairo_surface_t* surface = _texture->getSurface();
    if (color != Color3B::WHITE) {
        // One copy is kept for one colour, so draws that alternate between two colours make it
        // anew each time.
        if (!_tinted || _tintedColor != color) {
            dropTintCache();
            _tinted = reinterpret_cast<struct _cairo_surface*>(Renderer::tintedCopy(surface, src, color));
            _tintedColor = color;
        }
        if (!_tinted) return;
        surface = reinterpret_cast<cairo_surface_t*>(_tinted);
        // The copy holds just the src area, so it is read from its own corner.
        src.origin = Vec2();
    }
    // The size returns to the unturned one here; drawSurface learns of the turn from _rectRotated.
    Rect logicalSrc(src.origin, _rect.size);
    renderer->drawSurface(transform, surface, logicalSrc, dst, _rectRotated, alpha, _texture->isSmooth(),
                          _flippedX, _flippedY);
}

}  // namespace engine
