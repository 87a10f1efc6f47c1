// The shop's door: 4 x 4 tiles in the outer wall; it records whether guests can reach it.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectDoor : public FixedObject {
public:
    static FixedObjectDoor* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectDoor>(objectNo, gameType, isFromStorage, endTime);
    }
    using FixedObject::init;
    // A footprint other than 4 x 4 is logged; the door is made all the same.
    bool init(int objectNo, int gameType, bool isFromStorage, long endTime) override;
    // The tiles in front where guests come in and go out; (0, 0) for directions 0 and 2.
    engine::Vec2 getWayInTileCoord() const;
    engine::Vec2 getOutInTileCoord() const;
    bool isEnterEnable() const { return true; }
    bool isExitEnable() const { return true; }
};
