// The buildings' balloons: the part-timer invitation, the batch harvest and the advertisement
// reward.
#include "game/object/FixedObjectBuilding.h"
#include "game/ui/balloon/ObjectBalloons.h"

engine::Node* FixedObjectBuilding::createAlbaEnableBalloon() {
    return AlbaEnableBalloonArea::create();
}

engine::Node* FixedObjectBuilding::createBatchHarvestBalloon() {
    return BatchHarvestBalloon::create();
}

engine::Node* FixedObjectBuilding::createAdRewardBalloon(const RewardInfo& reward) {
    return AdRewardBalloon::create(reward);
}
