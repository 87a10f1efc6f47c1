// The frame the chat and the join-request popup share: a popup background of a given size centred
// in the popup, the tab strip along its top edge, the close button in its top right corner, and the
// franchise folder's labels and pictures they are built of.
#pragma once

#include <string>

#include "engine/Types.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

namespace franchisechat {

constexpr float kStrip = 129;

// The background of `size` centred in `popup` and added to it, with the tab strip along its top
// edge; returns the background.
engine::Node* addFrame(engine::Node* popup, const engine::Size& size);
// "btn_exit_normal.png" 30 in from the right edge and 40 down from the top edge of `frame`.
void addCloseButton(engine::Node* frame, engine::Ref* target, engine::extension::Control::Handler close);
// A "fonts/GodoB.ttf" label of size 48 with the framework preset; a width above 0 wraps it there.
engine::Label* makeLabel(const std::string& text, int preset,
                         engine::TextHAlignment align = engine::TextHAlignment::CENTER, float width = 0);
// A button of the franchise folder with a caption.
engine::extension::ControlButton* makeButton(const char* file, const std::string& caption,
                                             engine::Ref* target,
                                             engine::extension::Control::Handler handler);
std::string text(int no);

}  // namespace franchisechat
