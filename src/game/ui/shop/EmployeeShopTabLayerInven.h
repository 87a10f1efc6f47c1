// Stand-in: EmployeeShopTabLayerInven, the staff shop's inventory tab, until its lists are built: it
// keeps the object sub-tab flag and the four cell actions, shows nothing and has no sub-tabs; its
// creation and each showing are recorded.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Ref.h"
#include "game/ui/shop/EmployeeShopSubTabLayer.h"
#include "game/ui/shop/EmployeeShopTabLayer.h"

class EmployeeShopTabLayerInven : public EmployeeShopTabLayer {
public:
    static EmployeeShopTabLayerInven* create(bool objectSubTab, const engine::ccMenuCallback& employeeSell,
                                             const engine::ccMenuCallback& objectPlace,
                                             const engine::ccMenuCallback& objectEnchant,
                                             const engine::ccMenuCallback& objectSell) {
        SeamLog::record(std::string("EmployeeShopTabLayerInven::create(") +
                        (objectSubTab ? "true" : "false") + ")");
        return engine::createWithInit<EmployeeShopTabLayerInven>(objectSubTab, employeeSell, objectPlace,
                                                                 objectEnchant, objectSell);
    }
    using EmployeeShopTabLayer::init;
    virtual bool init(bool objectSubTab, const engine::ccMenuCallback& employeeSell,
                      const engine::ccMenuCallback& objectPlace, const engine::ccMenuCallback& objectEnchant,
                      const engine::ccMenuCallback& objectSell) {
        _employeeSell = employeeSell;
        _objectPlace = objectPlace;
        _objectEnchant = objectEnchant;
        _objectSell = objectSell;
        return EmployeeShopTabLayer::init(1, objectSubTab);
    }
    engine::Vector<engine::MenuItem*> createTabItems(bool) override { return {}; }
    engine::Vector<EmployeeShopSubTabLayer*> createTabLayers(bool) override { return {}; }
    void onEnter() override {
        SeamLog::record("EmployeeShopTabLayerInven::onEnter()");
        EmployeeShopTabLayer::onEnter();
    }

    // What a staff cell's sell button and an object cell's place, enchant and sell buttons call.
    const engine::ccMenuCallback& employeeSell() const { return _employeeSell; }
    const engine::ccMenuCallback& objectPlace() const { return _objectPlace; }
    const engine::ccMenuCallback& objectEnchant() const { return _objectEnchant; }
    const engine::ccMenuCallback& objectSell() const { return _objectSell; }

private:
    engine::ccMenuCallback _employeeSell, _objectPlace, _objectEnchant, _objectSell;
};
