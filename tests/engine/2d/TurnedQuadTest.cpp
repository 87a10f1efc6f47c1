// Turned and skewed quads are painted straight from their source rectangle instead of filled as
// rectangles: the picture they leave must match the filled drawing (inside exactly, at the edge
// within antialiasing), with nothing from neighbouring pictures bleeding in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Renderer.h"

using namespace engine;

namespace {

// The quad drawing as it was before turned quads were painted: the source part with padded
// edges, filled as a rectangle (or clipped and painted when translucent).
void drawFilled(Renderer& r, const AffineTransform& nodeToWorld, cairo_surface_t* surface, const Rect& src,
                const Rect& dst, bool rotated, double alpha, bool flipX) {
    cairo_t* cr = r.getContext();
    float sw = rotated ? src.size.height : src.size.width, sh = rotated ? src.size.width : src.size.height;
    cairo_save(cr);
    r.applyTransform(nodeToWorld);
    cairo_translate(cr, dst.origin.x, dst.origin.y + dst.size.height);
    cairo_scale(cr, 1, -1);
    double w = rotated ? sh : sw, h = rotated ? sw : sh;
    cairo_scale(cr, dst.size.width / w, dst.size.height / h);
    if (flipX) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_surface_t* part = cairo_surface_create_for_rectangle(surface, src.origin.x, src.origin.y,
                                                               rotated ? h : w, rotated ? w : h);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(part);
    cairo_matrix_t m;
    if (rotated)
        cairo_matrix_init(&m, 0, 1, -1, 0, h, 0);
    else
        cairo_matrix_init_identity(&m);
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    if (alpha >= 1) {
        cairo_fill(cr);
    } else {
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_pattern_destroy(p);
    cairo_surface_destroy(part);
    cairo_restore(cr);
    cairo_surface_flush(r.getSurface());
}

// A 64×48 sheet: a 20×30 picture at (8, 6) with a red frame inside its edge and a blue-to-white
// gradient within, a stored-turned one at (36, 6) (28×20), and one opaque colour everywhere else.
cairo_surface_t* makeSheet(double r, double g, double b) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 48);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    auto picture = [&](double x, double y, double w, double h) {
        cairo_rectangle(cr, x, y, w, h);
        cairo_set_source_rgb(cr, 0.9, 0.1, 0.1);
        cairo_fill(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.1, 0.2, 0.9);
        cairo_pattern_add_color_stop_rgb(g, 1, 1, 1, 1);
        cairo_rectangle(cr, x + 2, y + 2, w - 4, h - 4);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    };
    picture(8, 6, 20, 30);
    picture(36, 6, 28, 20);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

struct Diff {
    int inside = 0;   // largest channel difference where the filled quad covers a pixel and its neighbours
    int edge = 0;     // largest channel difference elsewhere
    double mean = 0;  // mean difference over the pixels either drawing touched
};

Diff compare(const Renderer& painted, const Renderer& filled) {
    Diff d;
    long sum = 0, touched = 0;
    for (int y = 0; y < painted.getHeight(); ++y)
        for (int x = 0; x < painted.getWidth(); ++x) {
            Color4B p = painted.pixelAt(x, y), f = filled.pixelAt(x, y);
            // Premultiplied, as seen over black.
            auto pm = [](const Color4B& c, uint8_t v) { return int(v) * c.a / 255; };
            int diff = std::max({std::abs(pm(p, p.r) - pm(f, f.r)), std::abs(pm(p, p.g) - pm(f, f.g)),
                                 std::abs(pm(p, p.b) - pm(f, f.b)), std::abs(int(p.a) - int(f.a))});
            bool interior = f.a > 0;
            for (int dy = -1; dy <= 1 && interior; ++dy)
                for (int dx = -1; dx <= 1 && interior; ++dx)
                    if (filled.pixelAt(x + dx, y + dy).a < f.a) interior = false;
            int& worst = interior ? d.inside : d.edge;
            worst = std::max(worst, diff);
            if (p.a > 0 || f.a > 0) {
                sum += diff;
                ++touched;
            }
        }
    d.mean = touched ? double(sum) / double(touched) : 0;
    return d;
}

bool sameImage(const Renderer& a, const Renderer& b) {
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (!(a.pixelAt(x, y) == b.pixelAt(x, y))) return false;
    return true;
}

}  // namespace

TEST(TurnedQuadTest, OnlyTurnedQuadsWithinTheMagnificationLimitArePainted) {
    struct Case {
        const char* name;
        AffineTransform t;
        bool painted;
    } cases[] = {
        {"identity", AffineTransform::IDENTITY, false},
        {"scaled", AffineTransform::scaling(3, 0.5), false},
        {"flipped", AffineTransform::scaling(-1, -1), false},
        {"quarter turn", AffineTransform::rotation(90), false},
        {"half turn, magnified", AffineTransform::rotation(180) * AffineTransform::scaling(4, 4), false},
        {"three quarters", AffineTransform::rotation(-90), false},
        {"turned", AffineTransform::rotation(30), true},
        {"turned and doubled", AffineTransform::rotation(30) * AffineTransform::scaling(2, 2), true},
        {"turned and tripled", AffineTransform::rotation(30) * AffineTransform::scaling(3, 1), false},
        {"turned and shrunk", AffineTransform::rotation(200) * AffineTransform::scaling(0.25, 0.5), true},
        {"skewed", AffineTransform{1, 0.3, 0, 1, 0, 0}, true},
    };
    for (const Case& c : cases) {
        cairo_matrix_t m = Renderer::toCairo(c.t);
        EXPECT_EQ(Renderer::paintsWithoutMask(m), c.painted) << c.name;
    }
}

TEST(TurnedQuadTest, PaintedQuadsMatchTheFilledDrawing) {
    // Two sheets differing only around the pictures: nothing of that may reach the frame.
    cairo_surface_t* sheet = makeSheet(1, 0, 1);
    cairo_surface_t* otherSheet = makeSheet(0, 1, 0);
    const AffineTransform base{1, 0, 0, -1, 0, 160};
    struct Case {
        const char* name;
        double degrees, sx, sy, alpha;
        bool rotated, flipX;
        int edge;         // largest difference at the edge, where the fade is shaped differently
        double meanDiff;  // mean difference over all pixels either drawing touched
    } cases[] = {
        {"turned", 30, 1, 1, 1, false, false, 32, 2},
        {"turned translucent", 47, 1, 1, 0.5, false, false, 16, 1.5},
        {"turned, magnified", 120, 1.5, 2, 1, false, false, 64, 6},
        {"turned, shrunk", 300, 0.5, 0.75, 1, false, false, 64, 8},
        {"turned, flipped", 15, 1, 1, 0.8, false, true, 24, 1.5},
        {"stored turned, turned", 70, 1.25, 1, 1, true, false, 40, 2.5},
    };
    for (const Case& c : cases) {
        AffineTransform t = AffineTransform::translation(80.3, 79.6) * AffineTransform::rotation(c.degrees) *
                            AffineTransform::scaling(c.sx, c.sy) * AffineTransform::translation(-10, -15);
        Rect src = c.rotated ? Rect(36, 6, 20, 28) : Rect(8, 6, 20, 30);
        Rect dst(0, 0, 20, c.rotated ? 28 : 30);
        Renderer painted(160, 160, base), other(160, 160, base), filled(160, 160, base);
        for (Renderer* r : {&painted, &other, &filled}) r->clear(Color4F(0, 0, 0, 0));
        ASSERT_TRUE(Renderer::paintsWithoutMask(Renderer::toCairo(base * t))) << c.name;
        painted.drawSurface(t, sheet, src, dst, c.rotated, c.alpha, true, c.flipX);
        other.drawSurface(t, otherSheet, src, dst, c.rotated, c.alpha, true, c.flipX);
        painted.flush();
        other.flush();
        drawFilled(filled, t, sheet, src, dst, c.rotated, c.alpha, c.flipX);
        Diff d = compare(painted, filled);
        EXPECT_LE(d.inside, 1) << c.name;
        EXPECT_LE(d.edge, c.edge) << c.name;
        EXPECT_LE(d.mean, c.meanDiff) << c.name;
        EXPECT_TRUE(sameImage(painted, other)) << c.name;
        // The middle of the quad shows the picture's gradient.
        Color4B mid = painted.pixelAtPoint(t.apply(Vec2(10, 15)));
        EXPECT_EQ(mid.a, uint8_t(std::lround(255 * c.alpha))) << c.name;
        EXPECT_GT(mid.b, mid.r) << c.name;
    }
    cairo_surface_destroy(sheet);
    cairo_surface_destroy(otherSheet);
}

namespace {

// The 20 x 30 picture of the sheet at (8, 6) as a surface of its own.
cairo_surface_t* copyPicture(cairo_surface_t* sheet) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 30);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_surface(cr, sheet, -8, -6);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

}  // namespace

// Quads at or past the target's edge: what a small target shows equals the same window of a large
// target that holds the whole quad, so skipping quads that cannot reach the target loses nothing
// (quads wholly outside leave the small target empty).
TEST(TurnedQuadTest, QuadsBesideTheTargetLeaveWhatALargerTargetShows) {
    cairo_surface_t* sheet = makeSheet(1, 0, 1);
    const int side = 60, pad = 100;
    struct Case {
        const char* name;
        double x, y, degrees, scale;
        bool drawsInside;
        int tolerance;  // cairo rounds a painted quad's fade slightly differently where a target cuts it
    } cases[] = {
        {"inside", 30, 30, 0, 1, true, 0},
        {"across the left edge", -5, 30, 0, 1, true, 0},
        {"across the top edge, turned", 30, 63, 30, 1, true, 2},
        {"turned and magnified across the left edge", -20.5, 30, 45, 2, true, 2},
        {"just past the right edge", 70.2, 30, 0, 1, false, 0},
        {"far below", 30, -200, 0, 3, false, 0},
        {"far left, turned", -90, 30, 200, 0.5, false, 0},
    };
    for (const Case& c : cases) {
        const AffineTransform t =
            AffineTransform::translation(c.x, c.y) * AffineTransform::rotation(c.degrees) *
            AffineTransform::scaling(c.scale, c.scale) * AffineTransform::translation(-10, -15);
        Renderer small(side, side, AffineTransform{1, 0, 0, -1, 0, double(side)});
        Renderer large(side + 2 * pad, side + 2 * pad,
                       AffineTransform{1, 0, 0, -1, double(pad), double(side + pad)});
        for (Renderer* r : {&small, &large}) {
            r->clear(Color4F(0, 0, 0, 0));
            r->drawSurface(t, sheet, Rect(8, 6, 20, 30), Rect(0, 0, 20, 30), false, 1);
            r->flush();
        }
        bool any = false;
        int worst = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const Color4B s = small.pixelAt(x, y), l = large.pixelAt(x + pad, y + pad);
                worst = std::max({worst, std::abs(s.r - l.r), std::abs(s.g - l.g), std::abs(s.b - l.b),
                                  std::abs(s.a - l.a)});
                if (s.a > 0) any = true;
            }
        EXPECT_LE(worst, c.tolerance) << c.name;
        EXPECT_EQ(any, c.drawsInside) << c.name;
    }
    cairo_surface_destroy(sheet);
}

// A source rectangle that is a whole picture draws as the same picture cut from a sheet.
TEST(TurnedQuadTest, AWholePictureDrawsAsThePartOfASheet) {
    cairo_surface_t* sheet = makeSheet(0, 1, 0);
    cairo_surface_t* picture = copyPicture(sheet);
    const AffineTransform base{1, 0, 0, -1, 0, 160};
    struct Case {
        const char* name;
        AffineTransform t;
        double alpha;
        bool flipX;
    } cases[] = {
        {"as it is", AffineTransform::translation(20, 30), 1, false},
        {"magnified", AffineTransform::translation(10.4, 5.7) * AffineTransform::scaling(4, 3), 1, false},
        {"translucent, flipped", AffineTransform::translation(50, 40) * AffineTransform::scaling(2, 2), 0.5,
         true},
        {"turned", AffineTransform::translation(80, 80) * AffineTransform::rotation(30), 1, false},
    };
    for (const Case& c : cases) {
        Renderer whole(160, 160, base), part(160, 160, base);
        for (Renderer* r : {&whole, &part}) r->clear(Color4F(0, 0, 0, 0));
        whole.drawSurface(c.t, picture, Rect(0, 0, 20, 30), Rect(0, 0, 20, 30), false, c.alpha, true,
                          c.flipX);
        part.drawSurface(c.t, sheet, Rect(8, 6, 20, 30), Rect(0, 0, 20, 30), false, c.alpha, true, c.flipX);
        whole.flush();
        part.flush();
        EXPECT_TRUE(sameImage(whole, part)) << c.name;
        EXPECT_GT(whole.pixelAtPoint(c.t.apply(Vec2(10, 15))).a, 0) << c.name;
    }
    cairo_surface_destroy(picture);
    cairo_surface_destroy(sheet);
}
