// The frame the big franchise popups share (hand-over, emblem maker, join application): a 1315 x 1025
// background centred in the popup, the tab strip with its title, the panel under it, and at the foot
// a dashed line with the cancel and confirm buttons.
#pragma once

#include <string>

#include "engine/Types.h"
#include "engine/ui/Control.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

namespace franchisepopup {

inline const engine::Size kFrame(1315, 1025);
inline const engine::Size kPanel(1249, 699);
constexpr float kTab = 129;
// The panel's top edge in the background.
constexpr float kPanelTop = 1025 - kTab - 20;

// A scale-nine picture of the franchise folder at this size, anchored at its centre (an empty node
// when the picture is missing).
engine::Node* stretchable(const char* file, const engine::Size& size);
// The popup background of this size centred in the popup and added to it; returns it.
engine::Node* addBackground(engine::Node* popup, const engine::Size& size);
// The background with its tab strip and title, added to the popup; returns the background.
engine::Node* addFrame(engine::Node* popup, const std::string& title, const engine::Size& size = kFrame);
// The panel under the tab strip, added to the background.
engine::Node* addPanel(engine::Node* background);
// The dashed line under the panel, and the cancel (`cancel` handler) and confirm buttons.
void addFooter(engine::Node* background, engine::Ref* target, const std::string& cancelCaption,
               engine::extension::Control::Handler cancel, const std::string& confirmCaption,
               engine::extension::Control::Handler confirm);

}  // namespace franchisepopup
