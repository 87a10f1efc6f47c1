#include "engine/Renderer.h"

#include "engine/Director.h"
#include "engine/Node.h"

namespace engine {

Renderer::Renderer(int width, int height, const AffineTransform& base)
    : _width(width > 0 ? width : 1), _height(height > 0 ? height : 1), _base(base) {
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
    _cr = cairo_create(_surface);
    cairo_set_antialias(_cr, CAIRO_ANTIALIAS_GRAY);
}

Renderer* Renderer::createForFrame() {
    GLView* view = Director::getInstance()->getOpenGLView();
    Size frame = view ? view->getFrameSize() : Director::getInstance()->getWinSize();
    float sx = view ? view->getScaleX() : 1.0f, sy = view ? view->getScaleY() : 1.0f;
    AffineTransform base{sx, 0, 0, -sy, 0, frame.height};
    return new Renderer(static_cast<int>(frame.width), static_cast<int>(frame.height), base);
}

Renderer::~Renderer() {
    cairo_destroy(_cr);
    cairo_surface_destroy(_surface);
}

cairo_matrix_t Renderer::toCairo(const AffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

void Renderer::clear(const Color4F& c) {
    cairo_save(_cr);
    cairo_identity_matrix(_cr);
    cairo_set_operator(_cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(_cr, c.r, c.g, c.b, c.a);
    cairo_paint(_cr);
    cairo_restore(_cr);
}

void Renderer::applyTransform(const AffineTransform& nodeToWorld) {
    cairo_matrix_t m = toCairo(_base * nodeToWorld);
    cairo_set_matrix(_cr, &m);
}

void Renderer::fillRect(const AffineTransform& nodeToWorld, const Rect& r, const Color4F& c) {
    if (c.a <= 0 || r.size.width <= 0 || r.size.height <= 0) return;
    cairo_save(_cr);
    applyTransform(nodeToWorld);
    cairo_rectangle(_cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
    cairo_set_source_rgba(_cr, c.r, c.g, c.b, c.a);
    cairo_fill(_cr);
    cairo_restore(_cr);
}

void Renderer::drawNode(Node* node, const AffineTransform& parentTransform) {
    if (node) node->visit(this, parentTransform, 0);
    cairo_surface_flush(_surface);
}

bool Renderer::writePNG(const std::string& path) const {
    cairo_surface_flush(_surface);
    return cairo_surface_write_to_png(_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Color4B Renderer::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color4B(0, 0, 0, 0);
    cairo_surface_flush(_surface);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    int stride = cairo_image_surface_get_stride(_surface);
    uint32_t px = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    uint8_t a = px >> 24, r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
    if (a == 0) return Color4B(0, 0, 0, 0);
    auto un = [a](uint8_t v) { return static_cast<uint8_t>((v * 255 + a / 2) / a); };
    return Color4B(un(r), un(g), un(b), a);
}

Color4B Renderer::pixelAtPoint(const Vec2& p) const {
    Vec2 q = _base.apply(p);
    return pixelAt(static_cast<int>(q.x), static_cast<int>(q.y));
}

}  // namespace engine
