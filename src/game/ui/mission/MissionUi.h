// Pieces the mission windows share: nine-slice plates, a menu around one item, and the completion
// popups' content node (a line of text with an optional icon 16 to its left).
#pragma once

#include <json/json.h>

#include <string>

#include "common/RewardInfo.h"
#include "engine/2d/MenuItem.h"
#include "engine/Types.h"

namespace engine {
class Menu;
class MenuItem;
class Node;
class Scale9Sprite;
}  // namespace engine

namespace missionui {

// A nine-slice frame of that size, anchored and placed at its lower-left corner (a placeholder
// while the frame is missing).
engine::Scale9Sprite* ninePatch(const std::string& frame, const engine::Size& size);
// A menu at the origin holding the item (none for an empty menu).
engine::Menu* menuOf(engine::MenuItem* item);
// The 1000 x 174 content of a completion popup: the text in the middle, and when given the icon
// with its right edge 16 left of the text.
engine::Node* completeContent(const std::string& text, engine::Node* icon);

// The five reward slots of a reward reply: gold ("reward_gold"), experience ("reward_exp"), then
// the "reward" entries ("type", "object", "qty", "obj_time" as device time; 0 stays 0). Entries
// beyond the slots are not read.
struct RewardSlots {
    static constexpr int kSlots = 5;
    RewardInfo reward[kSlots];
    long time[kSlots] = {0, 0, 0, 0, 0};
};
RewardSlots readRewardSlots(const Json::Value& reply);
// The five slots filled from the "reward" entries alone, in order ("obj_time" as above).
RewardSlots readRewardEntries(const Json::Value& reply);
// Credits each slot in order; a level-up after a slot shows its level-up popup.
void payRewardSlots(const RewardSlots& slots);
// Credits one reward; a level-up shows its level-up popup.
void payReward(const RewardInfo& reward, long time);
// A server time as device time; 0 stays 0.
long deviceTime(long serverTime);

// A sub-mission's skip button for a price of 0 or more: "E" and the separated price, or the text of
// "free_of_charge" for 0, on the skip frame; null for a negative price.
engine::MenuItemSprite* skipButton(int price, const engine::ccMenuCallback& callback);

// The skip and link buttons of a level or Japanese-event row, each alone in a menu on the row,
// anchored at their lower-right corners at (W - 363, 14) and (W - 23, 14); null where the row has
// none (a negative price, no link).
struct SkipLinkButtons {
    engine::MenuItem* skip = nullptr;
    engine::MenuItem* link = nullptr;
    // Both show only in state 1.
    void showFor(int state) const;
};
SkipLinkButtons addSkipLinkButtons(engine::Node* row, int price, bool withLink,
                                   const engine::ccMenuCallback& onSkip,
                                   const engine::ccMenuCallback& onLink);
// The Yes/No box of popup row 5202 with the separated skip price; Yes runs the callback.
void openSkipBox(int price, const engine::ccMenuCallback& yes);
// Adds the node to the running scene; nothing for a null node.
void addToRunningScene(engine::Node* node);
// The full path of a resource path a server sent; empty for an empty path and, logged, for one that
// would leave the resource folder.
std::string serverResourcePath(const std::string& path);

}  // namespace missionui
