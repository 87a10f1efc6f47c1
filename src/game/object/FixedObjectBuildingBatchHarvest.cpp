#include "game/object/FixedObjectBuildingBatchHarvest.h"

#include "engine/Random.h"

void FixedObjectBuildingBatchHarvest::setProduce(long produceEndTime) {
    const int64_t now = engine::Clock::now();
    _batchEndTime = produceEndTime;
    _batchRemainTime = _batchEndTime - now;
    setState(now >= _batchEndTime ? 3 : 2);
}

void FixedObjectBuildingBatchHarvest::process(long now) {
    FixedObject::process(now);
    if (getState() == 2 && static_cast<int64_t>(now) >= _batchEndTime) setState(3);
}

void FixedObjectBuildingBatchHarvest::setState(int state) {
    FixedObject::setState(state);
    removeBalloonWithAnimByTag(kTagBatchHarvest);
    if (state == 3 && getGameType() == 1) {
        if (engine::Node* balloon = createBatchHarvestBalloon()) addBalloon(balloon, kTagBatchHarvest);
    }
}
