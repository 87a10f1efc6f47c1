// Captions on the button frames: a word, or an icon with its name beneath, that says what the
// button does, drawn in the packaged font from the captions table (Captions.tsv) and the text
// dictionary.
#pragma once

#include <map>
#include <set>
#include <string>

#include "Assets.h"

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;

namespace assets {

struct Caption {
    std::string text;  // empty: the game writes on the frame itself (or it is no button)
    std::string icon;  // a glyph drawn above the text
    // The part of the frame the caption keeps to, as fractions of its width and height (y down),
    // clear of what the game puts on the frame.
    double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

class Captions {
public:
    Captions() = default;
    ~Captions();
    Captions(const Captions&) = delete;
    Captions& operator=(const Captions&) = delete;

    // Reads the table, the text dictionary, the sub-tab names of the data file (not for the
    // framework's pictures) and the font of the packaged tree. False, with a message, on a file that
    // cannot be read, a line that does not parse, a frame named twice or a dictionary key that is
    // missing. `pictures`: the caller draws the framework's pictures, not the sheets' frames.
    bool load(const Output& out, bool pictures = false);
    // The caption of a frame ("name.png", "name_p.png" or "name_d.png") or of a framework picture
    // (its path below "download/files/" or the tree, e.g. "gc/img/social/btn_back.png", and its
    // "_touch" form), or null when the table has none.
    const Caption* find(const std::string& frame) const;
    // Draws the caption over a w x h frame.
    void draw(cairo_t* cr, const Caption& caption, double w, double h) const;
    // Draws words in the captions' look, as large as fits the box (on up to two lines), at most
    // `largest` points: the names and prices that pictures carry.
    void drawText(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                  double largest) const;

    // A frame the caller draws ("name.png", or a picture's path as for `find`); `check` reports the
    // button and tab frames drawn without a caption and the table's lines of the caller's kind
    // (sheet frames or pictures) that name nothing drawn. False when there is either.
    void noteDrawn(const std::string& frame);
    bool check() const;
    // Whether a frame or picture (without ".png") is a button or a tab: "btn", "button", "_tap_",
    // "_tab_", "_subtap_" or "_subtab_" in its file name, or that name starting with "tap_".
    static bool needsCaption(const std::string& base);
    // Whether the name is a framework picture's path (it has a folder).
    static bool isPicture(const std::string& base);

private:
    std::map<std::string, Caption> _byFrame;   // the table's lines
    std::map<std::string, Caption> _fromData;  // the sub-tabs the data tables name
    std::set<std::string> _drawn;
    std::string _family;
    bool _pictures = false;
    PangoFontMap* _fontMap = nullptr;
    PangoContext* _context = nullptr;
};

}  // namespace assets
