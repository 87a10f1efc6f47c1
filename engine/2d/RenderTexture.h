// An off-screen target of width x height pixels (one per design unit, origin bottom-left). Between
// begin() and end() it is the current target: draw into it with
//     rt->begin(); node->visit(rt->getRenderer(), AffineTransform::IDENTITY, 0); rt->end();
// (or visitNode). Shown in the scene like a sprite of its picture.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"

namespace engine {

class Image;
class Sprite;
class Texture2D;

class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    static RenderTexture* create(int width, int height, int pixelFormat);
    RenderTexture();
    ~RenderTexture() override;
    virtual bool initWithWidthAndHeight(int width, int height);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    void clear(float r, float g, float b, float a);
    // Draws a node as its own root (its position relative to the target's origin).
    void visitNode(Node* node);
    Renderer* getRenderer() const { return _renderer.get(); }

    // One straight RGBA pixel, (x, y) in target pixels from the bottom-left; transparent outside.
    Color4B readPixel(int x, int y) const;
    // The same from whatever target is current (a render texture between begin and end, or the
    // frame being drawn); transparent when there is none.
    static Color4B readPixelFromCurrentTarget(int x, int y);

    // PNG into the writable folder (or an absolute path).
    bool saveToFile(const std::string& filename, bool isRGBA = true,
                    const std::function<void(RenderTexture*, const std::string&)>& callback = nullptr);
    Image* newImage() const;  // caller releases
    Sprite* getSprite() const { return _sprite; }
    Texture2D* getTexture() const { return _texture; }

    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags) override;

protected:
    std::unique_ptr<Renderer> _renderer;
    Texture2D* _texture = nullptr;
    Sprite* _sprite = nullptr;
    bool _begun = false;
};

}  // namespace engine
