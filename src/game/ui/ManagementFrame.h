// The frame the full-screen management windows share: the header fitted to the window width, the
// close button at the top-right corner, the panel over the full width with its host figure and the
// window's title, and the window's own sprite sheets, held while a window of that kind lives.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/Types.h"
#include "game/ui/popup/PopupKit.h"

namespace engine {
class Node;
class MenuItem;
}  // namespace engine

namespace mgmtframe {

struct Frame {
    std::string top;    // the header frame
    std::string title;  // the title frame
    float panelHeight = 914;
    // The title stands on its bottom-left corner 16 above the panel instead of its left middle 116
    // above it.
    bool titleAtBottomLeft = false;
};

// Adds header, close button (named "btn_close"), panel, host figure and title to the window;
// returns the close button.
engine::MenuItem* build(engine::Node* window, const Frame& frame, const engine::ccMenuCallback& onClose);
// "share_listtableinner9.png" over the rectangle.
engine::Node* addInnerPanel(engine::Node* window, const engine::Rect& rect);

// A window kind's sheet and its "_lang" companion under "ui_image/": loaded while at least one
// holder lives.
class Sheets {
public:
    explicit Sheets(const std::string& base);
    // The one process-wide holder of a base's sheets.
    static Sheets& of(const std::string& base);
    void hold();
    void release();
    int holders() const { return _sheet.holders(); }

private:
    popupkit::SharedFile _sheet;
    popupkit::SharedFile _lang;
};

}  // namespace mgmtframe
