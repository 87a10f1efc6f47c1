// What every farm building class shares: the part-timer invitation balloon that a buddy visit shows
// on the building linked to the visited store.
#pragma once

#include "game/object/FixedObject.h"

class RewardInfo;

class FixedObjectBuilding : public FixedObject {
public:
    // Balloon tags of the buildings.
    enum { kTagAlbaEnable = 0, kTagAdReward = 16, kTagBatchHarvest = 17 };

    // In a buddy visit: the invitation balloon (tag 0) is replaced, and shown only when `enable`;
    // in other game types nothing.
    void setAlbaEnable(bool enable);

protected:
    // The balloons the buildings show (FixedObjectBuildingBalloons.cpp); null leaves the balloon out.
    virtual engine::Node* createAlbaEnableBalloon();
    virtual engine::Node* createBatchHarvestBalloon();
    virtual engine::Node* createAdRewardBalloon(const RewardInfo& reward);
};
