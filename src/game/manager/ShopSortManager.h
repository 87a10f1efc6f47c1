#pragma once

#include "engine/Singleton.h"
#include "game/manager/SortChoiceManager.h"

class IShopSortObserver {
public:
    virtual void onShopSortUpdate(int type) = 0;

protected:
    ~IShopSortObserver() = default;
};

// The chosen sort option, kept in the settings store ("gm_shopsort", 0 when absent). Any number is kept
// as given.
class ShopSortManager : public SortChoiceManager<IShopSortObserver, &IShopSortObserver::onShopSortUpdate>,
                        public engine::Singleton<ShopSortManager> {
    friend class engine::Singleton<ShopSortManager>;

public:
    ShopSortManager();
    virtual bool init();
};
