// Writes a cairo image surface as an 8-bit RGBA (ARGB32) or RGB (RGB24) PNG with no row filter,
// through zlib alone. The generated art is flat colour, for which unfiltered rows compress as well
// as filtered ones and decode two to three times faster (cairo's own writer filters every row, and
// writes opaque pictures as RGB, which the engine then converts). The colours are un-premultiplied
// as cairo's writer does, so the picture decodes to the same pixels.
#pragma once

#include <cairo.h>
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace flatpng {

// Straight RGBA bytes of a premultiplied ARGB32 pixel, rounded as cairo's writer rounds.
inline void unpremultiply(uint32_t px, unsigned char* out) {
    const uint32_t a = px >> 24, r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
    if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
    } else if (a == 255) {
        out[0] = uint8_t(r), out[1] = uint8_t(g), out[2] = uint8_t(b), out[3] = 255;
    } else {
        out[0] = uint8_t((r * 255 + a / 2) / a);
        out[1] = uint8_t((g * 255 + a / 2) / a);
        out[2] = uint8_t((b * 255 + a / 2) / a);
        out[3] = uint8_t(a);
    }
}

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
    auto pixel = [&](int x, int y) {
        uint32_t px;
        std::memcpy(&px, data + size_t(y) * stride + 4 * size_t(x), 4);
        return alpha ? px : px | 0xff000000u;
    };
    const int channels = alpha ? 4 : 3;
    const int type = alpha ? 6 : 2;  // PNG colour types: RGBA, RGB

    // Every row behind its filter byte 0 (none), compressed as one zlib stream.
    std::vector<unsigned char> rows;
    rows.reserve(size_t(h) * (1 + size_t(w) * channels));
    for (int y = 0; y < h; ++y) {
        rows.push_back(0);
        for (int x = 0; x < w; ++x) {
            const uint32_t px = pixel(x, y);
            unsigned char c[4];
            unpremultiply(px, c);
            rows.insert(rows.end(), c, c + channels);
        }
    }
    uLongf packedSize = compressBound(uLong(rows.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), uLong(rows.size()), 9) != Z_OK) {
        *error = "zlib could not compress the picture";
        return false;
    }
    packed.resize(packedSize);

    std::string file("\x89PNG\r\n\x1a\n", 8);
    auto be32 = [](std::string& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((v >> shift) & 0xff));
    };
    auto chunk = [&](const char* name, const std::string& payload) {
        be32(file, uint32_t(payload.size()));
        const std::string body = name + payload;
        file += body;
        be32(file, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    };
    std::string header;
    be32(header, uint32_t(w));
    be32(header, uint32_t(h));
    header += std::string{8, char(type), 0, 0, 0};  // depth 8, deflate, standard filters, not interlaced
    chunk("IHDR", header);
    chunk("IDAT", std::string(packed.begin(), packed.end()));
    chunk("IEND", "");

    std::ofstream out(path, std::ios::binary);
    out.write(file.data(), std::streamsize(file.size()));
    out.close();
    if (!out) {
        *error = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace flatpng
