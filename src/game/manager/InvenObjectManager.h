// The inventory of fixed objects owned but not placed.
#pragma once

#include "game/manager/InvenKindManager.h"

// Exactly one of the three units is non-null.
class IInvenObjectObserver {
public:
    virtual void onInvenObjectUpdate(InvenObject* added, InvenObject* removed, InvenObject* modified) = 0;

protected:
    ~IInvenObjectObserver() = default;
};

class InvenObjectManager : public InvenKindManager<InvenObjectManager, InvenObject, IInvenObjectObserver,
                                                   &IInvenObjectObserver::onInvenObjectUpdate> {
public:
    // Stored objects (timed and untimed) whose object property has the group number.
    int getObjectNumByGroupNo(int group) const;
};
