// The keep's balloons: its food count on the picture of the food's kind, and the gold of its takings.
#pragma once

#include "game/ui/balloon/Balloon.h"

class KeepFoodBalloon : public SpriteBalloon {
public:
    // Null (logged) when the food has no row or its type is outside 1 to 4.
    static KeepFoodBalloon* create(int foodNo, int count);
    virtual bool init(int foodNo, int count);
    using SpriteBalloon::init;
    // The count with thousands separators.
    void setNum(int count);
    engine::Label* getNumLabel() const { return numLabel; }
    // The frame of a food type 1 to 4; null for another.
    static const char* frameForFoodType(int type);

private:
    engine::Label* numLabel = nullptr;
};

class KeepIncomeBalloon : public SpriteBalloon {
public:
    static KeepIncomeBalloon* create();
    bool init() override;
};
