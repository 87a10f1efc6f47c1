// A customer of the store: walks a tile path to a sell stand, orders, is served or refused, sits,
// eats, tips and leaves. Each end of a walk or a timed state is told to the store, which decides
// what comes next.
#pragma once

#include <vector>

#include "game/character/Character.h"
#include "game/ui/balloon/Balloon.h"

class FixedObject;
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
    using Scale9SpriteBalloon::init;
    bool init() override;
};

class Guest : public Character {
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
    virtual engine::Vec2 getTileCoord() const { return tileCoord; }
    virtual void setTileCoord(const engine::Vec2& t) { tileCoord = t; }
    virtual const std::vector<int>& getFoodNoList() const { return foodNoList; }
    // The stand and chair as the store keeps them: placed objects, found to be a sell stand or a
    // chair by their class.
    virtual FixedObject* getTargetSellStand() const { return targetSellStand; }
    virtual void setTargetSellStand(FixedObject* s) { targetSellStand = s; }
    virtual FixedObject* getTargetChair() const { return targetChair; }
    virtual void setTargetChair(FixedObject* c) { targetChair = c; }

    // While set the guest is never mirrored (a chair sets it while the guest sits); it takes effect
    // at the next animation refresh.
    virtual void ignoreAnimFlip(bool ignore) { isAnimFlipIgnored = ignore; }
    bool getIsAnimFlipIgnored() const { return isAnimFlipIgnored; }
    // Walks the tiles in order, one tile width a second, and tells the store at the end. An empty
    // path is logged and nothing starts.
    virtual void move(const std::vector<engine::Vec2>& path);
    // 6, 8 and 7 for 5 s, then the store is told.
    virtual void order();
    virtual void orderGood();
    virtual void orderBad();
    // 9 for 39 s; 10 for 1 s.
    virtual void eat();
    virtual void eatTip();
    virtual void addFood(int foodNo) { foodNoList.push_back(foodNo); }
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
