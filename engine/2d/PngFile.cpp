/*
 * Turns a cairo image surface into a PNG on disk. ARGB32 and RGB24 surfaces go row by row through
 * unpremultiplyRow into one reused buffer and on to libpng; other formats go to cairo's writer,
 * which hands its bytes back through writeToStream. Both ways fill the stream of the same NewFile,
 * and its commit is reached only after the writing has succeeded.
 */
#include "engine/2d/PngFile.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/FileUtils.h"

namespace engine {

namespace {

// One row of premultiplied native-endian pixels to straight RGBA bytes, rounding as cairo does.
void unpremultiplyRow(const uint32_t* in, int width, bool opaque, unsigned char* out) {
    for (int x = 0; x < width; ++x) {
        const uint32_t p = in[x];
        // RGB24 leaves the top byte unused, so it is not read as alpha there.
        const unsigned a = opaque ? 255u : p >> 24;
        unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        // Alpha 0 would divide by zero below and holds no colour to recover.
        if (a == 0) {
            r = g = b = 0;
        } else if (a != 255) {
            // Adding a / 2 rounds to nearest: red 64 at alpha 128 gives (64 * 255 + 64) / 128 =
            // 128.
            r = (r * 255 + a / 2) / a;
            g = (g * 255 + a / 2) / a;
            b = (b * 255 + a / 2) / a;
        }
        out[4 * x] = static_cast<unsigned char>(r);
        out[4 * x + 1] = static_cast<unsigned char>(g);
        out[4 * x + 2] = static_cast<unsigned char>(b);
        out[4 * x + 3] = static_cast<unsigned char>(a);
    }
}

// Writes the rows through libpng; false on any libpng error. No automatic objects with
// destructors live across the setjmp.
bool writeRows(FILE* file, const unsigned char* data, int width, int height, int stride, bool opaque,
               unsigned char* row) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // An error in a later libpng call jumps back here with a nonzero value, so both failures share
    // one cleanup. The null test comes first because there is nothing to write without info.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by stride, not width * 4, since cairo may pad them.
        unpremultiplyRow(reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride), width,
                         opaque, row);
        png_write_row(png, row);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

cairo_status_t writeToStream(void* closure, const unsigned char* data, unsigned int length) {
    return std::fwrite(data, 1, length, static_cast<FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                               : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

bool writePngFile(cairo_surface_t* surface, const std::string& path) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
    // Pending drawing must reach the pixels before they are read directly.
    cairo_surface_flush(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const bool ours = format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24;
    // A surface that is not an image reports an invalid format and takes cairo's path, so only the
    // direct path needs these values.
    if (ours && (!data || width <= 0 || height <= 0)) return false;
    // Written whole under a temporary name and renamed over the file, never through a link.
    NewFile file(path);
    if (!file.stream()) return false;
    bool written = false;
    if (ours) {
        // Owned by this frame, so it is freed as usual even when writeRows ends through a longjmp.
        std::vector<unsigned char> row(static_cast<size_t>(width) * 4);
        written = writeRows(file.stream(), data, width, height, cairo_image_surface_get_stride(surface),
                            format == CAIRO_FORMAT_RGB24, row.data());
    } else {
        written =
            cairo_surface_write_to_png_stream(surface, writeToStream, file.stream()) == CAIRO_STATUS_SUCCESS;
    }
    return written && file.commit();
}

}  // namespace engine
