#include <gtest/gtest.h>

#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "engine/Renderer.h"
#include "engine/armature/FrameDraw.h"

using namespace engine;

namespace {
// A texture of w x h pixels, every pixel black except the ones given.
Texture2D* makeTexture(int w, int h, std::initializer_list<std::pair<std::pair<int, int>, Color4B>> pixels) {
    std::vector<unsigned char> rgba(static_cast<size_t>(w * h * 4), 0);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    for (auto& p : pixels) {
        size_t at = static_cast<size_t>((p.first.second * w + p.first.first) * 4);
        rgba[at] = p.second.r;
        rgba[at + 1] = p.second.g;
        rgba[at + 2] = p.second.b;
        rgba[at + 3] = p.second.a;
    }
    auto* image = new Image();
    EXPECT_TRUE(image->initWithRawData(rgba.data(), w, h));
    auto* texture = new Texture2D();
    EXPECT_TRUE(texture->initWithImage(image));
    image->release();
    texture->setAliasTexParameters();
    return texture;
}
}  // namespace

TEST(FrameDrawTest, RectanglesLandUprightAndRotatedOnesTurnBack) {
    const Color4B red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255);
    // Upright: texture rect (1,1) 2x2 of a 4x4 texture; its top-left texel (1,1) red, bottom-right (2,2)
    // green.
    Texture2D* upright = makeTexture(4, 4, {{{1, 1}, red}, {{2, 2}, green}});
    Renderer r(2, 2, AffineTransform{1, 0, 0, -1, 0, 2});
    framedraw::drawTextureRect(&r, AffineTransform::IDENTITY, upright, Rect(1, 1, 2, 2), false,
                               Rect(0, 0, 2, 2), Color3B::WHITE, 1.f);
    EXPECT_EQ(r.pixelAt(0, 0), red);
    EXPECT_EQ(r.pixelAt(1, 1), green);
    upright->release();

    // Rotated: a 3x2 frame stored turned clockwise as 2x3 at (0,0). The frame's top-left pixel is the
    // stored texel (1,0), its bottom-right the texel (0,2).
    Texture2D* rotated = makeTexture(2, 3, {{{1, 0}, red}, {{0, 2}, blue}});
    Renderer rr(3, 2, AffineTransform{1, 0, 0, -1, 0, 2});
    framedraw::drawTextureRect(&rr, AffineTransform::IDENTITY, rotated, Rect(0, 0, 3, 2), true,
                               Rect(0, 0, 3, 2), Color3B::WHITE, 1.f);
    EXPECT_EQ(rr.pixelAt(0, 0), red);
    EXPECT_EQ(rr.pixelAt(2, 1), blue);
    EXPECT_EQ(rr.pixelAt(1, 0), Color4B(0, 0, 0, 255));

    // Tint multiplies, opacity scales alpha, transparency stays.
    Renderer rt(3, 2, AffineTransform{1, 0, 0, -1, 0, 2});
    framedraw::drawTextureRect(&rt, AffineTransform::IDENTITY, rotated, Rect(0, 0, 3, 2), true,
                               Rect(0, 0, 3, 2), Color3B(128, 255, 255), 1.f);
    EXPECT_EQ(rt.pixelAt(0, 0), Color4B(128, 0, 0, 255));
    rotated->release();
}
