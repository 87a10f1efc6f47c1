// The popularity bar's help balloon: the popularity and the guests an hour.
#pragma once

#include "game/ui/help/HelpLayer.h"

class HelpLayerPopular final : public HelpLayer {
public:
    static constexpr int kHelpRow = 5;
    static HelpLayerPopular* create(const engine::Vec2& point, int popularity, int guests);
    virtual bool init(const engine::Vec2& point, int popularity, int guests);
    using HelpLayer::init;
};
