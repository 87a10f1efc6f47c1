// The frame of the full-screen windows: an opaque black touch-blocking window with a header picture
// fitted to its width, a close button, the list panel and inner panel, the title figure and title,
// and the resource bars along the top. What differs between windows is one row of
// FullScreenFrames.def; each window keeps its own class and builds its content over the frame.
#pragma once

#include <string>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "engine/Types.h"
#include "game/ui/popup/PopupKit.h"

class TouchBlockLayer;

namespace engine {
class Menu;
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace engine

namespace fullscreen {

enum class Bars { None, Wallet, All };

// The z-order that keeps a close button above a window's own content.
constexpr int kCloseOnTop = 9999;

// A rectangle whose width is the window's less `widthLess`; no rectangle when its height is 0.
struct Inset {
    float x = 0, y = 0, widthLess = 0, height = 0;
};

struct FrameRow {
    const char* window;
    const char* sheet;
    const char* header;
    float panelHeight;
    Inset inner;
    const char* backdrop;
    const char* npc;
    int npcZ;
    const char* title;
    bool titleLowIn3;
    Bars bars;
    int interstitial;
};

enum class Kind {
#define FULLSCREEN_FRAME(kind, ...) kind,
#include "game/ui/FullScreenFrames.def"
#undef FULLSCREEN_FRAME
};

const FrameRow& row(Kind kind);
const std::vector<FrameRow>& rows();

// What the frame added; a piece the row has none of, or whose picture is missing, stays null.
struct FrameParts {
    engine::Sprite* header = nullptr;
    engine::MenuItemSprite* close = nullptr;
    engine::Menu* closeMenu = nullptr;
    engine::Scale9Sprite* panel = nullptr;
    engine::Scale9Sprite* inner = nullptr;
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* npc = nullptr;
    engine::Sprite* title = nullptr;
    // The inner panel's rectangle (zero when the row has none).
    engine::Rect innerRect;
};

// The window's base as an opaque black touch-blocking layer; false when the base fails.
bool initBlack(TouchBlockLayer* window);
// Adds the header, close button, panels, backdrop, title figure and title of the row to `host`, in
// this order. The close button calls `onClose`.
FrameParts build(engine::Node* host, const FrameRow& row, const engine::ccMenuCallback& onClose);
// The row's resource bars along the top edge of `host`, each anchored at its top-left corner at
// height H - 8, the first at x 235, each next one 40 after the previous bar's end; in order.
std::vector<engine::Node*> addBars(engine::Node* host, const FrameRow& row);
std::vector<engine::Node*> addBarRow(engine::Node* host, Bars bars);
// "share_listtableinner9.png" over `rect` in `host`, for content that lays out its own inner panel.
engine::Scale9Sprite* addInner(engine::Node* host, const engine::Rect& rect);
// Asks the row's interstitial in locale type 4, then removes the window from its parent.
void close(engine::Node* window, const FrameRow& row);

// The window's own sheet and its "_lang" companion in the sprite-frame cache while this lives: held
// by the window, so added in its constructor and removed in its destructor.
class Sheets {
public:
    explicit Sheets(const FrameRow& row) : Sheets(row.sheet, true) {}
    // One sheet under "ui_image/" by its base name (without ".plist"), with or without its "_lang".
    Sheets(const char* base, bool withLang);
    ~Sheets();
    Sheets(const Sheets&) = delete;
    Sheets& operator=(const Sheets&) = delete;

    const std::vector<std::string>& paths() const { return _paths; }

private:
    std::vector<std::string> _paths;
};

// A window kind's sheet and its "_lang" companion under "ui_image/", shared by all windows of that
// kind: loaded while at least one holder lives.
class SharedSheets {
public:
    explicit SharedSheets(const std::string& base);
    // The one process-wide holder of a base's sheets.
    static SharedSheets& of(const std::string& base);
    void hold();
    void release();
    int holders() const { return _sheet.holders(); }

private:
    popupkit::SharedFile _sheet;
    popupkit::SharedFile _lang;
};

}  // namespace fullscreen
