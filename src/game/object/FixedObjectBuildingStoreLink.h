// A farm building linked to a store, inviting visitors to a part-time post while the visited store
// still takes requests.
#pragma once

#include "game/manager/AlbaManager.h"
#include "game/object/FixedObjectBuilding.h"

class FixedObjectBuildingStoreLink : public FixedObjectBuilding, public IAlbaObserver {
public:
    static FixedObjectBuildingStoreLink* create(int objectNo, int gameType, bool isFromStorage,
                                                long endTime) {
        return make<FixedObjectBuildingStoreLink>(objectNo, gameType, isFromStorage, endTime);
    }

    FixedObjectBuildingStoreLink();
    ~FixedObjectBuildingStoreLink() override;

    // In a buddy visit, requests no longer possible take the invitation balloon away.
    void onAlbaUpdate(bool requestEnable) override;
};
