// Stand-in: only the tutorial arrow that popups point at their close button with; the level-mission
// tutorial state is filled by the missions issue.
#pragma once

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class LevelMissionTutorialManager {
public:
    // An arrow 50 points off the target's edge in the parent's coordinates, bobbing towards it:
    // 0 above pointing down, 1 below pointing up, 2 left pointing right, 3 right pointing left.
    // Not added; null for a null target.
    static engine::Sprite* createFocusArrow(engine::Node* target, engine::Node* parent, int direction);
};
