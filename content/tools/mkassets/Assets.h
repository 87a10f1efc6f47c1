// Shared helpers of the asset generator: files written through a temporary file, flat-colour
// pictures drawn with cairo and sprite sheets packed in rows with their frame list.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace assets {

// Where generated files go: the packaged tree's root ("<res>/").
struct Output {
    std::string root;
    std::string path(const std::string& relative) const { return root + relative; }
};

#define ASSET_KIND(fn) bool fn(const Output& out);
#include "AssetKinds.def"
#undef ASSET_KIND

struct Rgb {
    double r, g, b;
};

// A colour of its own for every name (the same every run), kept away from black and white.
Rgb colourFor(const std::string& name);

// Writes bytes to `path` through "<path>.tmp" and a rename; creates the folders. False on error.
bool writeFile(const std::string& path, const std::string& bytes);
// Writes a cairo surface as PNG the same way.
bool writePng(const std::string& path, cairo_surface_t* surface);

// A filled rectangle with a border of `border` points in a darker shade.
void drawFramed(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double border);
// A number drawn as seven-segment digits in the box, so pictures carry their number without fonts.
void drawNumber(cairo_t* cr, int number, double x, double y, double digitHeight, Rgb colour);

using DrawFn = std::function<void(cairo_t* cr, double w, double h)>;

// Frames packed left to right in rows, 2 points apart, written as PNG plus a format-2 frame list.
class Sheet {
public:
    void add(const std::string& name, int w, int h, DrawFn draw);
    // The default look: the name's colour with a 3-point border; nine-slice frames ("...9.png") get a
    // thick border so that their corners and edges show when stretched.
    void addFlat(const std::string& name, int w, int h);
    // Writes "<dir>/<base>.png" and "<dir>/<base>.plist".
    bool write(const Output& out, const std::string& dir, const std::string& base) const;

private:
    struct Frame {
        std::string name;
        int w, h;
        DrawFn draw;
    };
    std::vector<Frame> _frames;
};

}  // namespace assets
