// Stand-in: LotteryGame of the mini-games, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class MiniGameDelegate {
public:
    virtual ~MiniGameDelegate() = default;
};

class LotteryGame : public engine::Layer {
public:
    static LotteryGame* create(MiniGameDelegate* delegate) {
        return engine::createWithInit<LotteryGame>(delegate);
    }
    bool init(MiniGameDelegate*) { return engine::Layer::init(); }
};
