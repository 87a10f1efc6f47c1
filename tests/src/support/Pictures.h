// Pictures made in memory for the game tests.
#pragma once

#include <vector>

#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "engine/Ref.h"

namespace testsupport {

// A w x h texture, opaque `color` everywhere except a fully transparent square hole of side
// `hole` whose lower-left corner is at (hx, hy) in node coordinates (y up). Autoreleased.
inline engine::Texture2D* makeTexture(int w, int h, engine::Color4B color, int hx = 0, int hy = 0,
                                      int hole = 0) {
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    for (int row = 0; row < h; ++row) {
        int y = h - 1 - row;  // node y of this image row
        for (int x = 0; x < w; ++x) {
            bool inHole = hole > 0 && x >= hx && x < hx + hole && y >= hy && y < hy + hole;
            unsigned char* p = &rgba[(static_cast<size_t>(row) * w + x) * 4];
            p[0] = color.r;
            p[1] = color.g;
            p[2] = color.b;
            p[3] = inHole ? 0 : color.a;
        }
    }
    auto* image = new engine::Image();
    image->initWithRawData(rgba.data(), w, h);
    auto* texture = new engine::Texture2D();
    texture->initWithImage(image);
    image->release();
    texture->autorelease();
    return texture;
}

}  // namespace testsupport
