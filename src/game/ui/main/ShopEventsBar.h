// The own shop's shop-offer bar: the offers the configuration turns on, and the level-up offers of
// the two shop managers, which it follows from its constructor to its destructor.
#pragma once

#include <vector>

#include "engine/Ref.h"
#include "game/manager/LevelUpShopManager.h"
#include "game/manager/PackageAndLevelUpShopManager.h"
#include "game/ui/main/EventsBar.h"

class ShopEventsBarItem;

// One shop offer: its type and its end time (device Unix seconds; 0 for none).
class ShopEventData : public engine::Ref {
public:
    ShopEventData(int type, long endTime) : type(type), endTime(endTime) {}
    ShopEventData(const ShopEventData& other) : engine::Ref(), type(other.type), endTime(other.endTime) {}
    ~ShopEventData() override = default;

    int type;
    long endTime;
};

class ShopEventsBar : public EventsBar, public ILevelUpShopObserver, public IPackageAndLevelUpShopObserver {
public:
    // Null on failure.
    static ShopEventsBar* create(const engine::ccMenuCallback& callback);
    ShopEventsBar();
    ~ShopEventsBar() override;

    // One item per record, in order, then the list.
    void setData(const std::vector<ShopEventData>& data);
    // One item, appended.
    void addData(const ShopEventData& data);

    // The level-up offer (type 6) again, ending its keep time after the level-up.
    void onLevelUpShopUpdate(int level, long levelUpTime) override;
    // The package and level-up offer (type 7) again: without countdown while packages are on.
    void onPackageAndLevelUpShopUpdate(bool packageEnable, bool levelUpEnable, int level,
                                       long levelUpTime) override;
    void onPackageAndLevelUpShopUpdateNewMark(bool newMark) override;

    // The first item of that type, or null.
    ShopEventsBarItem* getItemByType(int type) const;

    using EventsBar::init;
    bool init(const engine::ccMenuCallback& callback);

private:
    ShopEventsBarItem* makeItem(const ShopEventData& data) const;
    void replaceItem(int type, long endTime);

    engine::ccMenuCallback _callback;
};
