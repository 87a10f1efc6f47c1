// The franchise quest board's and delivery store's pictures that need more than a plain face: the
// board with a title tab above its top edge, the quest card with a plate round each figure and its
// caption, the pushpin with the faint outline of the note an empty slot waits for, and the clear
// ground behind the chat's and histories' rows.
#include "FranchiseBoardPictures.h"

#include <cmath>
#include <string>

#include "mkassets/Assets.h"

namespace assets {
namespace {

const char* const kFranchise = "download/files/gc/img/franchise/";
const char* const kQuest = "download/files/gc/img/franchiseQuest/";

const Rgb kBoardFace{0.96, 0.90, 0.78};
const Rgb kBoardEdge{0.55, 0.40, 0.22};

// The board: the body stands `kTabRise` below the picture's top; a tab in the middle rises to the
// top, where the store puts its title 22 below the picture's top edge, so the title reads on the
// tab instead of across the border.
constexpr double kTabRise = 30, kTabW = 640;
void drawBoard(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 4, kTabRise, w - 8, h - kTabRise - 4, 40);
    fillOutlined(cr, kBoardFace, kBoardEdge, 8);
    roundedRectPath(cr, (w - kTabW) / 2, 3, kTabW, 2 * kTabRise, 22);
    fillOutlined(cr, {0.93, 0.76, 0.42}, kBoardEdge, 6);
}

// The quest card: a cream card with two plates, each holding a figure and the caption beneath it
// (the licences needed, the points rewarded), clear of the name above and the star rows below.
// The plates' tops and heights, from the card's top, follow the card's rows.
void drawCard(cairo_t* cr, double w, double h) {
    roundedRectPath(cr, 3, 3, w - 6, h - 6, 24);
    fillOutlined(cr, {1.00, 0.97, 0.85}, {0.60, 0.45, 0.20}, 6);
    for (double top : {94.0, 214.0}) {
        roundedRectPath(cr, 6, top, w - 12, 112, 14);
        fillOutlined(cr, {0.98, 0.89, 0.68}, {0.78, 0.62, 0.36}, 3);
    }
}

// The pushpin at the picture's centre (where the game places it) and below it, faint and dashed,
// the outline of the 230 x 260 note that hangs from a board pin 20 below the note's top: on an
// empty slot the outline shows where an order will be; on a note it falls just inside its edge.
constexpr double kNoteW = 214, kNoteDrop = 238;
void drawPin(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    roundedRectPath(cr, cx - kNoteW / 2, cy + 18, kNoteW, kNoteDrop - 18, 8);
    const double dash[] = {12, 8};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgba(cr, 0.45, 0.30, 0.12, 0.45);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_arc(cr, cx + 4, cy + 4, 13, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.25, 0.15, 0.05, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, cx - 2, cy - 2, 14, 0, 2 * M_PI);
    fillOutlined(cr, {0.85, 0.10, 0.10}, {0.45, 0.05, 0.05}, 2);
    cairo_arc(cr, cx - 6, cy - 6, 4, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
}

// Behind the chat's and the histories' rows, which fill the panel from its top down: clear, so that
// no part of a mark or a box shows between the rows or below the last of a few (the panel's own face
// is the list's ground).
void drawClear(cairo_t*, double, double) {}

}  // namespace

bool drawFranchiseBoardPictures(const std::string& root) {
    const struct {
        std::string path;
        int w, h;
        DrawFn draw;
    } kPictures[] = {
        // Tall enough that the next-orders caption, 94 below the top, stands above the post-its that
        // hang from y 899; narrow enough that the side buttons at the window's left stand beside it.
        {std::string(kQuest) + "bg_popup.png", 1400, 1030, drawBoard},
        {std::string(kQuest) + "difficulty_card.png", 300, 540, drawCard},
        {std::string(kQuest) + "pin.png", static_cast<int>(kNoteW) + 8, 2 * static_cast<int>(kNoteDrop) + 8,
         drawPin},
        {std::string(kFranchise) + "message.png", 320, 240, drawClear},
        {std::string(kFranchise) + "history.png", 360, 260, drawClear},
    };
    for (const auto& p : kPictures)
        if (!writePicture(root + p.path, p.w, p.h, p.draw)) return false;
    return true;
}

}  // namespace assets
