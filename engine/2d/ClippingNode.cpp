#include "engine/2d/ClippingNode.h"

#include <cairo.h>

#include "engine/Renderer.h"

namespace engine {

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
    int w = renderer->getWidth(), h = renderer->getHeight();
    // The stencil drawn alone, at the same place as it would be on the target.
    Renderer stencilTarget(w, h, renderer->getBaseTransform());
    _stencil->visit(&stencilTarget, t, flags);
    stencilTarget.flush();
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_surface_flush(mask);
    const unsigned char* sdata = cairo_image_surface_get_data(stencilTarget.getSurface());
    int sstride = cairo_image_surface_get_stride(stencilTarget.getSurface());
    unsigned char* mdata = cairo_image_surface_get_data(mask);
    int mstride = cairo_image_surface_get_stride(mask);
    unsigned limit = _alphaThreshold >= 1.0f ? 0u : unsigned(std::max(0.0f, _alphaThreshold) * 255.0f);
    for (int y = 0; y < h; ++y) {
        const uint32_t* srow = reinterpret_cast<const uint32_t*>(sdata + y * sstride);
        unsigned char* mrow = mdata + y * mstride;
        for (int x = 0; x < w; ++x) {
            bool inside = (srow[x] >> 24) > limit;
            mrow[x] = (inside != _inverted) ? 255 : 0;
        }
    }
    cairo_surface_mark_dirty(mask);

    cairo_t* cr = renderer->getContext();
    cairo_push_group(cr);
    Node::visit(renderer, parentTransform, flags);
    cairo_pattern_t* content = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source(cr, content);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_pattern_destroy(content);
    cairo_surface_destroy(mask);
}

}  // namespace engine
