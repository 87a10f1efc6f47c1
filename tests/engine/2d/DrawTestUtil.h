// Helpers for drawing tests: a temporary folder and pictures written into it.
#pragma once

#include <cairo.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace drawtest {

// mkdtemp writes the folder's name over the six X's, so the template has to be a writable array
// and not a pointer to a literal. The result ends in a slash, so callers append a file name
// directly.
inline std::string makeTempDir() {
    char tmpl[] = "/tmp/drawtestXXXXXX";
    const char* d = mkdtemp(tmpl);
    return d ? std::string(d) + "/" : std::string("/tmp/");
}

// A w×h PNG filled with one straight RGBA colour.
inline void writeSolidPng(const std::string& path, int w, int h, double r, double g, double b,
                          double a = 1.0) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    // Cairo takes the colour straight, stores it premultiplied and divides the alpha out again
    // when writing the PNG, so the file holds the straight colour up to rounding.
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

// A w×h PNG of straight RGB rectangles (x, y down, w, h), filled in order over transparency.
struct Fill {
    double x, y, w, h, r, g, b;
};
inline void writeRectsPng(const std::string& path, int w, int h, std::initializer_list<Fill> fills) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    // Each fill paints over the ones before it, so where rectangles overlap the last in the list
    // shows.
    for (const Fill& f : fills) {
        cairo_set_source_rgb(cr, f.r, f.g, f.b);
        cairo_rectangle(cr, f.x, f.y, f.w, f.h);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

// A PNG of four quadrants: top-left red, top-right green, bottom-left blue, bottom-right white.
inline void writeQuadPng(const std::string& path, int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    struct Q {
        double x, y, r, g, b;
    } qs[] = {{0, 0, 1, 0, 0}, {w / 2.0, 0, 0, 1, 0}, {0, h / 2.0, 0, 0, 1}, {w / 2.0, h / 2.0, 1, 1, 1}};
    // A 16 x 16 picture gets four 8 x 8 quadrants with sharp edges. An odd side puts the border in
    // the middle of a pixel, where cairo's antialiasing mixes the neighbouring colours.
    for (auto& q : qs) {
        cairo_set_source_rgb(cr, q.r, q.g, q.b);
        cairo_rectangle(cr, q.x, q.y, w / 2.0, h / 2.0);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

// A file that cannot be opened gives an empty vector, just as an empty file does.
inline std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Binary mode keeps line ends as they are given.
inline void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Wraps bytes in the zlib container of ".pvr.ccz" files.
inline std::vector<unsigned char> cczWrap(const std::vector<unsigned char>& payload) {
    // compressBound gives the largest size the stream can need. compress then stores the real
    // length in `len`, and the resize drops the unused tail.
    uLongf len = compressBound(uLong(payload.size()));
    std::vector<unsigned char> z(len);
    compress(z.data(), &len, payload.data(), uLong(payload.size()));
    z.resize(len);
    std::vector<unsigned char> out = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    // The uncompressed size follows the twelve fixed bytes, highest byte first: 300 is written as
    // 0, 0, 1, 44. The zlib stream therefore starts at offset 16.
    uint32_t n = uint32_t(payload.size());
    out.push_back(uint8_t(n >> 24));
    out.push_back(uint8_t(n >> 16));
    out.push_back(uint8_t(n >> 8));
    out.push_back(uint8_t(n));
    out.insert(out.end(), z.begin(), z.end());
    return out;
}

}  // namespace drawtest
