// Makes the fixed object of an object number, of the class its object type names.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectFactory {
public:
    FixedObjectFactory() = delete;
    // The scenes' factory: null for an object type without a class (23, 86, ...) and for an object
    // that cannot be built (a missing row or armature).
    static FixedObject* create(int objectNo, int gameType, bool isFromStorage, long endTime);
    // The shop's product preview: as create, but object type 32 is always the store-linked building.
    static FixedObject* createForPreview(int objectNo);
    // The class chosen for an object type and function type (0 when none): the one table of object
    // kinds, for the factory and for every place that sorts objects by type.
    enum class Kind {
        None,
        Material,
        BuildingNormal,
        BuildingStoreLink,
        BuildingBatchHarvest,
        AdReward,
        BottomDeco,
        BottomTile,
        Staff,
        Cook,
        Keep,
        SellStand,
        Table,
        Chair,
        InnerWallTile,
        InnerWallDeco,
        OuterWallTile,
        OuterWallDeco,
        Door,
    };
    static Kind kindOf(int objectType, int functionType = 0, bool preview = false);
};
