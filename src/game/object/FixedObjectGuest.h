// The base of the furniture guests walk to (sell stands, chairs): the guests on their way here, as
// the store's guest walk attaches and detaches them.
#pragma once

#include <vector>

#include "game/object/FixedObject.h"

class Guest;

class FixedObjectGuest : public FixedObject {
public:
    virtual void clearGuest() { _attached.clear(); }
    // Appends the guest (no duplicate test).
    virtual void attachGuest(Guest* guest) { _attached.push_back(guest); }
    // Removes the first occurrence; nothing when it is not attached.
    virtual void detachGuest(Guest* guest);
    // True while a guest is on its way here: the store offers the object to nobody else then.
    virtual bool isGuestObserver() const { return !_attached.empty(); }
    const std::vector<Guest*>& getAttachedGuests() const { return _attached; }

private:
    std::vector<Guest*> _attached;
};
