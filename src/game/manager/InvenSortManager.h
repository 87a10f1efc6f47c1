#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"

class IInvenSortObserver {
public:
    virtual void onInvenSortUpdate(int type) = 0;

protected:
    ~IInvenSortObserver() = default;
};

// The chosen sort option, kept in the settings store ("gm_invensort", 0 when absent). Any number is kept
// as given.
class InvenSortManager : public engine::Ref, public engine::Singleton<InvenSortManager> {
    friend class engine::Singleton<InvenSortManager>;

public:
    virtual bool init();

    int getType() const { return _type; }
    // Writes and flushes the store, stores the number and notifies, also when it did not change.
    void setType(int type);

    void attach(IInvenSortObserver* observer);
    // Removes the first equal entry.
    void detach(IInvenSortObserver* observer);
    void notify();

private:
    int _type = 0;
    ObserverList<IInvenSortObserver> _observers;
};
