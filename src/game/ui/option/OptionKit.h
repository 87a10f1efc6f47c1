// What the settings windows and their tabs share: the on/off switch, the notification switches in
// the order of the option request's "push" list, and the handle that keeps a late answer from
// reaching a tab that has gone.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "engine/Log.h"
#include "engine/Types.h"

class ConfigManager;
namespace engine {
class Label;
class Node;
}  // namespace engine

namespace optionkit {

// A two-state switch: state 0 shows "togglebutton_off" (pressed: on), state 1 "togglebutton_on"
// (pressed: off). The engine switches the state before the callback runs.
engine::MenuItemToggle* makeSwitch(bool on, const engine::ccMenuCallback& callback);
// A label of a text style taking its text's own size, aligned left and top.
engine::Label* styledLabel(int style, const std::string& text);
// The inner panel "option_innertable9" over the rectangle, added to the parent.
void addPanel(engine::Node* parent, const engine::Rect& rect);
// One line of the app information: a header (or a single line), or a value line of a group.
struct InfoLine {
    std::string text;
    bool value;
};
using InfoGroup = std::vector<InfoLine>;
// "text : value", the dictionary text and the value.
std::string infoText(const char* textKey, const std::string& value);
// A line of text style 39, anchored at its left middle.
engine::Label* infoLabel(const std::string& text);
// The app-version block (header, newest, installed) and the data-version block (header, the
// stored "downLoadKey" on the newest and the current line).
InfoGroup appVersionLines();
InfoGroup dataVersionLines();
// Stacks the groups from y downwards: headers at x, values at valueX; 41 between the lines of a
// group, 64 to the next group. The labels made, in order.
std::vector<engine::Label*> stackInfo(engine::Node* parent, const std::vector<InfoGroup>& groups, float x,
                                      float valueX, float y);
// The stand-alone edition's app information rows, which its connect tab lists: the information
// (customer service, user id, the two version blocks) and the withdraw row whose button, tag 3,
// calls `callback`.
engine::Node* appInfoListNode();
engine::Node* appInfoBlock(const InfoGroup& lines);
engine::Node* withdrawRow(const engine::ccMenuCallback& callback);
// A row "option_itemtable" with a title (style 105) at its left and, at its right, a 256 x 96 text
// button of that tag whose caption (style 30) is fitted to 80 % of the button when wider.
engine::Node* buttonRow(const std::string& title, const std::string& caption, int tag,
                        const engine::ccMenuCallback& callback);
// Whether a switch shows on.
inline bool isOn(engine::Ref* sender) {
    auto* toggle = dynamic_cast<engine::MenuItemToggle*>(sender);
    return toggle && toggle->getSelectedIndex() == 1;
}

// One notification switch: its text, its stored flag and its "no" in the option request.
struct PushSwitch {
    const char* textKey;
    bool (ConfigManager::*get)();
    void (ConfigManager::*set)(bool);
    int no;
};
// Night mode (no 0), the eleven push kinds (1 to 11), the favourite buddies (12).
const std::vector<PushSwitch>& pushSwitches();
constexpr int kFavouriteBuddyNo = 12;
// The stored flags in "push" order: 12, or 13 with the favourite buddies.
std::vector<bool> pushStates(bool withFavouriteBuddy);
bool readSwitch(const PushSwitch& row);
void writeSwitch(const PushSwitch& row, bool on);

// Cut when its owner goes: a callback wrapped by `guard` runs only while the owner lives; a late
// call is logged with `what` and dropped.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;

    template <class F>
    auto guard(const char* what, F f) const {
        std::weak_ptr<const int> alive = _token;
        return [alive, what, f](auto&&... args) {
            if (alive.expired()) {
                engine::log("option: %s has gone, the answer is dropped", what);
                return;
            }
            f(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const int> _token = std::make_shared<const int>(0);
};

}  // namespace optionkit
