// What the build complete and time-over cards share: a card picture with its name on top and its
// icon scaled to a height below.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupKit.h"

namespace objectpopup {

constexpr int kCardNameStyle = 22;
constexpr float kCardNameMargin = 32;

// The card's picture from a sheet frame (a placeholder of `placeholder` while the frame is missing);
// false when the item cannot be set up.
bool initCard(engine::MenuItemSprite* card, const std::string& frame, const engine::Size& placeholder);
// The name ("name", style 22, wrapped at the card width less 32, top-aligned) centred `nameDown` below
// the card's top, and the icon ("icon") scaled to `iconHeight`, centred at (w / 2, iconY).
void addNameAndIcon(engine::MenuItemSprite* card, const std::string& name, engine::Node* icon, float nameDown,
                    float iconHeight, float iconY);

// The buttons placed against the table, in one menu at the popup's origin; null items are left out.
void addButtons(engine::Node* popup, const engine::Rect& table,
                std::initializer_list<std::pair<engine::MenuItem*, const popupkit::Placement*>> buttons);

}  // namespace objectpopup
