// What a guest reports to its store.
#pragma once

class Guest;

class GuestDelegate {
public:
    virtual void guestStateEnded(Guest* guest) = 0;
};
