// What a guest reports to its store: the end of each walk and of each timed state.
#pragma once

class AreaGuest;

class GuestDelegate {
public:
    virtual void guestStateEnded(AreaGuest* guest) = 0;
};
