// Draws into an ARGB32 cairo image at frame size. Nodes draw in engine space (origin bottom-left,
// y up, design units); the renderer's base transform maps that onto image pixels.
#pragma once

#include <cairo.h>

#include <string>

#include "engine/Types.h"

namespace engine {

class Node;

class Renderer {
public:
    // An image of width x height pixels; `base` maps engine space to pixel space.
    Renderer(int width, int height, const AffineTransform& base);
    // An image matching the director's GL view (frame size, design scaling).
    static Renderer* createForFrame();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    cairo_t* getContext() const { return _cr; }
    cairo_surface_t* getSurface() const { return _surface; }
    const AffineTransform& getBaseTransform() const { return _base; }

    void clear(const Color4F& color);
    // Sets the cairo matrix so that drawing in node space lands on the image.
    void applyTransform(const AffineTransform& nodeToWorld);
    void fillRect(const AffineTransform& nodeToWorld, const Rect& rect, const Color4F& color);

    // Draws the node (and its children) with the given parent transform.
    void drawNode(Node* node, const AffineTransform& parentTransform);

    bool writePNG(const std::string& path) const;
    // One pixel, un-premultiplied; (x, y) in image pixels from the top-left. Transparent outside.
    Color4B pixelAt(int x, int y) const;
    // The pixel under a point of engine (world) space.
    Color4B pixelAtPoint(const Vec2& worldPoint) const;

    static cairo_matrix_t toCairo(const AffineTransform& t);

private:
    int _width, _height;
    AffineTransform _base;
    cairo_surface_t* _surface = nullptr;
    cairo_t* _cr = nullptr;
};

}  // namespace engine
