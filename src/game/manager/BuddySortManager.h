#pragma once

#include "engine/Singleton.h"
#include "game/manager/SortChoiceManager.h"

class IBuddySortObserver {
public:
    virtual void onBuddySortUpdate(int type) = 0;

protected:
    ~IBuddySortObserver() = default;
};

// The chosen sort option, kept in the settings store ("gm_buddysort", 0 when absent). Any number is kept
// as given.
class BuddySortManager : public SortChoiceManager<IBuddySortObserver, &IBuddySortObserver::onBuddySortUpdate>,
                         public engine::Singleton<BuddySortManager> {
    friend class engine::Singleton<BuddySortManager>;

public:
    BuddySortManager();
    virtual bool init();
};
