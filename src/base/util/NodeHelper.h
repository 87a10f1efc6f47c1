// Menu items built from the sprite-frame naming of the interface sheets ("name.png" normal,
// "name_p.png" pressed, "name_d.png" disabled), and scaling of nodes to fit a box.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/Types.h"

// The frames must be in the sprite-frame cache (their sheet loaded).
engine::MenuItemSprite* SpriteMenuItem(const std::string& name, const engine::ccMenuCallback& callback);
engine::MenuItemSprite* SpriteMenuItemWithDisabled(const std::string& name,
                                                   const engine::ccMenuCallback& callback);
// Two states, "first.png" (selected at start) and "second.png"; the callback runs on every toggle.
engine::MenuItemToggle* ToggleMenuItem(const std::string& first, const std::string& second,
                                       const engine::ccMenuCallback& callback);
// An invisible item of the given size.
engine::MenuItemSprite* EmptyMenuItem(const engine::Size& size, const engine::ccMenuCallback& callback);

// Fitting; a null node only logs.
// Scale X and Y separately so that the content fills the box exactly.
void FitNode(engine::Node* node, const engine::Size& size);
// One scale, the smaller of the two: the content fits inside the box.
void FitNodeRelative(engine::Node* node, const engine::Size& size);
void FitNodeByWidth(engine::Node* node, float width);
void FitNodeByHeight(engine::Node* node, float height);
