// How many of one food (a t_food row; number 0 is no food), and the factories that picture it: the
// food's icon alone, or with its count written under the icon's centre.
#pragma once

#include "engine/Types.h"

namespace engine {
class Sprite;
}

class FoodInfo {
public:
    FoodInfo() : FoodInfo(0, 0) {}
    FoodInfo(int no, int count) { setFoodInfo(no, count); }
    FoodInfo(const FoodInfo& other) = default;
    FoodInfo& operator=(const FoodInfo& other) = default;

    void setFoodInfo(int no, int count) {
        _no = no;
        _count = count;
    }
    int getNo() const { return _no; }
    int getCount() const { return _count; }

    static const FoodInfo ZERO;

private:
    int _no = 0;
    int _count = 0;
};

class FoodInfoIcon {
public:
    // The food's icon image; null when the food has no record or its icon cannot be loaded.
    static engine::Sprite* create(const FoodInfo& info);
    // create, then scaled uniformly to fit the size (see fitToSize).
    static engine::Sprite* createWithSize(const FoodInfo& info, const engine::Size& size);
    // Both sides given: the larger side of the size over the larger side of the content; one side
    // given: that side's ratio; neither: scale 1.
    static void fitToSize(engine::Sprite* sprite, const engine::Size& size);
};

class FoodInfoSprite {
public:
    // The icon with a "*count" label (thousands separated) whose bottom centre stands 32 points
    // below the icon's centre; null when there is no icon.
    static engine::Sprite* create(const FoodInfo& info);
    static engine::Sprite* createWithSize(const FoodInfo& info, const engine::Size& size);
};
