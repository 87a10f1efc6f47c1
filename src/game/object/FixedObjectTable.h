// A table: shows the food of each seated guest on the side the guest sits at.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectTable : public FixedObject {
public:
    static FixedObjectTable* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectTable>(objectNo, gameType, isFromStorage, endTime);
    }
    // The food icon of `foodNo` (none for 0) on a side 0 top, 1 bottom, 2 left, 3 right.
    void setFood(int side, int foodNo);
    void setFood(int side, engine::Node* food);
    engine::Node* getFood(int side) const { return validSide(side) ? _food[side] : nullptr; }
    const engine::BoneData* getFoodBoneData(int side) const;
    FixedObject* getChair(int side) const { return validSide(side) ? _chair[side] : nullptr; }
    void setChair(int side, FixedObject* chair) {
        if (validSide(side)) _chair[side] = chair;
    }
    // Where a chair for that side stands and the way it faces; (0, 0) and −1 for another side.
    engine::Vec2 findChairTileCoord(int side) const;
    int findChairDirection(int side) const;

private:
    static bool validSide(int side) { return side >= 0 && side <= 3; }

    FixedObject* _chair[4] = {};
    engine::Node* _food[4] = {};
};
