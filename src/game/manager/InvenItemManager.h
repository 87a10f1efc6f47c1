// The inventory of items.
#pragma once

#include "game/manager/InvenKindManager.h"

// Exactly one of the three units is non-null.
class IInvenItemObserver {
public:
    virtual void onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) = 0;

protected:
    ~IInvenItemObserver() = default;
};

class InvenItemManager : public InvenKindManager<InvenItemManager, InvenItem, IInvenItemObserver,
                                                 &IInvenItemObserver::onInvenItemUpdate> {};
