// The purify bar's help balloon: the current purify.
#pragma once

#include "game/ui/help/HelpLayer.h"

class HelpLayerPurify final : public HelpLayer {
public:
    static constexpr int kHelpRow = 4;
    static HelpLayerPurify* create(const engine::Vec2& point, int value);
    virtual bool init(const engine::Vec2& point, int value);
    using HelpLayer::init;
};
