// Test doubles of what stands and walks on an area: touchable objects and characters, guests,
// passers-by, the furniture guests use, and store and farm areas that make these walkers.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "game/area/FarmArea.h"
#include "game/area/StoreArea.h"
#include "game/character/Guest.h"
#include "game/character/Passerby.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectChair.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/object/FixedObjectSellStand.h"
#include "game/object/TouchObject.h"

namespace areatest {

// Hit where the touch falls inside the node's content rectangle.
inline bool touchInside(const engine::Node* node, engine::Touch* touch) {
    const engine::Vec2 p = node->convertToNodeSpace(touch->getLocation());
    const engine::Size s = node->getContentSize();
    return p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
}

// A placed object with a 40 x 40 point hit box around its floor point.
class TouchObjectDouble : public FixedObject {
public:
    static TouchObjectDouble* create(int type, int fixedType) {
        auto* o = new TouchObjectDouble();
        o->_type = type;
        o->_fixedType = fixedType;
        o->TouchObject::init(kFixedObject);
        o->setDirection(0);
        o->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        o->setContentSize(engine::Size(40, 40));
        o->autorelease();
        return o;
    }
    int getNo() const override { return _type; }
    int getType() const override { return _type; }
    int getFixedType() const override { return _fixedType; }
    bool containsTouch(engine::Touch* touch) override { return touchInside(this, touch); }

private:
    int _type = 0, _fixedType = 0;
};

// A character (touch object type 2) with a 40 x 40 hit box, without armature or data row.
class CharacterDouble : public Character {
public:
    static CharacterDouble* create();
    bool containsTouch(engine::Touch* touch) override { return touchInside(this, touch); }
    void refreshAnim() override {}
    void touchReaction() override {}
};

// A wall piece (touch object type 3) with a 40 x 40 hit box.
class WallPieceDouble : public TouchObject {
public:
    static WallPieceDouble* create(int kind, bool mirrored);
    bool containsTouch(engine::Touch* touch) override { return touchInside(this, touch); }
    int kind = 0;
    bool mirrored = false;
};

// A guest that records what the store asks of it; its timed states only set the state number.
class GuestDouble : public Guest {
public:
    static GuestDouble* create(int kind);
    bool containsTouch(engine::Touch* touch) override { return touchInside(this, touch); }
    void refreshAnim() override {}
    void touchReaction() override {}
    int kind = 0;
    Area* area = nullptr;
    engine::Vec2 tile;
    int state = 0, direction = 0;
    std::vector<std::vector<engine::Vec2>> walks;
    FixedObject* stand = nullptr;
    FixedObject* chair = nullptr;
    std::vector<int> foods;

    void setArea(Area* a) override { area = a; }
    engine::Vec2 getTileCoord() const override { return tile; }
    void setTileCoord(const engine::Vec2& t) override { tile = t; }
    int getState() const override { return state; }
    void setState(int s) override { state = s; }
    int getDirection() const override { return direction; }
    void setDirection(int d) override { direction = d; }
    void move(const std::vector<engine::Vec2>& path) override { walks.push_back(path); }
    FixedObject* getTargetSellStand() const override { return stand; }
    void setTargetSellStand(FixedObject* s) override { stand = s; }
    FixedObject* getTargetChair() const override { return chair; }
    void setTargetChair(FixedObject* c) override { chair = c; }
    void addFood(int foodNo) override { foods.push_back(foodNo); }
    const std::vector<int>& getFoodNoList() const override { return foods; }
    bool flipIgnored = false;
    void ignoreAnimFlip(bool ignore) override { flipIgnored = ignore; }
    void order() override { state = 6; }
    void orderGood() override { state = 8; }
    void orderBad() override { state = 7; }
    void eat() override { state = 9; }
    void eatTip() override { state = 10; }
};

// A sell stand (type 71) that records the seller's reactions.
class StandDouble : public FixedObjectSellStand {
public:
    static StandDouble* create();
    int getNo() const override { return 71; }
    int getType() const override { return 71; }
    int getFixedType() const override { return 8; }
    std::vector<Guest*> attached;
    Guest* served = nullptr;
    std::string reactions;
    // The guest's place is the one the test sets, whatever the map around it.
    bool isGuestPlaceEnabled() const override { return FixedObject::isGuestPlaceEnabled(); }
    engine::Vec2 getGuestTileCoord() const override { return FixedObject::getGuestTileCoord(); }
    void attachGuest(Guest* g) override { attached.push_back(g); }
    void detachGuest(Guest* g) override;
    bool isGuestObserver() const override { return !attached.empty(); }
    Guest* getGuest() const override { return served; }
    void setGuest(Guest* g) override { served = g; }
    int getGuestDirection() const override { return 2; }
    void order() override { reactions += 'o'; }
    void orderGood() override { reactions += 'g'; }
    void orderBad() override { reactions += 'b'; }
    void clearGuest() override {
        attached.clear();
        served = nullptr;
    }
};

// A chair (type 73) that seats its guest as a child.
class ChairDouble : public FixedObjectChair {
public:
    static ChairDouble* create();
    int getNo() const override { return 73; }
    int getType() const override { return 73; }
    int getFixedType() const override { return 8; }
    std::vector<Guest*> attached;
    Guest* seated = nullptr;
    void attachGuest(Guest* g) override { attached.push_back(g); }
    void detachGuest(Guest* g) override;
    bool isGuestObserver() const override { return !attached.empty(); }
    Guest* getGuest() const override { return seated; }
    void addGuest(Guest* g) override;
    void removeGuest() override;
    void clearGuest() override {
        attached.clear();
        seated = nullptr;
    }
};

// A keep of type 61 to 64 whose sales are counted.
class KeepDouble : public FixedObjectKeep {
public:
    static KeepDouble* create(int type, int foodNo, int count);
    int getNo() const override { return _type; }
    int getType() const override { return _type; }
    int getFixedType() const override { return 8; }
    int sold = 0, tips = 0;
    // The food is only counted: no pictures or balloons.
    void setFood(int foodNo, int count) override { FixedObject::setFood(foodNo, count); }
    void addFood(int n) override { setFood(getFoodNo(), getFoodCount() + n); }
    void addSellFoodCount(int n) override { sold += n; }
    void addSellTipCount(int n) override { tips += n; }

private:
    int _type = 61;
};

// A material field (function type 1) with set outputs.
class FieldDouble : public FixedObjectMaterial {
public:
    static FieldDouble* create(int output, int bonus);
    int getFixedType() const override { return 3; }
    int output = 0, bonus = 0;
    int getOutputCount() const override { return output; }
    int getBonusOutputCount() const override { return bonus; }
};

class StorePasserbyDouble : public StorePasserby {
public:
    static StorePasserbyDouble* create(int kind);
    bool containsTouch(engine::Touch* touch) override { return touchInside(this, touch); }
    void refreshAnim() override {}
    void touchReaction() override {}
    int kind = 0;
    Area* area = nullptr;
    engine::Vec2 turn, end;
    void setArea(Area* a) override { area = a; }
    void move(const engine::Vec2& t, const engine::Vec2& e) override {
        turn = t;
        end = e;
    }
};

class FarmPasserbyDouble : public FarmPasserby {
public:
    static FarmPasserbyDouble* create(int kind);
    bool containsTouch(engine::Touch* touch) override { return touchInside(this, touch); }
    void refreshAnim() override {}
    void touchReaction() override {}
    int kind = 0;
    Area* area = nullptr;
    engine::Vec2 tile;
    std::vector<std::vector<engine::Vec2>> walks;
    int stops = 0;
    void setArea(Area* a) override { area = a; }
    engine::Vec2 getTileCoord() const override { return tile; }
    void setTileCoord(const engine::Vec2& t) override { tile = t; }
    int getDirection() const override { return 0; }
    void move(const std::vector<engine::Vec2>& path) override { walks.push_back(path); }
    void stop() override { ++stops; }
};

// The store furniture of the guest tests on a 20 x 20 map: a door on the right outer wall at
// (17, 10), a sell stand at (10, 11) serving from (10, 12), keeps of types 61 and 63 at (2, 2) and
// (3, 2) with two portions of `food61` and one of `food63`, and a table at (6, 5) with its chair at
// (6, 6). Each piece is retained into `held`; the area is recounted.
struct StoreFurniture {
    FixedObject* door = nullptr;
    StandDouble* stand = nullptr;
    KeepDouble* keep61 = nullptr;
    KeepDouble* keep63 = nullptr;
    ChairDouble* chair = nullptr;
    void furnish(StoreArea* area, int food61, int food63, std::vector<FixedObject*>& held);
};

// A store whose guests, passers-by and wall pieces are the doubles above.
class StoreAreaDouble : public StoreArea {
public:
    static StoreAreaDouble* create(AreaDelegate* delegate, int areaNo, int level);
    // The walkers made are held until the area goes, so tests can read them after removal.
    ~StoreAreaDouble() override;
    std::vector<GuestDouble*> madeGuests;
    std::vector<StorePasserbyDouble*> madePasserbys;
    bool makeWallPieces = true;

protected:
    Guest* createGuest(int kind) override;
    StorePasserby* createPasserby(int kind) override;
    engine::Node* createWallPiece(WallPiece kind, bool mirrored, const std::string& file) override;
};

class FarmAreaDouble : public FarmArea {
public:
    static FarmAreaDouble* create(AreaDelegate* delegate, int areaNo, int level);
    ~FarmAreaDouble() override;
    std::vector<FarmPasserbyDouble*> made;

protected:
    FarmPasserby* createPasserby(int kind) override;
};

}  // namespace areatest
