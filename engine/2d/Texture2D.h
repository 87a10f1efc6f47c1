// A picture ready for drawing: an ARGB32 premultiplied cairo surface, one pixel per design unit.
#pragma once

#include <cairo.h>

#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    Texture2D();
    ~Texture2D() override;

    bool initWithImage(Image* image);
    // Takes ownership of an ARGB32 surface.
    bool initWithSurface(cairo_surface_t* surface);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return Size(float(_width), float(_height)); }
    Size getContentSizeInPixels() const { return getContentSize(); }
    bool hasPremultipliedAlpha() const { return true; }
    void setAntiAliasTexParameters() { _smooth = true; }
    void setAliasTexParameters() { _smooth = false; }
    bool isSmooth() const { return _smooth; }
    // Straight RGBA at (x, y), y counted from the top row.
    Color4B getPixel(int x, int y) const;

    cairo_surface_t* getSurface() const { return _surface; }
    const std::string& getPath() const { return _path; }
    void setPath(const std::string& p) { _path = p; }

private:
    cairo_surface_t* _surface = nullptr;
    int _width = 0, _height = 0;
    bool _smooth = true;
    std::string _path;
};

}  // namespace engine
