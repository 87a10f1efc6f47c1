// What the shop and delivery history popups share: the window (frame, title, panel with its picture,
// list, close button) and the run row, tappable in the shop history and plain in the delivery one.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>

#include "engine/Types.h"
#include "engine/ui/Control.h"

class GCScrollView;
namespace engine {
class Label;
class Node;
class Ref;
}  // namespace engine

namespace franchisehistory {

inline constexpr float kRowWidth = 1189;
inline constexpr float kRowHeight = 147;

// A label of "fonts/GodoB.ttf" in label preset `preset`, added to `parent` above its background.
engine::Label* addLabel(engine::Node* parent, const std::string& text, int preset, const engine::Vec2& anchor,
                        const engine::Vec2& at);

// value × 100 / divisor in whole numbers, 0 without a divisor.
int percentOf(int value, int divisor);

// The window built into `popup`: title text `title` (and a second line `subTitle` when not 0); the
// close button calls `close` on `target`. Hands back the background and returns the list.
GCScrollView* buildWindow(engine::Node* popup, engine::Ref* target, engine::extension::Control::Handler close,
                          int title, int subTitle, engine::Node** background);

// One run of a "main_list": quest name, deliveries against the quest's gold count with its stars,
// points and time span. With `onTap` the row is a button carrying "main_no/start_time" as its user
// object; otherwise the plain background.
engine::Node* buildRunRow(const Json::Value& run, const std::function<void(engine::Ref*)>& onTap);

}  // namespace franchisehistory
