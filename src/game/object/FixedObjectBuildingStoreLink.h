// Stand-in: filled by the object-kinds work
// A farm building linked to a store, inviting visitors to a part-time post.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectBuildingStoreLink : public FixedObject {
public:
    static FixedObjectBuildingStoreLink* create(int objectNo, int gameType, bool isFromStorage,
                                                long endTime) {
        return make<FixedObjectBuildingStoreLink>(objectNo, gameType, isFromStorage, endTime);
    }
};
