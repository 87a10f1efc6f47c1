// Stand-in: RewardAchievePopupLayer of the game popups, with only what the landed code calls.
#pragma once

#include "common/RewardInfo.h"
#include "engine/Layer.h"

class RewardAchievePopupLayer : public engine::Layer {
public:
    static RewardAchievePopupLayer* create(const RewardInfo& reward, long time) {
        return engine::createWithInit<RewardAchievePopupLayer>(reward, time);
    }
    bool init(const RewardInfo&, long) { return engine::Layer::init(); }
};
