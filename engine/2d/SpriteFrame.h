// A rectangle of a texture, as packed in a sprite sheet: rect in texture pixels (rotated frames are
// stored turned 90 degrees clockwise), offset of the trimmed centre from the source centre, source size.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);
    // A frame of a picture file not loaded yet: the file is loaded through the texture cache when
    // the texture is first asked for, and then held like any frame's texture until
    // `releasePicture`. Null for an empty path.
    static SpriteFrame* createWithTextureFile(const std::string& file, const Rect& rect, bool rotated,
                                              const Vec2& offset, const Size& originalSize);
    ~SpriteFrame() override;

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);

    // Loads a frame's picture file on the first call; null when it could not be loaded.
    Texture2D* getTexture() const { return _texture ? _texture : loadTexture(); }
    void setTexture(Texture2D* texture);
    // The texture when there is one, without loading a picture file still waiting.
    Texture2D* getLoadedTexture() const { return _texture; }
    // Whether the frame's texture comes from a picture file it can load again.
    bool isFromPictureFile() const { return !_pictureFile.empty(); }
    // A frame of a picture file lets its loaded texture go; the file is loaded again at the next
    // use. Other frames keep theirs.
    void releasePicture();
    // Whether the frame shows `texture`, without loading a picture file still waiting.
    bool usesTexture(const Texture2D* texture) const;
    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& r) { _rect = r; }
    const Rect& getRectInPixels() const { return _rect; }
    bool isRotated() const { return _rotated; }
    void setRotated(bool r) { _rotated = r; }
    const Vec2& getOffset() const { return _offset; }
    void setOffset(const Vec2& o) { _offset = o; }
    const Vec2& getOffsetInPixels() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }
    void setOriginalSize(const Size& s) { _originalSize = s; }
    const Size& getOriginalSizeInPixels() const { return _originalSize; }
    SpriteFrame* clone() const;

private:
    friend class SpriteFrameCache;
    Texture2D* loadTexture() const;
    void setGeometry(const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);
    mutable Texture2D* _texture = nullptr;
    mutable std::string _textureFile;  // the picture to load at first use
    std::string _pictureFile;          // the picture a frame of a file loads, kept once loaded
    int _cacheEntries = 0;             // names the frame cache holds it under
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
