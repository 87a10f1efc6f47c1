// What a guest reports to its store: the end of each walk and of each timed state.
#pragma once

class Guest;

class GuestDelegate {
public:
    virtual void guestStateEnded(Guest* guest) = 0;
};
