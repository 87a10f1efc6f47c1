/*
 * Checks the footprint when the door is made and works out the tiles in front of it on request.
 * They come from the current direction and tile, so they follow a moved or turned door; (0, 0)
 * stands for no answer and is not a usable tile.
 */
#include "game/object/FixedObjectDoor.h"

#include "engine/Log.h"
#include "game/object/ObjectRules.h"

bool FixedObjectDoor::init(int objectNo, int gameType, bool isFromStorage, long endTime) {
    if (!FixedObject::init(objectNo, gameType, isFromStorage, endTime)) return false;
    const engine::Size size = getObjectSize();
    GAME_ASSERT(size.width == objrule::kDoorSize && size.height == objrule::kDoorSize, "init");
    return true;
}

engine::Vec2 FixedObjectDoor::getWayInTileCoord() const {
    std::optional<objrule::DoorFront> front = objrule::doorFrontTiles(getDirection(), getTileCoord());
    GAME_ASSERT(front, "getWayInTileCoord");
    return front ? front->wayIn : engine::Vec2();
}

engine::Vec2 FixedObjectDoor::getOutInTileCoord() const {
    std::optional<objrule::DoorFront> front = objrule::doorFrontTiles(getDirection(), getTileCoord());
    GAME_ASSERT(front, "getOutInTileCoord");
    return front ? front->wayOut : engine::Vec2();
}
