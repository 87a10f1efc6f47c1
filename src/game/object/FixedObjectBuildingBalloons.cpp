// Stand-in: filled by the balloon work
// The buildings' balloons: the part-timer invitation, the batch harvest and the advertisement
// reward. Until the balloon classes exist no balloon is made, and the building goes on without one.
#include "game/object/FixedObjectBuilding.h"

engine::Node* FixedObjectBuilding::createAlbaEnableBalloon() {
    return nullptr;
}

engine::Node* FixedObjectBuilding::createBatchHarvestBalloon() {
    return nullptr;
}

engine::Node* FixedObjectBuilding::createAdRewardBalloon(const RewardInfo&) {
    return nullptr;
}
