// The pieces the board and ranking tabs of the social hubs are built from: pictures of the social
// folder, framework texts, styled labels, the chooser buttons, the list and its "more" item.
#pragma once

#include <functional>
#include <string>

#include "engine/Layer.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Control.h"

class GCFontDefinition;
class GCScrollMenu;
class GCScrollView;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace gcsocialtab {

using Button = engine::extension::ControlButton;

extern const char* const kConfirmSound;

std::string image(const std::string& file);
std::string text(int no);
GCFontDefinition* preset(int no);
float extraWidth();

// A TTF label at 48 points styled by its preset.
engine::Label* makeLabel(const std::string& caption, int style, engine::TextHAlignment align);
// A picture on `parent`; null when the picture is missing.
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, const engine::Vec2& at);
// The inner frame of a tab: a stretched "bg_innertable.png" centred at `at` with `picture` centred on it.
void addInnerFrame(engine::Node* parent, const engine::Size& size, const engine::Vec2& at,
                   const std::string& picture);
// A vertical, bounceable list centred at `at`.
GCScrollView* addList(engine::Node* parent, const engine::Size& size, float spacing, const engine::Vec2& at);
// A captioned button on `parent`; null where it cannot be made.
Button* addButton(engine::Node* parent, const std::string& file, int caption, int style, engine::Ref* target,
                  engine::extension::Control::Handler handler, const engine::Vec2& at);
// A chooser button: "btn_select.png" with its caption at its left from x 100, a small heading at
// x 45 and the chosen value in its tag.
Button* addChooser(engine::Node* parent, int caption, int heading, engine::Ref* target,
                   engine::extension::Control::Handler handler, const engine::Vec2& at, int value);
// The "more" item of a full page, (1730 + W) x 158, held once more by the caller's reference.
GCScrollMenu* makeMoreItem(const std::function<void(engine::Ref*)>& callback);
// Takes `item` out of the list when it is listed.
void unlist(GCScrollView* list, engine::Node* item);

}  // namespace gcsocialtab
