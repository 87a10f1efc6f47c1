// Decoded pictures: PNG from bytes or files, ".pvr.ccz" (zlib-wrapped PNG or RGBA), raw RGBA.
#pragma once

#include <cairo.h>

#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Image : public Ref {
public:
    Image();
    ~Image() override;

    // Largest width and height decoded; larger pictures are refused from their header, before any
    // pixel memory is taken.
    static constexpr int kMaxSide = 4096;

    // False (and a log line) when the bytes are not a picture this engine decodes.
    bool initWithImageData(const unsigned char* data, size_t size);
    bool initWithImageFile(const std::string& path);
    // Straight (not premultiplied) RGBA, 4 bytes a pixel, rows top to bottom.
    bool initWithRawData(const unsigned char* rgba, int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool hasAlpha() const { return true; }
    const std::string& getFilePath() const { return _filePath; }
    // Pixel (x, y) with y counted from the top row, straight RGBA; transparent outside.
    Color4B getPixel(int x, int y) const;
    bool saveToFile(const std::string& path) const;

    // ARGB32 premultiplied surface owned by the image.
    cairo_surface_t* getSurface() const { return _surface; }
    // Hands the surface over (the image no longer owns it).
    cairo_surface_t* takeSurface();

private:
    bool decodePng(const unsigned char* data, size_t size);
    bool decodeCcz(const unsigned char* data, size_t size);
    bool decodePvr(const unsigned char* data, size_t size);
    void adopt(cairo_surface_t* surface);

    cairo_surface_t* _surface = nullptr;
    int _width = 0, _height = 0;
    std::string _filePath;
};

// Straight RGBA of a pixel of an ARGB32 premultiplied surface (y from the top); transparent outside.
Color4B surfacePixel(cairo_surface_t* surface, int x, int y);

}  // namespace engine
