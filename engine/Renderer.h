// Draws into an ARGB32 cairo image at frame size. Nodes draw in engine space (origin bottom-left,
// y up, design units); the renderer's base transform maps that onto image pixels.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "engine/Types.h"

namespace engine {

class Node;

class Renderer {
public:
    // An image of width x height pixels; `base` maps engine space to pixel space.
    Renderer(int width, int height, const AffineTransform& base);
    // The largest image side cairo can make.
    static constexpr int kMaxSide = 32767;
    // A frame side in whole pixels, within [1, kMaxSide] whatever the float holds.
    static int frameSide(float pixels);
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

    // --- node drawing ---
    // Draws the `src` rectangle of an ARGB32 surface (pixels, y from the top) onto `dst` (node
    // space, y up). A rotated source is stored turned 90 degrees clockwise: src then gives the
    // stored rectangle's top-left and the size as drawn (the stored rectangle is h x w).
    void drawSurface(const AffineTransform& nodeToWorld, cairo_surface_t* surface, const Rect& src,
                     const Rect& dst, bool rotated, double alpha, bool smooth = true, bool flipX = false,
                     bool flipY = false);
    // Whether a quad under this user-to-pixel matrix is painted straight from its source (turned
    // or skewed, magnified at most kMaxPaintScale) rather than filled as a rectangle.
    static constexpr double kMaxPaintScale = 2.0;
    static bool paintsWithoutMask(const cairo_matrix_t& userToPixel);
    // A copy of a surface's rectangle with its colour multiplied by `tint` (caller destroys it).
    static cairo_surface_t* tintedCopy(cairo_surface_t* surface, const Rect& src, const Color3B& tint);
    // A box with a cross, for a picture that could not be loaded.
    void drawPlaceholder(const AffineTransform& nodeToWorld, const Size& size, const Color3B& tint,
                         double alpha);

    // Clipping to a rectangle of node space until the matching popClip.
    void pushClipRect(const AffineTransform& nodeToWorld, const Rect& rect);
    void popClip();

    // A custom command runs at its place in the drawing order (the queue is drawn as it is built,
    // so an immediate flush only has to finish pending pixels).
    void addCustomCommand(const std::function<void()>& command) {
        if (command) command();
    }
    void flush() { cairo_surface_flush(_surface); }

    // The target nodes draw into: the innermost render texture between begin and end, else the
    // frame being drawn (null outside drawing).
    static Renderer* getCurrent();
    static void pushCurrent(Renderer* renderer);
    static void popCurrent();

private:
    int _width, _height;
    AffineTransform _base;
    cairo_surface_t* _surface = nullptr;
    cairo_t* _cr = nullptr;
};

}  // namespace engine
