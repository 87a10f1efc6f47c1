#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"

class IShopFilterObserver {
public:
    virtual void onShopFilterUpdate(bool, bool, bool, bool, bool, bool, bool, bool) = 0;

protected:
    ~IShopFilterObserver() = default;
};

class ShopFilterManager : public engine::Ref, public engine::Singleton<ShopFilterManager> {
    friend class engine::Singleton<ShopFilterManager>;

public:
    // Reads every flag from the settings store (false when absent).
    virtual bool init();

    // Writes the flags under their keys, flushes the store, stores them and notifies; values equal to the
    // stored ones change nothing.
    void set(bool buyEnable, bool gold, bool ruby, bool isNewProduct, bool hot, bool event, bool sale,
             bool bonus);
    // No flag set: the list is unfiltered.
    bool isAll() const;
    bool isBuyEnable() const { return _buyEnable; }
    bool isGold() const { return _gold; }
    bool isRuby() const { return _ruby; }
    bool isNew() const { return _new; }
    bool isHot() const { return _hot; }
    bool isEvent() const { return _event; }
    bool isSale() const { return _sale; }
    bool isBonus() const { return _bonus; }

    void attach(IShopFilterObserver* observer);
    // Removes the first equal entry.
    void detach(IShopFilterObserver* observer);
    void notify();

private:
    bool _buyEnable = false;
    bool _gold = false;
    bool _ruby = false;
    bool _new = false;
    bool _hot = false;
    bool _event = false;
    bool _sale = false;
    bool _bonus = false;
    ObserverList<IShopFilterObserver> _observers;
};
