/*
 * process drives completion, moving state 2 to 3 once the clock reaches the end time; setState
 * then rebuilds the harvest balloon to match the new state.
 */
#include "game/object/FixedObjectBuildingBatchHarvest.h"

void FixedObjectBuildingBatchHarvest::process(long now) {
    FixedObject::process(now);
    if (getState() == 2 && static_cast<int64_t>(now) >= getProduceEndTime()) setState(3);
}

void FixedObjectBuildingBatchHarvest::setState(int state) {
    FixedObject::setState(state);
    removeBalloonWithAnimByTag(kTagBatchHarvest);
    if (state == 3 && getGameType() == 1) {
        if (engine::Node* balloon = createBatchHarvestBalloon()) addBalloon(balloon, kTagBatchHarvest);
    }
}
