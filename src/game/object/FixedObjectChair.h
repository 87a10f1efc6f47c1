// A chair: a guest who eats in sits on it (on the bone "guest"), facing the table in front.
#pragma once

#include "game/object/FixedObjectGuest.h"

class FixedObjectChair : public FixedObjectGuest {
public:
    static FixedObjectChair* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectChair>(objectNo, gameType, isFromStorage, endTime);
    }
    using FixedObjectGuest::init;
    bool init(int objectNo, int gameType, bool isFromStorage, long endTime) override;

    // The table (getTable, setTable) is the base's: the area's refresh binds it.
    // The guest seated on the "guest" bone.
    virtual Guest* getGuest() const { return _guest; }
    const engine::BoneData* getGuestBoneData() const;
    // A seated guest looks the way the chair faces.
    int getGuestDirection() const { return getDirection(); }
    // The tile of the table this chair faces, (0, 0) for an impossible direction.
    engine::Vec2 findTableTileCoord() const;
    // The table side the chair faces, −1 for an impossible direction.
    int findTableFoodDirection() const;
    void setDirection(int direction) override;
    // Seats the guest (a child of the chair from then on) and puts its first food on the table.
    virtual void addGuest(Guest* guest);
    // Clears the table slot and takes the seated guest off the chair.
    virtual void removeGuest();
    void clearGuest() override;
    engine::Node* getGuestHolder() const { return _guestHolder; }

private:
    Guest* _guest = nullptr;
    engine::Node* _guestHolder = nullptr;
};
