// Pictures made in memory for the game tests.
#pragma once

#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "engine/FileUtils.h"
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

// Writes a w x h PNG of one colour at the path, making its folder; false when it cannot.
inline bool writePng(const std::string& path, int w, int h, engine::Color4B c) {
    engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
    auto* image = new engine::Image();
    const bool written = image->initWithRawData(rgba.data(), w, h) && image->saveToFile(path);
    image->release();
    return written;
}

// The bytes of a 1 x 1 PNG, for a reply or an upload that must be a picture.
inline std::string onePixelPng() {
    return std::string(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
        "\x00\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63"
        "\xf8\xcf\xc0\xf0\x1f\x00\x05\x00\x01\xff\x89\x99\x3d\x1d\x00\x00\x00\x00\x49\x45\x4e\x44"
        "\xae\x42\x60\x82",
        70);
}

}  // namespace testsupport
