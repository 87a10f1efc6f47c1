// The body the three part-timer result notices share: the other player's user bar, the station's
// panel (name and picture), the visit and OK buttons, sound 29 on opening; and the text line of the
// rejected and cancelled notices.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"

namespace engine {
class Label;
}  // namespace engine
class PopupLayer;

namespace albanotice {

constexpr int kSoundOpen = 29;
constexpr int kSoundButton = 32;

// Frames the notice (title of the dictionary key) and adds the common elements; false, with the data
// file's assertion, when the object or its property row is missing or the frame fails.
bool build(PopupLayer* notice, const std::string& titleKey, const std::string& userId,
           const std::string& nickname, int level, int objectNo, const engine::ccMenuCallback& visit,
           const engine::ccMenuCallback& ok);
// The text line of the body, shown as given.
engine::Label* addText(PopupLayer* notice, const std::string& text);
// Visit: the other player's shop, sound 32, the notice gone at once.
void visit(PopupLayer* notice, const std::string& userId);
// OK: sound 32 and the closing animation.
void ok(PopupLayer* notice);

}  // namespace albanotice
