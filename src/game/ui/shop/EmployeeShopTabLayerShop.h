// The product tab of the staff shop: sub-tab 20201 (staff costumes) and, with the object sub-tab flag,
// 12305 (staff objects), each a product list, with the shop sort and filter buttons.
#pragma once

#include "engine/2d/MenuItem.h"
#include "game/ui/shop/EmployeeShopTabLayer.h"

class EmployeeShopTabLayerShop : public EmployeeShopTabLayer {
public:
    // `onCell` is given to every list; its sender is the tapped ShopItem.
    static EmployeeShopTabLayerShop* create(bool objectSubTab, const engine::ccMenuCallback& onCell);

    engine::Vector<engine::MenuItem*> createTabItems(bool objectSubTab) override;
    engine::Vector<EmployeeShopSubTabLayer*> createTabLayers(bool objectSubTab) override;
    using EmployeeShopTabLayer::init;
    virtual bool init(bool objectSubTab, const engine::ccMenuCallback& onCell);

    void menuSortCallback(engine::Ref* sender);
    void menuFilterCallback(engine::Ref* sender);

private:
    engine::ccMenuCallback _onCell;
};
