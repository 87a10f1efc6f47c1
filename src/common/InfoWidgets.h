// What the price and reward widgets share: the placeholder icon, the count label's font, the
// createWithSize scale rule and the bar layout.
#pragma once

#include <string>

#include "engine/Types.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace infowidgets {

// The bitmap font of every number, "bmfonticon_b43.fnt" through the resource tree.
std::string numberFontPath();
// A bitmap-font label of the number font; null when the font cannot be read.
engine::Label* numberLabel(const std::string& text);

// A loaded sprite of the file, or the placeholder: an empty 128 x 128 sprite holding an opaque red
// square, with a toast titled `errorTitle` naming kind and number.
engine::Sprite* iconOrPlaceholder(const std::string& path, const char* errorTitle, int type, int no);

// Scale of a node of content `content` for a requested size; 0 when neither side is requested.
float scaleForSize(const engine::Size& requested, const engine::Size& content);
void applyScaleForSize(engine::Node* node, const engine::Size& requested);

// Puts the count label on a sprite form: anchor at its bottom centre, 72 below the icon's centre.
void attachSpriteLabel(engine::Sprite* icon, engine::Label* label);

// Width of the icon as drawn plus the gap and the label; height of the label.
constexpr float kBarGap = 4;
engine::Size barSize(const engine::Node* icon, const engine::Node* label);

// A real-money price of `value` hundredths when `fractional`: "1,234.56"; otherwise "1,234".
std::string priceText(int value, bool fractional);

}  // namespace infowidgets
