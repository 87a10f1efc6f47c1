#include "Assets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace assets {

Rgb colourFor(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Hue from the hash; saturation and value kept mid-range so a border reads darker.
    double hue = (h % 360) / 60.0;
    double s = 0.55 + ((h >> 9) % 30) / 100.0, v = 0.70 + ((h >> 17) % 25) / 100.0;
    double c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m};
}

static bool makeParent(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return !ec;
}

static bool commit(const std::string& tmp, const std::string& path) {
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::fprintf(stderr, "mkassets: cannot move %s into place: %s\n", tmp.c_str(), ec.message().c_str());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    if (!makeParent(path)) return false;
    const std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!f.good()) {
            std::fprintf(stderr, "mkassets: cannot write %s\n", tmp.c_str());
            return false;
        }
    }
    return commit(tmp, path);
}

bool writePng(const std::string& path, cairo_surface_t* surface) {
    if (!makeParent(path)) return false;
    const std::string tmp = path + ".tmp";
    cairo_surface_flush(surface);
    cairo_status_t st = cairo_surface_write_to_png(surface, tmp.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "mkassets: cannot write %s: %s\n", tmp.c_str(), cairo_status_to_string(st));
        return false;
    }
    return commit(tmp, path);
}

void drawFramed(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double border) {
    cairo_set_source_rgb(cr, fill.r * 0.45, fill.g * 0.45, fill.b * 0.45);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
    cairo_rectangle(cr, x + border, y + border, std::max(0.0, w - 2 * border), std::max(0.0, h - 2 * border));
    cairo_fill(cr);
}

void drawNumber(cairo_t* cr, int number, double x, double y, double digitHeight, Rgb colour) {
    // Segments a..g of each digit: top, upper right, lower right, bottom, lower left, upper left, middle.
    static const unsigned char kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    const std::string digits = std::to_string(std::max(0, number));
    const double h = digitHeight, w = h * 0.55, t = h * 0.12;
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    double left = x;
    for (char ch : digits) {
        const unsigned char s = kSegments[ch - '0'];
        const double half = h / 2;
        if (s & 0x01) cairo_rectangle(cr, left, y, w, t);
        if (s & 0x02) cairo_rectangle(cr, left + w - t, y, t, half);
        if (s & 0x04) cairo_rectangle(cr, left + w - t, y + half, t, half);
        if (s & 0x08) cairo_rectangle(cr, left, y + h - t, w, t);
        if (s & 0x10) cairo_rectangle(cr, left, y + half, t, half);
        if (s & 0x20) cairo_rectangle(cr, left, y, t, half);
        if (s & 0x40) cairo_rectangle(cr, left, y + half - t / 2, w, t);
        cairo_fill(cr);
        left += w + t * 1.5;
    }
}

void Sheet::add(const std::string& name, int w, int h, DrawFn draw) {
    _frames.push_back({name, w, h, std::move(draw)});
}

void Sheet::addFlat(const std::string& name, int w, int h) {
    const bool nine = name.size() > 5 && name.compare(name.size() - 5, 5, "9.png") == 0;
    const Rgb fill = colourFor(name);
    add(name, w, h, [fill, nine](cairo_t* cr, double fw, double fh) {
        drawFramed(cr, 0, 0, fw, fh, fill, nine ? std::min(fw, fh) / 4 : 3);
    });
}

bool Sheet::write(const Output& out, const std::string& dir, const std::string& base) const {
    constexpr int kWidth = 1024, kGap = 2;
    struct Placed {
        int x, y;
    };
    std::vector<Placed> at;
    int x = 0, y = 0, rowHeight = 0;
    for (const Frame& f : _frames) {
        if (f.w > kWidth) {
            std::fprintf(stderr, "mkassets: frame %s wider than a sheet\n", f.name.c_str());
            return false;
        }
        if (x + f.w > kWidth) x = 0, y += rowHeight + kGap, rowHeight = 0;
        at.push_back({x, y});
        x += f.w + kGap;
        rowHeight = std::max(rowHeight, f.h);
    }
    const int height = std::max(1, y + rowHeight);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, height);
    cairo_t* cr = cairo_create(surface);
    std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
        "version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (size_t i = 0; i < _frames.size(); ++i) {
        const Frame& f = _frames[i];
        cairo_save(cr);
        cairo_rectangle(cr, at[i].x, at[i].y, f.w, f.h);
        cairo_clip(cr);
        cairo_translate(cr, at[i].x, at[i].y);
        f.draw(cr, f.w, f.h);
        cairo_restore(cr);
        const std::string size = "{" + std::to_string(f.w) + "," + std::to_string(f.h) + "}";
        plist += "<key>" + f.name + "</key>\n<dict><key>frame</key><string>{{" + std::to_string(at[i].x) +
                 "," + std::to_string(at[i].y) + "}," + size +
                 "}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                 "<key>sourceSize</key><string>" +
                 size + "</string></dict>\n";
    }
    plist +=
        "</dict>\n<key>metadata</key>\n<dict><key>format</key><integer>2</integer><key>textureFileName</"
        "key><string>" +
        base + ".png</string></dict>\n</dict>\n</plist>\n";
    cairo_destroy(cr);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
                    writePng(out.path(dir + "/" + base + ".png"), surface) &&
                    writeFile(out.path(dir + "/" + base + ".plist"), plist);
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace assets
