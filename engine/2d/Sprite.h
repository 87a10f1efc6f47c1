// A picture node: a texture rectangle or sprite frame, drawn with the node's colour multiplied in.
// Anchored at its centre. Without a texture but with a rectangle it draws a box in its colour.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();
    // Null when the file is missing or cannot be decoded.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    // A sprite of the file, or a visible placeholder box (with a log line) when it cannot be loaded;
    // for places that need a node anyway.
    static Sprite* createOrPlaceholder(const std::string& filename,
                                       const Size& placeholderSize = Size(64, 64));
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    virtual void setTexture(Texture2D* texture);
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture; }
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    // A frame describing what is shown now (autoreleased).
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool f) { _flippedX = f; }
    void setFlippedY(bool f) { _flippedY = f; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    // Offset of the drawn rectangle inside the untrimmed content.
    const Vec2& getOffsetPosition() const { return _offsetPosition; }
    bool isPlaceholder() const { return _placeholder; }
    void setPlaceholder(const Size& size);

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;
    // Draws the picture with a given colour and opacity (progress timers and others reuse it).
    void drawPicture(Renderer* renderer, const AffineTransform& transform, const Color3B& color,
                     uint8_t opacity);

    Sprite();

protected:
    void dropTintCache();

    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _unflippedOffset;  // frame offset from the untrimmed centre
    Vec2 _offsetPosition;   // bottom-left of the drawn rectangle in content space
    bool _flippedX = false, _flippedY = false;
    bool _placeholder = false;
    bool _hasRect = false;
    // Tinted copy of the rectangle, remade when the colour or picture changes.
    struct _cairo_surface* _tinted = nullptr;
    Color3B _tintedColor;
};

}  // namespace engine
