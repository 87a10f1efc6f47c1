// The experience bar's help balloon: current and target experience and the rate between them.
#pragma once

#include <cstdint>

#include "game/ui/help/HelpLayer.h"

class HelpLayerXp final : public HelpLayer {
public:
    static constexpr int kHelpRow = 1;
    static HelpLayerXp* create(const engine::Vec2& point, int64_t value, int64_t target);
    virtual bool init(const engine::Vec2& point, int64_t value, int64_t target);
    using HelpLayer::init;
    // current x 100 / target cut toward zero; 0 for a target of 0 or less.
    static int64_t rate(int64_t value, int64_t target);
};
