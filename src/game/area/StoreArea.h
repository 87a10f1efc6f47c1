// The store: an area whose tile map keeps a ring of two tiles outside the shop. Guests come in
// through the door at the guest interval, buy at the sell stands, eat at the tables and leave;
// passers-by walk the street outside.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "game/area/Area.h"
#include "game/area/GuestDelegate.h"

class FixedObjectChair;
class FixedObjectSellStand;
class Guest;
class StorePasserby;

class StoreArea : public Area, public GuestDelegate {
public:
    // Null when the area cannot be built (no area or expansion row, no map it can hold).
    static StoreArea* create(AreaDelegate* delegate, int areaNo, int level, int backgroundNo,
                             long backgroundEndTime);

    int getOuterTileCount() override { return 2; }
    void resetPasserby() override;
    void step(float dt) override;
    bool setLevel(int level) override;
    void prepareInsertObject(FixedObject* object) override;
    // The guests bound for the object (walking to it, served or seated at it) are removed first.
    void unplaceObject(FixedObject* object) override;
    void onEnter() override;
    void onExit() override;

    void guestStateEnded(Guest* guest) override;
    bool init(AreaDelegate* delegate, int no, int level, int backgroundNo, long backgroundEndTime) override;
    virtual bool getIsGuestInsertEnable() const { return isGuestInsertEnable; }
    virtual void setIsGuestInsertEnable(bool enable) { isGuestInsertEnable = enable; }

    void insertGuest();
    void removeGuest(Guest* guest);
    void clearGuest();
    void sellFood(Guest* guest);
    FixedObject* findSellStandBuyable() const;
    FixedObject* findChairEatable() const;
    std::vector<engine::Vec2> getGuestPath(Guest* guest, const engine::Vec2& goalTile) const;

    void insertPasserbyStep(float dt);
    void insertPasserby();
    float getInsertPasserbyDelay() const;

    const std::list<Guest*>& getGuestList() const { return guestList; }
    const std::vector<int>& getGuestNoList() const { return guestNoList; }
    float getGuestElapsedTime() const { return guestElapsedTime; }
    // Start, turn and end point of route r (0 to 3), and its z-order in the passer-by layer.
    const engine::Vec2* getPasserbyRoute(int r) const { return passerbyRoutes[r & 3]; }
    int getPasserbyRouteZOrder(int r) const { return passerbyRouteZOrders[r & 3]; }

protected:
    StoreArea() = default;
    // The walkers and wall pieces of the store, made by their classes; tests put doubles in their place.
    virtual Guest* createGuest(int kind);
    virtual StorePasserby* createPasserby(int kind);
    enum class WallPiece { InnerWall, OuterWall, InnerWallGrid, OuterWallGrid };
    // A wall piece or wall grid, mirrored for the runs along the y axis, from the kind's armature
    // file (`WallObject::pieceFile`, looked up once per set-up).
    virtual engine::Node* createWallPiece(WallPiece kind, bool mirrored, const std::string& file);

private:
    // Sets the guest walking out in `state`; with an empty path it is dropped instead (false).
    bool walkOut(Guest* guest, int state, const std::vector<engine::Vec2>& path);
    // Forgets the guest on the stand and chair it was bound for and removes it.
    void dropGuest(Guest* guest);
    // Takes a seated guest off its chair and back onto the object layer at the chair's tile.
    void unseatGuest(Guest* guest, FixedObject* chair);
    int drawKind(std::vector<int>& pool, const std::vector<int>& all);

    bool isGuestInsertEnable = true;
    std::vector<int> guestNoList;
    std::vector<int> guestNoPool;
    std::list<Guest*> guestList;
    float guestElapsedTime = 0;
    std::vector<int> passerbyNoList;
    std::vector<int> passerbyNoPool;
    engine::Vec2 passerbyRoutes[4][3];
    int passerbyRouteZOrders[4] = {1, 3, 2, 4};
};
