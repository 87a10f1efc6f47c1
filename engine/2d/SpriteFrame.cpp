/*
 * Holds a frame's texture rectangle and decides when its texture is loaded and let go. A frame
 * either retains a given texture from the start, or carries a file path that loadTexture turns
 * into a texture on first request. A set _pictureFile marks the second kind. Such a frame is
 * listed with SpriteFrameCache while it holds its texture, so loading, release, replacement and
 * destruction all report there.
 */
#include "engine/2d/SpriteFrame.h"

#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/Log.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    return tex ? createWithTexture(tex, rect) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* f = new SpriteFrame();
    if (!f->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        delete f;
        return nullptr;
    }
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::createWithTextureFile(const std::string& file, const Rect& rect, bool rotated,
                                                const Vec2& offset, const Size& originalSize) {
    if (file.empty()) return nullptr;
    auto* f = new SpriteFrame();
    f->_textureFile = file;
    f->_pictureFile = file;
    f->setGeometry(rect, rotated, offset, originalSize);
    f->autorelease();
    return f;
}

SpriteFrame::~SpriteFrame() {
    // The cache lists loaded picture frames by raw pointer, so this one must come off the list
    // before it is gone.
    if (_texture && !_pictureFile.empty()) SpriteFrameCache::getInstance()->pictureDropped(this);
    if (_texture) _texture->release();
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    if (!texture) return false;
    setTexture(texture);
    setGeometry(rect, rotated, offset, originalSize);
    return true;
}

void SpriteFrame::setGeometry(const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize) {
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
}

Texture2D* SpriteFrame::loadTexture() const {
    if (_textureFile.empty()) return nullptr;
    // Tried once: a picture that does not load leaves the frame without a texture.
    Texture2D* t = TextureCache::getInstance()->addImage(_textureFile);
    if (t)
        t->retain();
    else
        log("SpriteFrame: picture \"%s\" not loaded", _textureFile.c_str());
    _texture = t;
    // Clearing the path is what limits loading to one attempt; releasePicture sets it again from
    // _pictureFile.
    _textureFile.clear();
    if (t && !_pictureFile.empty())
        SpriteFrameCache::getInstance()->pictureLoaded(const_cast<SpriteFrame*>(this));
    return t;
}

bool SpriteFrame::usesTexture(const Texture2D* texture) const {
    if (!texture) return false;
    if (_texture || _textureFile.empty()) return _texture == texture;
    // A waiting frame has no pointer to compare, so its file is matched against the texture's
    // path, then against the texture cached under that name.
    return texture->getPath() == _textureFile ||
           TextureCache::getInstance()->getTextureForKey(_textureFile) == texture;
}

void SpriteFrame::releasePicture() {
    if (_pictureFile.empty() || !_texture) return;
    SpriteFrameCache::getInstance()->pictureDropped(this);
    _texture->release();
    _texture = nullptr;
    _textureFile = _pictureFile;
}

// Makes this a plain frame, even when the same texture is set again. The cache is told first,
// while _pictureFile still shows that the frame was listed.
void SpriteFrame::setTexture(Texture2D* texture) {
    if (_texture && !_pictureFile.empty()) SpriteFrameCache::getInstance()->pictureDropped(this);
    _textureFile.clear();
    _pictureFile.clear();
    if (texture == _texture) return;
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

// Cloning a waiting frame loads nothing. The clone of a loaded one is a plain frame with its own
// hold on the texture, so releasePicture does nothing on it. Null after a failed load, when
// neither texture nor path is left.
SpriteFrame* SpriteFrame::clone() const {
    if (!_texture && !_textureFile.empty())
        return createWithTextureFile(_textureFile, _rect, _rotated, _offset, _originalSize);
    return createWithTexture(_texture, _rect, _rotated, _offset, _originalSize);
}

}  // namespace engine
