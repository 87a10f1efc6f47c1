// Decoded pictures: PNG from bytes or files, ".pvr.ccz" (zlib-wrapped PNG or RGBA), raw RGBA.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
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
    // Largest encoded picture read or kept: the largest picture decoded (kMaxSide square, 4 bytes a
    // pixel) with its rows stored uncompressed, and 1 MiB for the filter bytes, the deflate and
    // chunk framing and the other chunks (palette, text, colour profile).
    static constexpr size_t kMaxPictureBytes = size_t(kMaxSide) * kMaxSide * 4 + (size_t(1) << 20);

    // False (and a log line with the reason) when the bytes are not a picture this engine decodes. A
    // PNG is read through its IEND chunk only, and refused when its compressed rows inflate to more
    // than its header's rows hold; of its chunks only those that make its pixels are read (IHDR,
    // PLTE, tRNS, IDAT, IEND), so no other compressed chunk is inflated; one of more chunks than its
    // pixels need is refused. A .ccz takes memory as its stream gives bytes, and is refused when
    // they are not the bytes it states.

    bool initWithImageData(const unsigned char* data, size_t size);
    // The bytes of PNG streams handed to the PNG decoder so far, by every image: all that its
    // inflation can reach.
    static uint64_t pngBytesDecoded();
    // The file is read only when it holds at most kMaxPictureBytes.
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
    // Each false with the reason in `why`.
    bool decodePng(const unsigned char* data, size_t size, std::string& why);
    bool decodeCcz(const unsigned char* data, size_t size, std::string& why);
    bool decodePvr(const unsigned char* data, size_t size, std::string& why);
    void adopt(cairo_surface_t* surface);

    cairo_surface_t* _surface = nullptr;
    int _width = 0, _height = 0;
    std::string _filePath;
};

// The length of the encoded picture that `data` starts with, as the decoder reads it: a PNG through
// its IEND chunk, a PVR through its last pixel, a .ccz through the end of its zlib stream; what
// follows is not the picture's. 0, with the reason in `why` when given, when the bytes start with no
// whole picture of these kinds or with one longer than Image::kMaxPictureBytes, with a PNG longer
// than twice its rows uncompressed and 1 MiB (padded inside, in a chunk that is not its pixels) or
// of more chunks than its pixels need, or with a .ccz whose stream does not give what it states.
size_t pictureLength(const unsigned char* data, size_t size, std::string* why = nullptr);

// Straight RGBA of a pixel of an ARGB32 premultiplied surface (y from the top); transparent outside.
Color4B surfacePixel(cairo_surface_t* surface, int x, int y);

}  // namespace engine
