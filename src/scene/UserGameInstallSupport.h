// What the own shop's install actions share: the product's price, the ruby-purchase award and the
// replacement of a door or tile into storage.
#pragma once

class CostInfo;
class FixedObject;

namespace installs {

// Client award of the first install of an object bought with ruby.
constexpr int kAwardRubyInstall = 2026;
constexpr int kCostRuby = 4;
constexpr int kFunctionTouchReward = 3;
constexpr int kFunctionBatchHarvest = 5;

// Property types of the floor tiles and of the inner and outer wall tiles.
inline bool isFloorTile(int type) {
    return type == 36 || type == 37 || type == 74 || type == 78;
}
inline bool isWallTile(int type) {
    return type == 75 || type == 79;
}

// The price of the object's product; null when the product has no record.
const CostInfo* productPrice(FixedObject* object);
// Reports award 2026 when it is not complete, the object was bought and its price is in ruby.
void reportRubyPurchase(FixedObject* object);
// Puts `replaced` (may be null: nothing happens) into storage and off the area, then places
// `object` again in its place.
void replaceIntoStorage(FixedObject* object, FixedObject* replaced);

}  // namespace installs
