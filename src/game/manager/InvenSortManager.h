#pragma once

#include "engine/Singleton.h"
#include "game/manager/SortChoiceManager.h"

class IInvenSortObserver {
public:
    virtual void onInvenSortUpdate(int type) = 0;

protected:
    ~IInvenSortObserver() = default;
};

// The chosen sort option, kept in the settings store ("gm_invensort", 0 when absent). Any number is kept
// as given.
class InvenSortManager : public SortChoiceManager<IInvenSortObserver, &IInvenSortObserver::onInvenSortUpdate>,
                         public engine::Singleton<InvenSortManager> {
    friend class engine::Singleton<InvenSortManager>;

public:
    InvenSortManager();
    virtual bool init();
};
