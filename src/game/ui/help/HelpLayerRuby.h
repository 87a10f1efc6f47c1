// The ruby bar's help balloon, with a buy button that runs the opener's callback.
#pragma once

#include "game/ui/help/HelpLayer.h"

class HelpLayerRuby final : public HelpLayer {
public:
    static constexpr int kHelpRow = 3;
    static HelpLayerRuby* create(const engine::Vec2& point, const engine::ccMenuCallback& onBuy);
    virtual bool init(const engine::Vec2& point, const engine::ccMenuCallback& onBuy);
    using HelpLayer::init;
    // Runs the buy callback once (no sender), disables the button and closes; without a callback the
    // balloon stays open.
    void menuBuyCallback(engine::Ref* sender);

private:
    engine::ccMenuCallback _onBuy;
};
