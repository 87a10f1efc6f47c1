/*
 * Wraps a cairo image surface and caches its size; both init paths meet in initWithSurface, which
 * owns the surface it is given even when it fails.
 */
#include "engine/2d/Texture2D.h"

#include "engine/2d/Image.h"

namespace engine {

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() {
    if (_surface) cairo_surface_destroy(_surface);
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || !image->getSurface()) return false;
    _path = image->getFilePath();
    // initWithSurface consumes one reference, so an extra one is taken here and the image keeps
    // its own.
    return initWithSurface(cairo_surface_reference(image->getSurface()));
}

bool Texture2D::initWithSurface(cairo_surface_t* surface) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        if (surface) cairo_surface_destroy(surface);
        return false;
    }
    if (_surface) cairo_surface_destroy(_surface);
    _surface = surface;
    _width = cairo_image_surface_get_width(surface);
    _height = cairo_image_surface_get_height(surface);
    return true;
}

Color4B Texture2D::getPixel(int x, int y) const {
    return surfacePixel(_surface, x, y);
}

}  // namespace engine
