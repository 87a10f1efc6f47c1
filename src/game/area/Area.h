// Stand-in: Area of the play area, with only what the landed code calls.
#pragma once

#include <vector>

#include "engine/Layer.h"
#include "engine/Types.h"

class FixedObject;

// One place of a batch install, in the area's own tile coordinates.
struct BatchInfo {
    int x = 0;
    int y = 0;
    int direction = 0;
};

class Area : public engine::Layer {
public:
    virtual int getOuterTileCount() = 0;
    virtual void resetPasserby() = 0;
    virtual int getType() { return 0; }
    virtual int getNo() { return 0; }
    virtual int getMaxAlba() { return 0; }
    virtual int getAlbaObjectNumMine() { return 0; }
    virtual int getObjectNumManitoLink() { return 0; }
    virtual int getObjectNumFranchiseLink() { return 0; }
    virtual int getObjectNumMiniLotteryLink() { return 0; }
    virtual int getObjectNumObjectEnchantLink() { return 0; }
    bool isObjectExist(FixedObject*) { return false; }
    int getObjectNumByGroupNo(int) { return 0; }
    int getFoodNum(int) { return 0; }
    std::vector<FixedObject*> findOutOfMapObjects() { return {}; }

    // A tile coordinate in the server's frame: fixed types 9 to 12 are mirrored in both axes of the
    // tile map, every other type is unchanged.
    virtual engine::Vec2 convertToNetPoint(int fixedType, const engine::Vec2& tile) {
        if (fixedType >= 9 && fixedType <= 12) return engine::Vec2(_mapWidth - 1 - tile.x, _mapHeight - 1 - tile.y);
        return tile;
    }
    // The first other object of the area with the given object's type, or null.
    virtual FixedObject* findAnotherObjectByType(FixedObject*) { return nullptr; }
    // A piece a new or moved piece replaces (floor tiles, wall tiles, the door), or null.
    virtual FixedObject* findUnderObject(FixedObject*) { return nullptr; }
    virtual FixedObject* findUnderObject(int objectType, int x, int y, int direction) {
        (void)objectType, (void)x, (void)y, (void)direction;
        return nullptr;
    }
    // The places of a batch install of the chosen floor or wall tile; may be empty.
    virtual std::vector<BatchInfo> findBatchInfoList(FixedObject*) { return {}; }

protected:
    // The tile map's size in tiles.
    float _mapWidth = 0;
    float _mapHeight = 0;
};
