// A sell stand: a seller stands at it (on the bone "employee"); a guest orders on the tile in front
// and is served or turned away.
#pragma once

#include "game/object/FixedObjectGuest.h"

class FixedObjectSellStand : public FixedObjectGuest {
public:
    static FixedObjectSellStand* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectSellStand>(objectNo, gameType, isFromStorage, endTime);
    }
    using FixedObjectGuest::init;
    bool init(int objectNo, int gameType, bool isFromStorage, long endTime) override;

    // Replaces the seller by one in that costume.
    void setEmployee(int costumeNo, long endTime);
    Employee* getEmployee() const override;
    engine::Node* getEmployeeNode() const { return _employee; }
    bool isEmployeePlaceEnabled() const { return true; }
    // Whether a guest can stand on the tile in front (directions 1 and 3 only), worked out from the
    // stand's place whenever asked.
    bool isGuestPlaceEnabled() const override;
    engine::Vec2 getGuestTileCoord() const override;
    virtual int getGuestDirection() const;
    // The guest being served.
    virtual Guest* getGuest() const { return _guest; }
    virtual void setGuest(Guest* guest) { _guest = guest; }
    // The seller's part of a sale: takes the order, sells, cannot sell; each returns to state 0.
    virtual void order();
    virtual void orderGood();
    virtual void orderBad();
    void clearGuest() override;

    void setArea(Area* area) override;
    void setDirection(int direction) override;
    using FixedObjectGuest::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void onEnter() override;
    void onExit() override;
    void setOpacity(uint8_t opacity) override;

private:
    void sellerReacts(int state, float backAfter);
    void refreshSellerVisible();

    engine::Node* _employee = nullptr;
    Guest* _guest = nullptr;
};
