// A chair: a guest who eats in sits on it (on the bone "guest"), facing the table in front.
#pragma once

#include "game/area/AreaSeams.h"
#include "game/object/FixedObjectGuest.h"

class FixedObjectChair : public FixedObjectGuest, public AreaChair {
public:
    static FixedObjectChair* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectChair>(objectNo, gameType, isFromStorage, endTime);
    }
    using FixedObjectGuest::init;
    bool init(int objectNo, int gameType, bool isFromStorage, long endTime) override;

    // The table (getTable, setTable) is the base's: the area's refresh binds it.
    AreaGuest* getGuest() const override { return _guest; }
    void attachGuest(AreaGuest* guest) override { FixedObjectGuest::attachGuest(guest); }
    void detachGuest(AreaGuest* guest) override { FixedObjectGuest::detachGuest(guest); }
    bool isGuestObserver() const override { return FixedObjectGuest::isGuestObserver(); }
    const engine::BoneData* getGuestBoneData() const;
    // A seated guest looks the way the chair faces.
    int getGuestDirection() const { return getDirection(); }
    // The tile of the table this chair faces, (0, 0) for an impossible direction.
    engine::Vec2 findTableTileCoord() const;
    // The table side the chair faces, −1 for an impossible direction.
    int findTableFoodDirection() const;
    void setDirection(int direction) override;
    void addGuest(AreaGuest* guest) override;
    void removeGuest() override;
    void clearGuest() override;
    engine::Node* getGuestHolder() const { return _guestHolder; }

private:
    AreaGuest* _guest = nullptr;
    engine::Node* _guestHolder = nullptr;
};
