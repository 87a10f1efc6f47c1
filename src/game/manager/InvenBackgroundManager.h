// The inventory of owned shop backgrounds.
#pragma once

#include "game/manager/InvenKindManager.h"

// Exactly one of the three units is non-null.
class IInvenBackgroundObserver {
public:
    virtual void onInvenBackgroundUpdate(InvenBackground* added, InvenBackground* removed,
                                         InvenBackground* modified) = 0;

protected:
    ~IInvenBackgroundObserver() = default;
};

class InvenBackgroundManager
    : public InvenKindManager<InvenBackgroundManager, InvenBackground, IInvenBackgroundObserver,
                              &IInvenBackgroundObserver::onInvenBackgroundUpdate> {};
