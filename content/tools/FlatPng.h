// Writes a cairo image surface as an 8-bit RGBA (ARGB32) or RGB (RGB24) PNG with no row filter.
// The generated art is flat colour, for which unfiltered rows compress as well as filtered ones
// and decode several times faster (cairo's own writer filters every row). The colours are
// un-premultiplied as cairo's writer does, so the picture decodes to the same pixels.
#pragma once

#include <cairo.h>
#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace flatpng {

// False (and `error` set) when the surface is not an ARGB32 or RGB24 image or the file cannot be
// written.
inline bool write(cairo_surface_t* surface, const std::string& path, std::string* error) {
    cairo_surface_flush(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        *error = "not an ARGB32 or RGB24 picture";
        return false;
    }
    const bool alpha = format == CAIRO_FORMAT_ARGB32;
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        *error = std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<unsigned char> row(size_t(w) * (alpha ? 4 : 3));
    volatile bool ok = png && info;  // read again after a libpng error jumps back
    if (ok && setjmp(png_jmpbuf(png))) ok = false;
    if (ok) {
        png_init_io(png, f);
        png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8,
                     alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 9);
        png_write_info(png, info);
        for (int y = 0; y < h; ++y) {
            const unsigned char* src = data + size_t(y) * stride;
            unsigned char* out = row.data();
            for (int x = 0; x < w; ++x) {
                uint32_t px;
                std::memcpy(&px, src + 4 * x, 4);
                const uint32_t a = alpha ? px >> 24 : 255;
                const uint32_t r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
                if (a == 0) {
                    out[0] = out[1] = out[2] = out[3] = 0;
                } else if (a == 255) {
                    out[0] = uint8_t(r), out[1] = uint8_t(g), out[2] = uint8_t(b);
                    if (alpha) out[3] = 255;
                } else {
                    out[0] = uint8_t((r * 255 + a / 2) / a);
                    out[1] = uint8_t((g * 255 + a / 2) / a);
                    out[2] = uint8_t((b * 255 + a / 2) / a);
                    out[3] = uint8_t(a);
                }
                out += alpha ? 4 : 3;
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, info);
    }
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    if (std::fclose(f) != 0) ok = false;
    if (!ok) *error = "libpng could not write the picture";
    return ok;
}

}  // namespace flatpng
