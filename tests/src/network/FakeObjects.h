// Stand-in areas and placed objects whose values a test sets.
#pragma once

#include "engine/Types.h"
#include "game/area/Area.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/object/FixedObjectSellStand.h"

class FakeArea : public Area {
public:
    explicit FakeArea(int no, float mapWidth = 0, float mapHeight = 0) : _no(no) {
        outerMapSize = engine::Size(mapWidth, mapHeight);
    }
    int getOuterTileCount() override { return 0; }
    void resetPasserby() override {}
    int getNo() override { return _no; }

private:
    int _no;
};

// The values every placed object reports.
struct FakeObjectValues {
    Area* area = nullptr;
    int no = 0, type = 0, fixedType = 0, direction = 0, prevDirection = 0, productNo = 0;
    engine::Vec2 tile, prevTile;
    int64_t endTime = 0;
    bool fromStorage = false, timeOverLogin = false;

    static FakeObjectValues of(Area* area, int no, int type, int fixedType, int direction) {
        FakeObjectValues v;
        v.area = area;
        v.no = no;
        v.type = type;
        v.fixedType = fixedType;
        v.direction = direction;
        return v;
    }
};

template <class Base>
class FakeObjectOf : public Base {
public:
    FakeObjectValues v;
    Area* getArea() const override { return v.area; }
    int getNo() const override { return v.no; }
    int getType() const override { return v.type; }
    int getFixedType() const override { return v.fixedType; }
    int getDirection() const override { return v.direction; }
    engine::Vec2 getTileCoordNet() const override { return v.tile; }
    engine::Vec2 getPrevTileCoordNet() const override { return v.prevTile; }
    int getPrevDirection() const override { return v.prevDirection; }
    int64_t getEndTime() const override { return v.endTime; }
    bool getIsFromStorage() const override { return v.fromStorage; }
    int getProductNo() const override { return v.productNo; }
    bool isTimeOverLogin() const override { return v.timeOverLogin; }
};

using FakeObject = FakeObjectOf<FixedObject>;

class FakeKeep : public FakeObjectOf<FixedObjectKeep> {
public:
    int foodNo = 0, foodCount = 0, sellFood = 0, sellTip = 0;
    int getFoodNo() const override { return foodNo; }
    int getFoodCount() const override { return foodCount; }
    int getSellFoodCount() const override { return sellFood; }
    int getSellTipCount() const override { return sellTip; }
};

class FakeGrower : public FakeObjectOf<FixedObjectMaterial> {
public:
    int output = 0;
    int getOutputCount() const override { return output; }
};
