#include "engine/2d/Image.h"

#include <zlib.h>

#include <cstring>
#include <vector>

#include "engine/2d/PngFile.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

struct ReadCursor {
    const unsigned char* data;
    size_t size;
    size_t pos;
};

cairo_status_t readChunk(void* closure, unsigned char* out, unsigned int length) {
    auto* c = static_cast<ReadCursor*>(closure);
    if (c->size - c->pos < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, c->data + c->pos, length);
    c->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t le32(const unsigned char* p) {
    return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[0]);
}

// Largest unpacked .ccz accepted.
const uLongf kMaxCczBytes = uLongf(Image::kMaxSide) * Image::kMaxSide * 4 + 64 * 1024;

bool withinSizeLimit(uint32_t w, uint32_t h) {
    if (w > 0 && h > 0 && w <= uint32_t(Image::kMaxSide) && h <= uint32_t(Image::kMaxSide)) return true;
    log("Image: refused a %ux%u picture (at most %dx%d)", w, h, Image::kMaxSide, Image::kMaxSide);
    return false;
}

bool isPng(const unsigned char* d, size_t n) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return n >= 8 && std::memcmp(d, sig, 8) == 0;
}

}  // namespace

Color4B surfacePixel(cairo_surface_t* surface, int x, int y) {
    if (!surface) return Color4B(0, 0, 0, 0);
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    if (x < 0 || y < 0 || x >= w || y >= h) return Color4B(0, 0, 0, 0);
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    uint32_t px;
    std::memcpy(&px, row + 4 * x, 4);
    uint8_t a = px >> 24, r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
    if (a == 0) return Color4B(0, 0, 0, 0);
    auto un = [a](uint8_t c) { return static_cast<uint8_t>(std::min(255, (c * 255 + a / 2) / a)); };
    return Color4B(un(r), un(g), un(b), a);
}

Image::Image() = default;

Image::~Image() {
    if (_surface) cairo_surface_destroy(_surface);
}

void Image::adopt(cairo_surface_t* surface) {
    if (_surface) cairo_surface_destroy(_surface);
    _surface = surface;
    _width = cairo_image_surface_get_width(surface);
    _height = cairo_image_surface_get_height(surface);
}

cairo_surface_t* Image::takeSurface() {
    cairo_surface_t* s = _surface;
    _surface = nullptr;
    return s;
}

bool Image::decodePng(const unsigned char* data, size_t size) {
    // The first chunk must be IHDR; its size is checked before the decoder allocates anything.
    if (size < 24 || be32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    if (!withinSizeLimit(be32(data + 16), be32(data + 20))) return false;
    ReadCursor cur{data, size, 0};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readChunk, &cur);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
        // Opaque or grey pictures come back in other formats; keep one format throughout.
        int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        s = argb;
    }
    adopt(s);
    return true;
}

// PVR texture headers (version 3 and the older 52-byte one), 8-bit RGBA only.
bool Image::decodePvr(const unsigned char* d, size_t n) {
    uint32_t w = 0, h = 0;
    size_t offset = 0;
    if (n >= 52 && le32(d) == 0x03525650) {
        uint64_t format = uint64_t(le32(d + 8)) | (uint64_t(le32(d + 12)) << 32);
        // 'r','g','b','a' channel letters with 8 bits each.
        const uint64_t rgba8888 = 0x0808080861626772ULL;
        if (format != rgba8888) return false;
        h = le32(d + 24);
        w = le32(d + 28);
        offset = 52 + size_t(le32(d + 48));  // in size_t: a metadata size near 4 GiB must not wrap
    } else if (n >= 52 && std::memcmp(d + 44, "PVR!", 4) == 0) {
        uint32_t flags = le32(d + 16);
        if ((flags & 0xff) != 0x12 || le32(d + 20) != 32) return false;  // RGBA8888
        h = le32(d + 4);
        w = le32(d + 8);
        offset = le32(d);
    } else {
        return false;
    }
    if (!withinSizeLimit(w, h) || offset > n || (n - offset) / 4 / w < h) return false;
    return initWithRawData(d + offset, int(w), int(h));
}

bool Image::decodeCcz(const unsigned char* d, size_t n) {
    if (n < 16 || std::memcmp(d, "CCZ", 3) != 0) return false;
    uint16_t compression = uint16_t((d[4] << 8) | d[5]);
    if (compression != 0) return false;  // zlib only
    uLongf len = be32(d + 12);
    // The claimed size is checked before the buffer is allocated: a largest picture's raw pixels
    // plus its header (a PNG inside is rarely larger than its pixels).
    if (len == 0 || len > kMaxCczBytes) return false;
    std::vector<unsigned char> out(len);
    if (uncompress(out.data(), &len, d + 16, uLong(n - 16)) != Z_OK) return false;
    out.resize(len);
    if (isPng(out.data(), out.size())) return decodePng(out.data(), out.size());
    return decodePvr(out.data(), out.size());
}

bool Image::initWithImageData(const unsigned char* data, size_t size) {
    bool ok = false;
    if (data && size > 0) {
        if (isPng(data, size))
            ok = decodePng(data, size);
        else if (size >= 4 && std::memcmp(data, "CCZ", 3) == 0)
            ok = decodeCcz(data, size);
        else
            ok = decodePvr(data, size);
    }
    if (!ok)
        log("Image: cannot decode %zu bytes%s%s", size, _filePath.empty() ? "" : " of ", _filePath.c_str());
    return ok;
}

bool Image::initWithImageFile(const std::string& path) {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        log("Image: file not found: %s", path.c_str());
        return false;
    }
    _filePath = full;
    Data bytes = FileUtils::getInstance()->getDataFromFile(full);
    return initWithImageData(bytes.data(), bytes.size());
}

bool Image::initWithRawData(const unsigned char* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    unsigned char* dst = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = rgba + (size_t(y) * width + x) * 4;
            uint32_t a = p[3];
            uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
            uint32_t px = (a << 24) | (r << 16) | (g << 8) | b;
            std::memcpy(dst + y * stride + 4 * x, &px, 4);
        }
    }
    cairo_surface_mark_dirty(s);
    adopt(s);
    return true;
}

Color4B Image::getPixel(int x, int y) const {
    return surfacePixel(_surface, x, y);
}

bool Image::saveToFile(const std::string& path) const {
    return writePngFile(_surface, path);
}

}  // namespace engine
