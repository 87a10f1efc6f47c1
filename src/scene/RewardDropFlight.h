// The flight of a reward's drop icons, shared by the own shop and the visits: each icon starts at
// `start` on `parent`, 0.2 s after the one before, fades in for 0.1 s, jumps for 0.3 s within
// ±120 and 50 high, flies to `end` in 1.0 s eased in at rate 5, and is removed.
#pragma once

#include "engine/Types.h"

class RewardInfo;
namespace engine {
class Node;
}

void flyDropIcons(engine::Node* parent, const RewardInfo& reward, int icons, const engine::Vec2& start,
                  const engine::Vec2& end);
