// A player's level: the level icon followed by the number; the badge is as wide as what it shows,
// so callers can align it by an edge.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Label;
}

class GCLevelLayer : public engine::LayerColor {
public:
    static constexpr float kGap = 20;
    // Width setLevel adds to the number's: the 42-point icon and the gap.
    static constexpr float kLevelExtra = 62;

    static GCLevelLayer* create();
    void setImage();
    void setLevel(int level);
    engine::Label* getLevelLabel() const { return levelLabel; }

private:
    engine::Label* levelLabel = nullptr;
};
