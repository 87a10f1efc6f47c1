// The frame renderer's image size from the GL view's float frame size.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"

using namespace engine;

// Converting a float outside int's range is undefined, so the clamp has to come first; 2147483648
// is one past the largest 32-bit int. NaN fails every ordered comparison and must still end up as
// 1. 1.5 gives 1: fractions are cut, not rounded.
TEST(RendererFrameTest, FrameSidesOutsideTheImageRangeAreClampedBeforeConverting) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float pixels;
        int side;
    } cases[] = {
        {1920, 1920},
        {1.5f, 1},
        {1, 1},
        {0.5f, 1},
        {0, 1},
        {-inf, 1},
        {std::nanf(""), 1},
        {-5, 1},
        {inf, Renderer::kMaxSide},
        {1e30f, Renderer::kMaxSide},
        {32767.f, Renderer::kMaxSide},
        {2147483648.f, Renderer::kMaxSide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        EXPECT_EQ(Renderer::frameSide(c.pixels), c.side);
    }
}

TEST(RendererFrameTest, CreateForFrameWithANanOrHugeFrameGivesAnImageInRange) {
    TestDriver::reset();
    GLView* view = Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    const float nan = std::nanf("");
    const struct {
        float w, h;
        int width, height;
    } cases[] = {{nan, nan, 1, 1}, {1e30f, 1, Renderer::kMaxSide, 1}, {64, 32, 64, 32}};
    // Each side is clamped on its own: 1e30 by 1 gives kMaxSide by 1. The size is set before
    // createForFrame, which takes it from the shared view.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        view->setFrameSize(c.w, c.h);
        std::unique_ptr<Renderer> r(Renderer::createForFrame());
        EXPECT_EQ(r->getWidth(), c.width);
        EXPECT_EQ(r->getHeight(), c.height);
    }
    // The last case leaves the shared view at 64 x 32, hence a reset here as well.
    TestDriver::reset();
}
