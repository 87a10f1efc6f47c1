// Stand-in: LevelUpPopupLayer of the game popups, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class LevelUpPopupLayer : public engine::Layer {
public:
    static LevelUpPopupLayer* create(int level) { return engine::createWithInit<LevelUpPopupLayer>(level); }
    bool init(int) { return engine::Layer::init(); }
};
