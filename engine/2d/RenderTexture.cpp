/*
 * Owns an off-screen Renderer and shows its picture in the scene through a sprite. The texture is
 * made from the renderer's own surface and the sprite from that texture, and visit flushes the
 * renderer before the sprite is drawn. begin and end push and pop the current target as a pair
 * tracked by _begun, while clear, visitNode and saveToFile reach the renderer directly and work
 * outside the pair too.
 */
#include "engine/2d/RenderTexture.h"

#include <cairo.h>

#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/FileUtils.h"
#include "engine/Renderer.h"

namespace engine {

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    // Destroyed between begin and end, the object must take its renderer off the stack, as the
    // renderer is deleted with it.
    if (_begun) Renderer::popCurrent();
    if (_sprite) _sprite->release();
    if (_texture) _texture->release();
}

RenderTexture* RenderTexture::create(int width, int height) {
    auto* r = new RenderTexture();
    if (r->initWithWidthAndHeight(width, height)) {
        r->autorelease();
        return r;
    }
    delete r;
    return nullptr;
}

// The pixel format is accepted but has no effect.
RenderTexture* RenderTexture::create(int width, int height, int) {
    return create(width, height);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (width <= 0 || height <= 0 || !Node::init()) return false;
    // The base transform turns y up into rows counted down: in a target 100 high, y = 30 lands at
    // 70.
    _renderer.reset(new Renderer(width, height, AffineTransform{1, 0, 0, -1, 0, double(height)}));
    _renderer->clear(Color4F(0, 0, 0, 0));
    _texture = new Texture2D();
    _texture->initWithSurface(cairo_surface_reference(_renderer->getSurface()));
    _sprite = Sprite::createWithTexture(_texture);
    // The texture came from new and is already owned, but the sprite comes back autoreleased and
    // needs this retain to match the release in the destructor.
    _sprite->retain();
    _sprite->setAnchorPoint(Vec2(0, 0));
    setContentSize(Size(float(width), float(height)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void RenderTexture::begin() {
    // A repeated begin pushes nothing, so one end still balances it.
    if (_begun) return;
    _begun = true;
    Renderer::pushCurrent(_renderer.get());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::end() {
    if (!_begun) return;
    _begun = false;
    _renderer->flush();
    Renderer::popCurrent();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    _renderer->clear(Color4F(r, g, b, a));
}

void RenderTexture::visitNode(Node* node) {
    if (!node) return;
    node->visit(_renderer.get(), AffineTransform::IDENTITY, 0);
    _renderer->flush();
}

Color4B RenderTexture::readPixel(int x, int y) const {
    // pixelAt counts rows from the top: with height 100, y = 0 reads row 99.
    return _renderer->pixelAt(x, _renderer->getHeight() - 1 - y);
}

Color4B RenderTexture::readPixelFromCurrentTarget(int x, int y) {
    Renderer* r = Renderer::getCurrent();
    if (!r) return Color4B(0, 0, 0, 0);
    r->flush();
    return r->pixelAt(x, r->getHeight() - 1 - y);
}

bool RenderTexture::saveToFile(const std::string& filename, bool,
                               const std::function<void(RenderTexture*, const std::string&)>& callback) {
    std::string path = FileUtils::getInstance()->isAbsolutePath(filename)
                           ? filename
                           : FileUtils::getInstance()->getWritablePath() + filename;
    bool ok = _renderer->writePNG(path);
    // Runs before the method returns, also after a failed write; only the return value tells the
    // two apart.
    if (callback) callback(this, path);
    return ok;
}

Image* RenderTexture::newImage() const {
    auto* img = new Image();
    int w = _renderer->getWidth(), h = _renderer->getHeight();
    std::vector<unsigned char> rgba(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are copied in pixelAt's order, top row first, without the turn readPixel makes.
            Color4B c = _renderer->pixelAt(x, y);
            unsigned char* p = &rgba[(size_t(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    img->initWithRawData(rgba.data(), w, h);
    return img;
}

void RenderTexture::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags) {
    if (!_visible || !renderer) return;
    if (renderer == _renderer.get()) return;  // never into itself
    _renderer->flush();
    AffineTransform t = parentTransform * getNodeToParentTransform();
    // The sprite is held outside the child list, so it is given this node's opacity and colour by
    // hand.
    _sprite->updateDisplayedOpacity(_displayedOpacity);
    _sprite->updateDisplayedColor(_displayedColor);
    // The sprite takes the combined transform t, while Node::visit is given the parent's. The
    // picture goes first, so what Node::visit draws lies over it.
    _sprite->visit(renderer, t, flags);
    Node::visit(renderer, parentTransform, flags);
}

}  // namespace engine
