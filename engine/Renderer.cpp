#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/2d/PngFile.h"
#include "engine/Director.h"
#include "engine/Node.h"

namespace engine {

Renderer::Renderer(int width, int height, const AffineTransform& base)
    : _width(width > 0 ? width : 1), _height(height > 0 ? height : 1), _base(base) {
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
    _cr = cairo_create(_surface);
    cairo_set_antialias(_cr, CAIRO_ANTIALIAS_GRAY);
}

int Renderer::frameSide(float pixels) {
    // NaN and values below one pixel give one pixel; infinity and huge values the largest side.
    if (!(pixels >= 1.f)) return 1;
    if (pixels >= static_cast<float>(kMaxSide)) return kMaxSide;
    return static_cast<int>(pixels);
}

Renderer* Renderer::createForFrame() {
    GLView* view = Director::getInstance()->getOpenGLView();
    Size frame = view ? view->getFrameSize() : Director::getInstance()->getWinSize();
    float sx = view ? view->getScaleX() : 1.0f, sy = view ? view->getScaleY() : 1.0f;
    AffineTransform base{sx, 0, 0, -sy, 0, frame.height};
    return new Renderer(frameSide(frame.width), frameSide(frame.height), base);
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
    pushCurrent(this);
    if (node) node->visit(this, parentTransform, 0);
    popCurrent();
    cairo_surface_flush(_surface);
}

namespace {
std::vector<Renderer*>& currentStack() {
    static std::vector<Renderer*> stack;
    return stack;
}

// Whether the quad (0, 0, w, h) under this user-to-pixel matrix can reach a pixel of a target of
// width x height pixels.
bool touchesTarget(const cairo_matrix_t& m, double w, double h, int width, int height) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const double corners[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    for (int i = 0; i < 4; ++i) {
        double x = corners[i][0], y = corners[i][1];
        cairo_matrix_transform_point(&m, &x, &y);
        x0 = i ? std::min(x0, x) : x;
        y0 = i ? std::min(y0, y) : y;
        x1 = i ? std::max(x1, x) : x;
        y1 = i ? std::max(y1, y) : y;
    }
    // A painted quad fades out over up to one magnified source pixel beyond its corners.
    const double margin = Renderer::kMaxPaintScale + 1;
    return x1 > -margin && y1 > -margin && x0 < width + margin && y0 < height + margin;
}

}  // namespace

Renderer* Renderer::getCurrent() {
    return currentStack().empty() ? nullptr : currentStack().back();
}
void Renderer::pushCurrent(Renderer* r) {
    currentStack().push_back(r);
}
void Renderer::popCurrent() {
    if (!currentStack().empty()) currentStack().pop_back();
}

bool Renderer::paintsWithoutMask(const cairo_matrix_t& m) {
    // Quarter turns come out of the rotation maths with tiny non-zero terms; they stay upright.
    auto zero = [](double v) { return std::fabs(v) < 1e-9; };
    bool upright = (zero(m.xy) && zero(m.yx)) || (zero(m.xx) && zero(m.yy));
    if (upright) return false;
    // The fade at a painted edge spans one source pixel: past this magnification it would show
    // as a soft border, so those quads are still filled.
    double sx = std::hypot(m.xx, m.yx), sy = std::hypot(m.xy, m.yy);
    return sx <= kMaxPaintScale && sy <= kMaxPaintScale;
}

void Renderer::drawSurface(const AffineTransform& nodeToWorld, cairo_surface_t* surface, const Rect& src,
                           const Rect& dst, bool rotated, double alpha, bool smooth, bool flipX, bool flipY) {
    if (!surface || alpha <= 0 || dst.size.width <= 0 || dst.size.height <= 0) return;
    float sw = rotated ? src.size.height : src.size.width, sh = rotated ? src.size.width : src.size.height;
    if (sw <= 0 || sh <= 0) return;
    cairo_save(_cr);
    applyTransform(nodeToWorld);
    // Local space of the quad: origin at its top-left, y down, one unit per source pixel.
    cairo_translate(_cr, dst.origin.x, dst.origin.y + dst.size.height);
    cairo_scale(_cr, 1, -1);
    double w = rotated ? sh : sw, h = rotated ? sw : sh;
    cairo_scale(_cr, dst.size.width / w, dst.size.height / h);
    if (flipX) {
        cairo_translate(_cr, w, 0);
        cairo_scale(_cr, -1, 1);
    }
    if (flipY) {
        cairo_translate(_cr, 0, h);
        cairo_scale(_cr, 1, -1);
    }
    cairo_matrix_t ctm;
    cairo_get_matrix(_cr, &ctm);
    if (!touchesTarget(ctm, w, h, _width, _height)) {
        cairo_restore(_cr);
        return;
    }
    // The source rectangle as a surface of its own, so that edge pixels repeat outwards instead
    // of blending with the neighbouring picture when scaled. A whole picture is its own source:
    // cairo copies a part's pixels for every draw.
    const double partW = rotated ? h : w, partH = rotated ? w : h;
    const bool whole = src.origin.x == 0 && src.origin.y == 0 &&
                       partW == cairo_image_surface_get_width(surface) &&
                       partH == cairo_image_surface_get_height(surface);
    cairo_surface_t* part =
        whole ? cairo_surface_reference(surface)
              : cairo_surface_create_for_rectangle(surface, src.origin.x, src.origin.y, partW, partH);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(part);
    cairo_matrix_t m;
    if (rotated)
        cairo_matrix_init(&m, 0, 1, -1, 0, h, 0);
    else
        cairo_matrix_init_identity(&m);
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_set_filter(p, smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    if (paintsWithoutMask(ctm)) {
        // Turned quads: painting the part on its own (transparent outside) gives the edge the same
        // one-pixel fade a filled rectangle has, without cairo rasterising a mask per quad.
        cairo_pattern_set_extend(p, CAIRO_EXTEND_NONE);
        cairo_set_source(_cr, p);
        if (alpha >= 1)
            cairo_paint(_cr);
        else
            cairo_paint_with_alpha(_cr, alpha);
    } else {
        // Upright quads keep sharp, padded edges; their rectangles cost cairo no mask. Each pixel
        // belongs whole to the quad covering its centre, so quads that share an edge (the parts of
        // a nine-slice picture) meet without a seam of half-covered pixels.
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        cairo_set_source(_cr, p);
        cairo_set_antialias(_cr, CAIRO_ANTIALIAS_NONE);
        cairo_rectangle(_cr, 0, 0, w, h);
        if (alpha >= 1) {
            cairo_fill(_cr);
        } else {
            cairo_clip(_cr);
            cairo_paint_with_alpha(_cr, alpha);
        }
    }
    cairo_pattern_destroy(p);
    cairo_surface_destroy(part);
    cairo_restore(_cr);
}

cairo_surface_t* Renderer::tintedCopy(cairo_surface_t* surface, const Rect& src, const Color3B& tint) {
    int x0 = static_cast<int>(src.origin.x), y0 = static_cast<int>(src.origin.y);
    int w = static_cast<int>(src.size.width + 0.5f), h = static_cast<int>(src.size.height + 0.5f);
    if (w <= 0 || h <= 0) return nullptr;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_surface(cr, surface, -x0, -y0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out);
    unsigned char* data = cairo_image_surface_get_data(out);
    int stride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t px = row[x];
            uint32_t a = px >> 24, r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
            r = (r * tint.r + 127) / 255;
            g = (g * tint.g + 127) / 255;
            b = (b * tint.b + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(out);
    return out;
}

void Renderer::drawPlaceholder(const AffineTransform& nodeToWorld, const Size& size, const Color3B& tint,
                               double alpha) {
    if (alpha <= 0 || size.width <= 0 || size.height <= 0) return;
    cairo_save(_cr);
    applyTransform(nodeToWorld);
    double r = 0.85 * tint.r / 255.0, g = 0.35 * tint.g / 255.0, b = 0.85 * tint.b / 255.0;
    cairo_rectangle(_cr, 0, 0, size.width, size.height);
    cairo_set_source_rgba(_cr, r, g, b, 0.35 * alpha);
    cairo_fill_preserve(_cr);
    cairo_move_to(_cr, 0, 0);
    cairo_line_to(_cr, size.width, size.height);
    cairo_move_to(_cr, 0, size.height);
    cairo_line_to(_cr, size.width, 0);
    cairo_set_source_rgba(_cr, r, g, b, alpha);
    cairo_set_line_width(_cr, 2);
    cairo_stroke(_cr);
    cairo_restore(_cr);
}

void Renderer::pushClipRect(const AffineTransform& nodeToWorld, const Rect& r) {
    cairo_save(_cr);
    applyTransform(nodeToWorld);
    cairo_rectangle(_cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
    cairo_identity_matrix(_cr);
    cairo_clip(_cr);
}

void Renderer::popClip() {
    cairo_restore(_cr);
}

bool Renderer::writePNG(const std::string& path) const {
    return writePngFile(_surface, path);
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
