// A customer of the store: walks a tile path to a sell stand, orders, is served or refused, sits,
// eats, tips and leaves. Each end of a walk or a timed state is told to the store, which decides
// what comes next.
#pragma once

#include <vector>

#include "game/character/Character.h"
#include "game/ui/balloon/Balloon.h"

class GuestDelegate;

// The row of food icons shown when the order is served: 78 x 78 icons, 8 apart, 16 from the edge.
class GuestOrderBalloon : public Scale9SpriteBalloon {
public:
    static GuestOrderBalloon* create(const std::vector<int>& foodNos);
    virtual bool init(const std::vector<int>& foodNos);
    using Scale9SpriteBalloon::init;
    static engine::Size sizeFor(int foodCount);
};

// The gold icon shown while the guest tips.
class GuestTipBalloon : public Scale9SpriteBalloon {
public:
    static GuestTipBalloon* create();
    bool init() override;
};

class Guest : public Character, public AreaGuest {
public:
    // States: 0 created, 1 to the stand, 2 to a chair, 3 leaving without food, 4 leaving with
    // take-out, 5 leaving after eating, 6 ordering, 7 order failed, 8 served, 9 eating, 10 tipping.
    static constexpr float kOrderSeconds = 5;
    static constexpr float kEatSeconds = 39;
    static constexpr float kTipSeconds = 1;

    static Guest* create(GuestDelegate* delegate, int characterNo);

    void refreshAnim() override;
    // The state's word with its sound; nothing in states 7, 8 and 10.
    void touchReaction() override;
    // Stores the state, refreshes the animation, then shows the state's word (without sound), the
    // order balloon (8) or the tip balloon (10).
    void setState(int s) override;
    virtual bool init(GuestDelegate* delegate, int characterNo);
    using Character::init;
    void setArea(Area* a) override { Character::setArea(a); }
    int getState() const override { return Character::getState(); }
    int getDirection() const override { return Character::getDirection(); }
    void setDirection(int d) override { Character::setDirection(d); }
    engine::Vec2 getTileCoord() const override { return tileCoord; }
    void setTileCoord(const engine::Vec2& t) override { tileCoord = t; }
    const std::vector<int>& getFoodNoList() const override { return foodNoList; }
    // The stand and chair as the store keeps them: placed objects found to be furniture by their seams.
    FixedObject* getTargetSellStand() const override { return targetSellStand; }
    void setTargetSellStand(FixedObject* s) override { targetSellStand = s; }
    FixedObject* getTargetChair() const override { return targetChair; }
    void setTargetChair(FixedObject* c) override { targetChair = c; }

    void ignoreAnimFlip(bool ignore) override { isAnimFlipIgnored = ignore; }
    bool getIsAnimFlipIgnored() const { return isAnimFlipIgnored; }
    // Walks the tiles in order, one tile width a second, and tells the store at the end. An empty
    // path is logged and nothing starts.
    void move(const std::vector<engine::Vec2>& path) override;
    // 6, 8 and 7 for 5 s, then the store is told.
    void order() override;
    void orderGood() override;
    void orderBad() override;
    // 9 for 39 s; 10 for 1 s.
    void eat() override;
    void eatTip() override;
    void addFood(int foodNo) override { foodNoList.push_back(foodNo); }
    const std::vector<engine::Vec2>& getPath() const { return path; }
    int getPathIndex() const { return pathIndex; }

private:
    // Enters the state and tells the store once after `seconds`.
    void holdState(int s, float seconds);
    void tellDelegate();

    GuestDelegate* delegate = nullptr;
    bool isAnimFlipIgnored = false;
    engine::Vec2 tileCoord;
    std::vector<int> foodNoList;
    FixedObject* targetSellStand = nullptr;
    FixedObject* targetChair = nullptr;
};
