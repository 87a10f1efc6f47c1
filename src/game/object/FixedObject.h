// Stand-in: FixedObject of the shop objects, with only what the landed code calls.
#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "engine/Types.h"

class Area;

// A placed object as the requests read it; the object issue fills these in.
class FixedObject : public engine::Node {
public:
    virtual Area* getArea() const { return nullptr; }
    virtual int getNo() const { return 0; }
    virtual int getType() const { return 0; }
    virtual int getFixedType() const { return 0; }
    virtual int getDirection() const { return 0; }
    // Tile position in the server's frame.
    virtual engine::Vec2 getTileCoordNet() const { return engine::Vec2(); }
    // The same, and the direction, as they were when the current edit began.
    virtual engine::Vec2 getPrevTileCoordNet() const { return engine::Vec2(); }
    virtual int getPrevDirection() const { return 0; }
    // Unix seconds of a time-limited object's expiry; 0 without a limit.
    virtual int64_t getEndTime() const { return 0; }
    virtual bool getIsFromStorage() const { return false; }
    virtual int getProductNo() const { return 0; }
    virtual bool isTimeOverLogin() const { return false; }
};

// A food stand from which guests buy portions.
class FixedObjectKeep : public FixedObject {
public:
    virtual int getFoodNo() const { return 0; }
    virtual int getFoodCount() const { return 0; }
    virtual int getSellFoodCount() const { return 0; }
    virtual int getSellTipCount() const { return 0; }
};

// A grower of a material.
class FixedObjectMaterial : public FixedObject {
public:
    virtual int getOutputCount() const { return 0; }
};

// A sell stand with a seller employee.
class FixedObjectSellStand : public FixedObject {};
