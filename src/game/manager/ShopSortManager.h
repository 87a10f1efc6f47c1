#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"

class IShopSortObserver {
public:
    virtual void onShopSortUpdate(int type) = 0;

protected:
    ~IShopSortObserver() = default;
};

// The chosen sort option, kept in the settings store ("gm_shopsort", 0 when absent). Any number is kept
// as given.
class ShopSortManager : public engine::Ref, public engine::Singleton<ShopSortManager> {
    friend class engine::Singleton<ShopSortManager>;

public:
    virtual bool init();

    int getType() const { return _type; }
    // Writes and flushes the store, stores the number and notifies, also when it did not change.
    void setType(int type);

    void attach(IShopSortObserver* observer);
    // Removes the first equal entry.
    void detach(IShopSortObserver* observer);
    void notify();

private:
    int _type = 0;
    ObserverList<IShopSortObserver> _observers;
};
