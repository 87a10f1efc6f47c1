#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"

class IBuddySortObserver {
public:
    virtual void onBuddySortUpdate(int type) = 0;

protected:
    ~IBuddySortObserver() = default;
};

// The chosen sort option, kept in the settings store ("gm_buddysort", 0 when absent). Any number is kept
// as given.
class BuddySortManager : public engine::Ref, public engine::Singleton<BuddySortManager> {
    friend class engine::Singleton<BuddySortManager>;

public:
    virtual bool init();

    int getType() const { return _type; }
    // Writes and flushes the store, stores the number and notifies, also when it did not change.
    void setType(int type);

    void attach(IBuddySortObserver* observer);
    // Removes the first equal entry.
    void detach(IBuddySortObserver* observer);
    void notify();

private:
    int _type = 0;
    ObserverList<IBuddySortObserver> _observers;
};
