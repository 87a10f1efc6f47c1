// A farm building whose production is harvested in one go: producing until its production end
// time, then complete with the batch-harvest balloon in the own shop.
#pragma once

#include "game/object/FixedObjectBuilding.h"

class FixedObjectBuildingBatchHarvest : public FixedObjectBuilding {
public:
    static FixedObjectBuildingBatchHarvest* create(int objectNo, int gameType, bool isFromStorage,
                                                   long endTime) {
        return make<FixedObjectBuildingBatchHarvest>(objectNo, gameType, isFromStorage, endTime);
    }

    void process(long now) override;
    // Any state drops the balloon with its animation; state 3 in the own shop adds a fresh one.
    void setState(int state) override;
    // The production ends at `produceEndTime` (device seconds): complete at once when it has passed.
    void setProduce(long produceEndTime) { setTouchProduce(produceEndTime); }
};
