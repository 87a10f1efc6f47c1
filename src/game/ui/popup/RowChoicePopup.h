// The layout the evaluate, exit and review popups share: a 1000 x 766 frame titled by a popup-table row
// without a close button, the row's icon at the table's top-right corner, the row's message wrapped in
// style 32 and picture buttons in one menu at the popup's origin, all placed against the table.
#pragma once

#include <string>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupKit.h"

class PopupLayer;

namespace rowchoice {

constexpr int kButtonSound = 28;

struct Button {
    const char* frame;  // the normal frame; its "_p" frame is the pressed one
    popupkit::Spot spot;
    engine::ccMenuCallback callback;
};

// The message at the table's centre, or `fromTop` below its upper edge.
inline popupkit::Spot messageAtMiddle() {
    return {engine::Vec2(0.5f, 0.5f), engine::Vec2(0, 0)};
}
inline popupkit::Spot messageFromTop(float fromTop) {
    return popupkit::fromTopMid(0, fromTop);
}

// Builds the layout of row `number` on the popup; `message` replaces the row's own message when it is
// not null. False when the row is missing or the frame fails.
bool build(PopupLayer* popup, int number, const popupkit::Spot& message, const std::vector<Button>& buttons,
           const std::string* messageText = nullptr);

// Sound 28 of the popups' buttons.
void buttonSound();

}  // namespace rowchoice
