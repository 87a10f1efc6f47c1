#include "game/object/FixedObjectTable.h"

#include "base/ui/ArmatureEx.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "game/manager/FoodInfo.h"
#include "game/object/ObjectBones.h"
#include "game/object/ObjectRules.h"

void FixedObjectTable::setFood(int side, int foodNo) {
    engine::Node* icon =
        foodNo >= 1 ? FoodInfoIcon::createWithSize(FoodInfo(foodNo, 1), engine::Size(40, 40)) : nullptr;
    setFood(side, icon);
}

void FixedObjectTable::setFood(int side, engine::Node* food) {
    if (!validSide(side)) {
        GAME_ASSERT(false, "setFood: no such side");
        return;
    }
    objbone::detach(_food[side]);
    if (!food) return;
    const bool placed = objbone::attach(getArmature(), objrule::tableSideBone(side), food);
    GAME_ASSERT(placed, "setFood");
    if (placed) _food[side] = food;
}

const engine::BoneData* FixedObjectTable::getFoodBoneData(int side) const {
    return objbone::find(getArmature(), objrule::tableSideBone(side));
}

engine::Vec2 FixedObjectTable::findChairTileCoord(int side) const {
    std::optional<engine::Vec2> tile = objrule::neighbourTile(side, getTileCoord(), getObjectSize());
    GAME_ASSERT(tile, "findChairTileCoord");
    return tile.value_or(engine::Vec2());
}

int FixedObjectTable::findChairDirection(int side) const {
    const int direction = objrule::tableChairDirection(side);
    GAME_ASSERT(direction >= 0, "findChairDirection");
    return direction;
}
