#include "engine/2d/ClippingNode.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"

namespace engine {

namespace {

// A rectangle of whole target pixels, [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelBox movedBy(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

// The pixels of the target that its current clip leaves open (the whole target without one).
PixelBox openBox(Renderer* renderer) {
    cairo_t* cr = renderer->getContext();
    double x0, y0, x1, y1;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    cairo_restore(cr);
    auto side = [](double v, int limit) { return static_cast<int>(std::clamp(v, 0.0, double(limit))); };
    const int w = renderer->getWidth(), h = renderer->getHeight();
    PixelBox box{side(std::floor(x0), w), side(std::floor(y0), h), side(std::ceil(x1), w),
                 side(std::ceil(y1), h)};
    return box.empty() ? PixelBox{} : box;
}

// The mask of a drawn stencil: 255 where the content shows, 0 elsewhere. Cropped, it covers only
// the rows and columns where something shows; `shown` gets its place in the stencil's pixels.
cairo_surface_t* maskOf(cairo_surface_t* stencil, unsigned limit, bool inverted, bool crop, PixelBox* shown) {
    const int w = cairo_image_surface_get_width(stencil), h = cairo_image_surface_get_height(stencil);
    const unsigned char* sdata = cairo_image_surface_get_data(stencil);
    const int sstride = cairo_image_surface_get_stride(stencil);
    auto inside = [&](int x, int y) {
        const uint32_t px = reinterpret_cast<const uint32_t*>(sdata + y * sstride)[x];
        return ((px >> 24) > limit) != inverted;
    };
    PixelBox box{0, 0, w, h};
    if (crop) {
        box = PixelBox{w, h, 0, 0};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (inside(x, y))
                    box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1),
                           std::max(box.y1, y + 1)};
        if (box.empty()) box = PixelBox{};
    }
    *shown = box;
    cairo_surface_t* mask =
        cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(box.width(), 1), std::max(box.height(), 1));
    cairo_surface_flush(mask);
    unsigned char* mdata = cairo_image_surface_get_data(mask);
    const int mstride = cairo_image_surface_get_stride(mask);
    if (box.empty()) mdata[0] = 0;
    for (int y = box.y0; y < box.y1; ++y) {
        unsigned char* mrow = mdata + (y - box.y0) * mstride;
        for (int x = box.x0; x < box.x1; ++x) mrow[x - box.x0] = inside(x, y) ? 255 : 0;
    }
    cairo_surface_mark_dirty(mask);
    return mask;
}

}  // namespace

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode() {
    if (_stencil) {
        if (_stencil->isRunning()) _stencil->onExit();
        _stencil->release();
    }
}

ClippingNode* ClippingNode::create() {
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* c = new ClippingNode();
    if (c->init(stencil)) {
        c->autorelease();
        return c;
    }
    delete c;
    return nullptr;
}

bool ClippingNode::init() {
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    _alphaThreshold = 1.0f;
    _inverted = false;
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    if (stencil) stencil->retain();
    if (_stencil) {
        if (_stencil->isRunning()) _stencil->onExit();
        _stencil->release();
    }
    _stencil = stencil;
    if (_stencil && _running) _stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil && !_stencil->isRunning()) _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (_stencil) _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (_stencil) _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags) {
    if (!_visible || !renderer) return;
    if (!_stencil) {
        // Nothing to clip with: a plain clip shows nothing, an inverted one everything.
        if (_inverted) Node::visit(renderer, parentTransform, flags);
        return;
    }
    AffineTransform t = parentTransform * getNodeToParentTransform();
    cairo_t* cr = renderer->getContext();
    // Only pixels the target's clip leaves open can change: the stencil is drawn over those alone.
    const PixelBox area =
        boundsSurfaces() ? openBox(renderer) : PixelBox{0, 0, renderer->getWidth(), renderer->getHeight()};
    PixelBox shown;
    cairo_surface_t* mask = nullptr;
    {
        // The stencil drawn alone, at the same place as it would be on the target.
        Renderer stencilTarget(
            area.width(), area.height(),
            AffineTransform::translation(-area.x0, -area.y0) * renderer->getBaseTransform());
        _stencil->visit(&stencilTarget, t, flags);
        stencilTarget.flush();
        unsigned limit = _alphaThreshold >= 1.0f ? 0u : unsigned(std::max(0.0f, _alphaThreshold) * 255.0f);
        mask = maskOf(stencilTarget.getSurface(), limit, _inverted, boundsSurfaces(), &shown);
    }
    shown = shown.movedBy(area.x0, area.y0);

    // The content is gathered in a group only over the pixels the mask shows.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, shown.x0, shown.y0, shown.width(), shown.height());
    cairo_clip(cr);
    cairo_push_group(cr);
    Node::visit(renderer, parentTransform, flags);
    cairo_pattern_t* content = cairo_pop_group(cr);
    cairo_set_source(cr, content);
    cairo_mask_surface(cr, mask, shown.x0, shown.y0);
    cairo_restore(cr);
    cairo_pattern_destroy(content);
    cairo_surface_destroy(mask);
}

}  // namespace engine
