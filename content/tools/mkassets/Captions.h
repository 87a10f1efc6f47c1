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

    // Reads the table, the text dictionary, the sub-tab names of the data file and the font of the
    // packaged tree. False, with a message, on a file that cannot be read, a line that does not
    // parse, a frame named twice or a dictionary key that is missing.
    bool load(const Output& out);
    // The caption of a frame ("name.png", "name_p.png" or "name_d.png"), or null when the table
    // has none.
    const Caption* find(const std::string& frame) const;
    // Draws the caption over a w x h frame.
    void draw(cairo_t* cr, const Caption& caption, double w, double h) const;

    // A frame the sheets draw ("name.png"); `check` reports the button and tab frames that have no
    // caption and the table's frames that no sheet draws. False when there is either.
    void noteDrawn(const std::string& frame);
    bool check() const;
    // Whether a frame (without ".png") is a button or a tab: "btn", "_tap_", "_tab_", "_subtap_"
    // or "_subtab_" in its name.
    static bool needsCaption(const std::string& base);

private:
    std::map<std::string, Caption> _byFrame;   // the table's lines
    std::map<std::string, Caption> _fromData;  // the sub-tabs the data tables name
    std::set<std::string> _drawn;
    std::string _family;
    PangoFontMap* _fontMap = nullptr;
    PangoContext* _context = nullptr;
};

}  // namespace assets
