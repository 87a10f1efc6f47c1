// Nine-slice sprite: the corners keep their size, the edges and centre stretch to the content size.
// Cap insets are the left/top/right/bottom borders in source pixels (a rect whose origin is the
// left/top border and whose size is the middle part); zero insets give the middle third of each axis.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    // Null when the picture cannot be loaded.
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name,
                                                   const Rect& capInsets = Rect::ZERO);
    // The picture of the file, or a placeholder box when it cannot be loaded.
    static Scale9Sprite* createOrPlaceholder(const std::string& file);
    // The placeholder box alone, for a caller that has already said which picture is missing.
    static Scale9Sprite* createPlaceholder();
    Scale9Sprite();
    ~Scale9Sprite() override;
    bool init() override;
    virtual bool initWithFile(const std::string& file, const Rect& rect = Rect::ZERO,
                              const Rect& capInsets = Rect::ZERO);
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    virtual bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);

    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    void setCapInsets(const Rect& insets);
    Rect getCapInsets() const;
    void setInsetLeft(float v);
    void setInsetTop(float v);
    void setInsetRight(float v);
    void setInsetBottom(float v);
    float getInsetLeft() const { return _left; }
    float getInsetTop() const { return _top; }
    float getInsetRight() const { return _right; }
    float getInsetBottom() const { return _bottom; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return _contentSize; }
    const Size& getOriginalSize() const { return _originalSize; }
    void setScale9Enabled(bool e) { _scale9Enabled = e; }
    bool isScale9Enabled() const { return _scale9Enabled; }
    bool isPlaceholder() const { return _placeholder; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    bool adoptPicture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets);
    void setInsetsFrom(const Rect& capInsets);
    // The unrotated source picture: the held texture's own surface, the part at `_sourceOrigin`,
    // or a copy of a turned part.
    struct _cairo_surface* _surface = nullptr;
    Texture2D* _texture = nullptr;
    Vec2 _sourceOrigin;
    struct _cairo_surface* _tinted = nullptr;
    Color3B _tintedColor;
    Size _originalSize;
    float _left = 0, _top = 0, _right = 0, _bottom = 0;
    bool _scale9Enabled = true;
    bool _placeholder = false;
};

// Also reachable under the widget namespaces, where callers may look for it.
namespace ui {
using engine::Scale9Sprite;
}
namespace extension {
using engine::Scale9Sprite;
}

}  // namespace engine
