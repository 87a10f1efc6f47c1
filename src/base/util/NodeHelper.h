// Menu items built from the sprite-frame naming of the interface sheets ("name.png" normal,
// "name_p.png" pressed, "name_d.png" disabled), and scaling of nodes to fit a box.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/Types.h"

// Every button a player can press carries a node name after its frame, so that a play script can tap
// it: the frame's or picture file's name without its folder and ".png" (a control button takes its
// background's, a toggle its first state's). Several buttons of one frame in a window add a suffix
// by role or index ("_N").
std::string ButtonName(const std::string& frame);
// Names the button after the frame and hands it back; a null button stays null.
template <class Button>
Button* NamedButton(Button* button, const std::string& frame) {
    if (button) button->setName(ButtonName(frame));
    return button;
}
// The name of the frame with a suffix: "frame_suffix".
template <class Button>
Button* NamedButton(Button* button, const std::string& frame, const std::string& suffix) {
    if (button) button->setName(ButtonName(frame) + "_" + suffix);
    return button;
}

// The frames must be in the sprite-frame cache (their sheet loaded).
// A button of two frames: normal, and pressed (none when it is empty); named after the normal one.
// Null when the normal frame is missing.
engine::MenuItemSprite* FramePairMenuItem(const std::string& normal, const std::string& pressed,
                                          const engine::ccMenuCallback& callback = nullptr);
engine::MenuItemSprite* SpriteMenuItem(const std::string& name, const engine::ccMenuCallback& callback);
engine::MenuItemSprite* SpriteMenuItemWithDisabled(const std::string& name,
                                                   const engine::ccMenuCallback& callback);
// Two states, "first.png" (selected at start) and "second.png"; the callback runs on every toggle.
engine::MenuItemToggle* ToggleMenuItem(const std::string& first, const std::string& second,
                                       const engine::ccMenuCallback& callback);
// An invisible item of the given size, of the given node name.
engine::MenuItemSprite* EmptyMenuItem(const std::string& name, const engine::Size& size,
                                      const engine::ccMenuCallback& callback);

// Fitting; a null node only logs.
// Scale X and Y separately so that the content fills the box exactly.
void FitNode(engine::Node* node, const engine::Size& size);
// One scale, the smaller of the two: the content fits inside the box.
void FitNodeRelative(engine::Node* node, const engine::Size& size);
void FitNodeByWidth(engine::Node* node, float width);
void FitNodeByHeight(engine::Node* node, float height);
