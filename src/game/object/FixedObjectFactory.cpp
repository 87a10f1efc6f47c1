/*
 * Makes the fixed object for an object number in three steps: look up its property row, let kindOf
 * choose a class from object type and function type, and let build call that class's create. Both
 * public entry points go through createBy and differ in the preview flag and the fixed arguments
 * of a preview. The result is null when there is no property row or the type has no class, so
 * callers must check it.
 */
#include "game/object/FixedObjectFactory.h"

#include "db/DataDB.h"
#include "game/object/FixedObjectAdReward.h"
#include "game/object/FixedObjectBuildingBatchHarvest.h"
#include "game/object/FixedObjectBuildingNormal.h"
#include "game/object/FixedObjectBuildingStoreLink.h"
#include "game/object/FixedObjectChair.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectDoor.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/object/FixedObjectPlainKinds.h"
#include "game/object/FixedObjectSellStand.h"
#include "game/object/FixedObjectStaff.h"
#include "game/object/FixedObjectTable.h"

using Kind = FixedObjectFactory::Kind;

namespace {

// Both ends are inclusive; a single type has first equal to last.
struct TypeRange {
    int first, last;
    Kind kind;
};

// Object types by class; 31 to 33 go by function type.
const TypeRange kTypes[] = {
    {11, 22, Kind::Material},      {34, 35, Kind::BottomDeco},    {76, 76, Kind::BottomDeco},
    {80, 80, Kind::BottomDeco},    {36, 37, Kind::BottomTile},    {74, 74, Kind::BottomTile},
    {78, 78, Kind::BottomTile},    {38, 38, Kind::Staff},         {83, 85, Kind::Staff},
    {51, 54, Kind::Cook},          {61, 64, Kind::Keep},          {71, 71, Kind::SellStand},
    {72, 72, Kind::Table},         {73, 73, Kind::Chair},         {75, 75, Kind::InnerWallTile},
    {77, 77, Kind::InnerWallDeco}, {79, 79, Kind::OuterWallTile}, {81, 81, Kind::OuterWallDeco},
    {82, 82, Kind::Door},
};

// A new kind needs a case here as well as a way to be chosen in kindOf. Leaving out a default lets
// compilers warn about an enumerator without a case.
FixedObject* build(Kind kind, int no, int gameType, bool fromStorage, long endTime) {
    switch (kind) {
        case Kind::None:
            return nullptr;
        case Kind::Material:
            return FixedObjectMaterial::create(no, gameType, fromStorage, endTime);
        case Kind::BuildingNormal:
            return FixedObjectBuildingNormal::create(no, gameType, fromStorage, endTime);
        case Kind::BuildingStoreLink:
            return FixedObjectBuildingStoreLink::create(no, gameType, fromStorage, endTime);
        case Kind::BuildingBatchHarvest:
            return FixedObjectBuildingBatchHarvest::create(no, gameType, fromStorage, endTime);
        case Kind::AdReward:
            return FixedObjectAdReward::create(no, gameType, fromStorage, endTime);
        case Kind::BottomDeco:
            return FixedObjectBottomDeco::create(no, gameType, fromStorage, endTime);
        case Kind::BottomTile:
            return FixedObjectBottomTile::create(no, gameType, fromStorage, endTime);
        case Kind::Staff:
            return FixedObjectStaff::create(no, gameType, fromStorage, endTime);
        case Kind::Cook:
            return FixedObjectCook::create(no, gameType, fromStorage, endTime);
        case Kind::Keep:
            return FixedObjectKeep::create(no, gameType, fromStorage, endTime);
        case Kind::SellStand:
            return FixedObjectSellStand::create(no, gameType, fromStorage, endTime);
        case Kind::Table:
            return FixedObjectTable::create(no, gameType, fromStorage, endTime);
        case Kind::Chair:
            return FixedObjectChair::create(no, gameType, fromStorage, endTime);
        case Kind::InnerWallTile:
            return FixedObjectInnerWallTile::create(no, gameType, fromStorage, endTime);
        case Kind::InnerWallDeco:
            return FixedObjectInnerWallDeco::create(no, gameType, fromStorage, endTime);
        case Kind::OuterWallTile:
            return FixedObjectOuterWallTile::create(no, gameType, fromStorage, endTime);
        case Kind::OuterWallDeco:
            return FixedObjectOuterWallDeco::create(no, gameType, fromStorage, endTime);
        case Kind::Door:
            return FixedObjectDoor::create(no, gameType, fromStorage, endTime);
    }
    // Reached only by a value that matches no case above.
    return nullptr;
}

FixedObject* createBy(int objectNo, int gameType, bool fromStorage, long endTime, bool preview) {
    ObjectPropertyData* property = DataDB::getInstance()->getObjectPropertyDataByObjectNo(objectNo);
    if (!property) return nullptr;
    // The property's own types decide the class; the caller supplies just the object number.
    Kind kind = FixedObjectFactory::kindOf(property->getType(), property->getFunctionType(), preview);
    return build(kind, objectNo, gameType, fromStorage, endTime);
}

}  // namespace

Kind FixedObjectFactory::kindOf(int objectType, int functionType, bool preview) {
    // Types 31 to 33 are settled entirely here and do not reach the table.
    if (objectType >= 31 && objectType <= 33) {
        // Comes before the function type, so type 32 with function type 5 is a store-link building
        // in a preview but a batch-harvest building otherwise.
        if (preview && objectType == 32) return Kind::BuildingStoreLink;
        if (functionType == 5) return Kind::BuildingBatchHarvest;
        if (functionType == 15) return Kind::AdReward;
        return Kind::BuildingNormal;
    }
    // The ranges do not overlap, so their order does not matter; a new range has to keep it so.
    // Type 21 falls in 11 to 22 and gives Material, while 55 lies between the ranges of Cook and
    // Keep and gives None.
    for (const TypeRange& r : kTypes)
        if (objectType >= r.first && objectType <= r.last) return r.kind;
    return Kind::None;
}

FixedObject* FixedObjectFactory::create(int objectNo, int gameType, bool isFromStorage, long endTime) {
    return createBy(objectNo, gameType, isFromStorage, endTime, false);
}

FixedObject* FixedObjectFactory::createForPreview(int objectNo) {
    // A preview is built as in the own shop (game type 1), not from storage and with end time 0.
    return createBy(objectNo, 1, false, 0, true);
}
