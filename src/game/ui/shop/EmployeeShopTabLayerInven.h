// The inventory tab of the staff shop: sub-tab 20201 (the held staff) and, with the object sub-tab
// flag, 12305 (the held staff objects), each an inventory list, with the inventory sort button. The
// four actions of the window are handed to the cells' buttons, whose names are their units' ids.
#pragma once

#include "engine/2d/MenuItem.h"
#include "game/ui/shop/EmployeeShopTabLayer.h"

class EmployeeShopTabLayerInven : public EmployeeShopTabLayer {
public:
    static EmployeeShopTabLayerInven* create(bool objectSubTab, const engine::ccMenuCallback& employeeSell,
                                             const engine::ccMenuCallback& objectPlace,
                                             const engine::ccMenuCallback& objectEnchant,
                                             const engine::ccMenuCallback& objectSell);

    engine::Vector<engine::MenuItem*> createTabItems(bool objectSubTab) override;
    engine::Vector<EmployeeShopSubTabLayer*> createTabLayers(bool objectSubTab) override;
    using EmployeeShopTabLayer::init;
    virtual bool init(bool objectSubTab, const engine::ccMenuCallback& employeeSell,
                      const engine::ccMenuCallback& objectPlace, const engine::ccMenuCallback& objectEnchant,
                      const engine::ccMenuCallback& objectSell);

    // Opens the inventory sort popup, then sound 32.
    void menuSortCallback(engine::Ref* sender);

    // What a staff cell's sell button and an object cell's place, enchant and sell buttons call.
    const engine::ccMenuCallback& employeeSell() const { return _employeeSell; }
    const engine::ccMenuCallback& objectPlace() const { return _objectPlace; }
    const engine::ccMenuCallback& objectEnchant() const { return _objectEnchant; }
    const engine::ccMenuCallback& objectSell() const { return _objectSell; }

private:
    engine::ccMenuCallback _employeeSell, _objectPlace, _objectEnchant, _objectSell;
};
