// What the area calls on the things that walk on it and on the furniture guests use: characters
// behind a touch, guests, passers-by, sell stands, chairs, keeps and fields. The object and character classes
// implement these; the area finds them on its nodes with dynamic_cast.
#pragma once

#include <vector>

#include "engine/Types.h"

class Area;
class Character;
class FixedObject;

// The character behind a touch object of type 2; characters implement it.
class AreaCharacter {
public:
    virtual ~AreaCharacter() = default;
    virtual Character* asCharacter() = 0;
};

// A guest of the store: it walks paths, carries its purchase and runs its timed states, reporting
// the end of each through GuestDelegate.
class AreaGuest {
public:
    virtual ~AreaGuest() = default;
    virtual void setArea(Area* area) = 0;
    virtual engine::Vec2 getTileCoord() const = 0;
    virtual void setTileCoord(const engine::Vec2& tile) = 0;
    virtual int getState() const = 0;
    virtual void setState(int state) = 0;
    virtual int getDirection() const = 0;
    virtual void setDirection(int direction) = 0;
    virtual void move(const std::vector<engine::Vec2>& path) = 0;
    virtual FixedObject* getTargetSellStand() const = 0;
    virtual void setTargetSellStand(FixedObject* stand) = 0;
    virtual FixedObject* getTargetChair() const = 0;
    virtual void setTargetChair(FixedObject* chair) = 0;
    virtual void addFood(int foodNo) = 0;
    virtual const std::vector<int>& getFoodNoList() const = 0;
    // While set the guest is never mirrored (a chair sets it while the guest sits); it takes effect
    // at the next animation refresh.
    virtual void ignoreAnimFlip(bool ignore) = 0;
    // Timed states: order 6, served 8, refused 7, eating 9, tipping 10.
    virtual void order() = 0;
    virtual void orderGood() = 0;
    virtual void orderBad() = 0;
    virtual void eat() = 0;
    virtual void eatTip() = 0;
};

// A passer-by of the store street: walks to a turn point and an end point and removes itself.
class AreaStorePasserby {
public:
    virtual ~AreaStorePasserby() = default;
    virtual void setArea(Area* area) = 0;
    virtual void move(const engine::Vec2& turn, const engine::Vec2& end) = 0;
};

// A passer-by of the farm: walks from goal to goal or pauses, reporting each end through
// FarmPasserbyDelegate.
class AreaFarmPasserby {
public:
    virtual ~AreaFarmPasserby() = default;
    virtual void setArea(Area* area) = 0;
    virtual engine::Vec2 getTileCoord() const = 0;
    virtual void setTileCoord(const engine::Vec2& tile) = 0;
    virtual int getDirection() const = 0;
    virtual void move(const std::vector<engine::Vec2>& path) = 0;
    virtual void stop() = 0;
};

// A sell stand as guests use it: guests attached on their way, the one being served, the seller.
class AreaSellStand {
public:
    virtual ~AreaSellStand() = default;
    virtual void attachGuest(AreaGuest* guest) = 0;
    virtual void detachGuest(AreaGuest* guest) = 0;
    virtual bool isGuestObserver() const = 0;
    virtual AreaGuest* getGuest() const = 0;
    virtual void setGuest(AreaGuest* guest) = 0;
    virtual int getGuestDirection() const = 0;
    virtual void order() = 0;
    virtual void orderGood() = 0;
    virtual void orderBad() = 0;
    virtual void clearGuest() = 0;
};

// A chair at a table: the guest walking to it and the one seated on its "guest" bone.
class AreaChair {
public:
    virtual ~AreaChair() = default;
    virtual void attachGuest(AreaGuest* guest) = 0;
    virtual void detachGuest(AreaGuest* guest) = 0;
    virtual bool isGuestObserver() const = 0;
    virtual AreaGuest* getGuest() const = 0;
    // Seats the guest (a child of the chair from then on) and puts its first food on the table.
    virtual void addGuest(AreaGuest* guest) = 0;
    // Clears the table slot and takes the seated guest off the chair.
    virtual void removeGuest() = 0;
    virtual void clearGuest() = 0;
};

// A keep as a sale books it.
class AreaKeep {
public:
    virtual ~AreaKeep() = default;
    virtual void addFood(int count) = 0;
    virtual void addSellFoodCount(int count) = 0;
    virtual void addSellTipCount(int count) = 0;
};

// A material field as the batch harvest totals it.
class AreaMaterialField {
public:
    virtual ~AreaMaterialField() = default;
    virtual int getOutputCount() const = 0;
    virtual int getBonusOutputCount() const = 0;
};
