// Shared helpers of the asset generator: files written through a temporary file, flat-colour
// pictures drawn with cairo and sprite sheets packed in rows with their frame list.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace assets {

// Where generated files go: the packaged tree's root ("<res>/"), the built data file that says
// what to make and the captions table of the button frames.
struct Output {
    std::string root;
    std::string db;
    std::string captions;
    std::string path(const std::string& relative) const { return root + relative; }
};

using Rows = std::vector<std::vector<std::string>>;
// Every row of `sql` on the data file, each column as text (NULL as ""). False, with a message, when
// the file cannot be opened or the query fails.
bool queryRows(const Output& out, const std::string& sql, Rows& rows);

#define ASSET_KIND(fn) bool fn(const Output& out);
#include "AssetKinds.def"
#undef ASSET_KIND

struct Rgb {
    double r, g, b;
};

// A colour of its own for every name (the same every run), kept away from black and white.
Rgb colourFor(const std::string& name);
// The colours of the foods and ingredients, shared by their icons and the objects that show them.
Rgb foodColour(int foodNo);
Rgb ingredientColour(int ingredientNo);
// The colour scaled by `f` (below 1 darker), clamped to 0..1.
Rgb shade(Rgb c, double f);
// The colour moved a fraction `t` towards `to`.
Rgb mix(Rgb c, Rgb to, double t);

// Writes bytes to `path` through "<path>.tmp" and a rename; creates the folders. False on error.
bool writeFile(const std::string& path, const std::string& bytes);
// Writes a cairo surface as PNG the same way.
bool writePng(const std::string& path, cairo_surface_t* surface);

// A filled rectangle with a border of `border` points in a darker shade.
void drawFramed(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double border);
// A number drawn as seven-segment digits in the box, so pictures carry their number without fonts.
void drawNumber(cairo_t* cr, int number, double x, double y, double digitHeight, Rgb colour);
// The same digits centred in a w x h box, `digitHeight` high (at most as high as fits the width).
void drawNumberCentred(cairo_t* cr, int number, double w, double h, double digitHeight, Rgb colour);
// A rounded rectangle as the current path (a new sub-path), corner radius r.
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);

// Fills the current path in `fill` and strokes it with the dark outline of that colour.
void fillOutlined(cairo_t* cr, Rgb fill, double width = 2);
// Fills the current path in `fill` and strokes it `width` wide in `edge`.
void fillOutlined(cairo_t* cr, Rgb fill, Rgb edge, double width);
// A five-pointed star of outer radius r centred at (x, y), outlined.
void drawStar(cairo_t* cr, double x, double y, double r, Rgb fill);

// Isometric drawing on the 128 x 64 tile, in picture coordinates (y down). A footprint of w x h
// tiles centred at (cx, cy): its x axis runs down-right, its y axis down-left.
struct Iso {
    double cx, cy, w, h;
    // Corner 0 top, 1 right, 2 bottom, 3 left, raised by `lift` points; `inset` (0..1) shrinks the
    // footprint towards its centre.
    void corner(int i, double lift, double inset, double& x, double& y) const;
    // The point at footprint fractions (u along x, v along y; 0 the centre, ±0.5 the edges), raised.
    void at(double u, double v, double lift, double& x, double& y) const;
};
constexpr double kTileW = 128, kTileH = 64;
// The popup shops' and the gacha shop's title banners: narrow enough that the bar or ticket table
// those windows put at the banner's right end stays clear of it.
constexpr int kPopupShopBannerW = 640, kPopupShopBannerH = 150;
// A flat diamond of the footprint at `lift`.
void isoDiamond(cairo_t* cr, const Iso& f, double lift, double inset, Rgb fill);
// A box standing on the footprint from `lift` to `lift + height`: two lit sides and a top.
void isoBox(cairo_t* cr, const Iso& f, double lift, double height, double inset, Rgb fill);
// A pyramid roof over the box top at `lift`, rising `height`.
void isoRoof(cairo_t* cr, const Iso& f, double lift, double height, double inset, Rgb fill);
// A standing figure with its feet at (x, y), `height` tall: legs, body and head; from the back the
// face is left out and the hair covers the head. `stride` spreads the legs (-1..1), `arm` raises
// the right arm (0..1).
struct FigureLook {
    Rgb body, legs, skin, hair;
};
void drawFigure(cairo_t* cr, double x, double y, double height, const FigureLook& look, bool back,
                double stride, double arm);
// The figure from the waist up filling a w x h picture, its head near the top, smiling: the portraits
// and the windows' hosts. Drawn inside the current clip; `extras` (a cap, a tool) is called with the
// figure's feet point and its unit (a hundredth of its height).
using FigureExtras = std::function<void(cairo_t* cr, double x, double feet, double u)>;
void drawBust(cairo_t* cr, double w, double h, const FigureLook& look, double arm,
              const FigureExtras& extras = nullptr);
// A portrait: a round-cornered face of `ground` (corner radius r) with the bust inside it.
void drawPortrait(cairo_t* cr, double w, double h, double r, Rgb ground, const FigureLook& look, double arm,
                  const FigureExtras& extras = nullptr);

using DrawFn = std::function<void(cairo_t* cr, double w, double h)>;

// The default look of a frame: the name's colour with a 3-point border; nine-slice frames
// ("...9.png") get a thick border so that their corners and edges show when stretched.
DrawFn flatLook(const std::string& name);

// Frames packed left to right in rows, 2 points apart, written as PNG plus a format-2 frame list.
class Sheet {
public:
    void add(const std::string& name, int w, int h, DrawFn draw);
    // A frame in the default look (flatLook).
    void addFlat(const std::string& name, int w, int h);
    // Writes "<dir>/<base>.png" and "<dir>/<base>.plist". With a page height, rows that would stand
    // higher go onto further pages, "<base>_page1.png" and on (a taller row has a page of its own),
    // which the engine loads only when a frame of theirs is first used; the frame list names them
    // under "pages" and each frame's page under "page".
    bool write(const Output& out, const std::string& dir, const std::string& base, int pageHeight = 0) const;

    struct Frame {
        std::string name;
        int w, h;
        DrawFn draw;
    };
    const std::vector<Frame>& frames() const { return _frames; }

private:
    std::vector<Frame> _frames;
};

// Draws one frame on a picture of its own and writes it as PNG (icons and single pictures).
bool writePicture(const std::string& path, int w, int h, const DrawFn& draw);

// An armature file as the engine reads it (engine/armature/FORMAT.md).
struct ArmBone {
    std::string name, parent;
    double x = 0, y = 0;
    int z = 0;
    std::vector<std::string> displays;  // sprite frame names; empty for an attachment point
};
struct ArmKey {
    ArmKey(int fi, double x, double y, double cX, double cY, int dI, int alpha = 255)
        : fi(fi), x(x), y(y), cX(cX), cY(cY), dI(dI), alpha(alpha) {}
    int fi;
    double x, y, cX, cY;
    int dI;  // display shown; -1 hides the bone
    int alpha;
};
struct ArmTrack {
    std::string bone;
    std::vector<ArmKey> keys;
};
struct ArmMovement {
    std::string name;
    int dr = 1;
    bool loop = true;
    std::vector<ArmTrack> tracks;
};
struct ArmatureFile {
    std::string name;
    std::vector<ArmBone> bones;
    std::vector<ArmMovement> movements;
};
// Writes `sheet` as "<dir>/<name>.png" and ".plist" and the armature as "<dir>/<name>.ExportJson"
// naming that sheet, with the frames' sizes as its texture data.
bool writeArmature(const Output& out, const std::string& dir, const ArmatureFile& file, const Sheet& sheet);

}  // namespace assets
