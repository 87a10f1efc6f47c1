// A product list of the staff shop: the products of one sub-tab's fixed query as shop cells, narrowed
// by the shop filter flags and ordered by the shop sort type, without the area shop's special rules.
// Cells are made at the first showing and refreshed at every later one; a sort or filter change
// refills a built list from its cells.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "game/manager/ShopFilterManager.h"
#include "game/manager/ShopSortManager.h"
#include "game/ui/shop/EmployeeShopSubTabLayer.h"

class EmployeeShopSubTabLayerShop : public EmployeeShopSubTabLayer,
                                    public IShopSortObserver,
                                    public IShopFilterObserver {
public:
    static EmployeeShopSubTabLayerShop* create(int subTab, const engine::ccMenuCallback& onCell);

    EmployeeShopSubTabLayerShop();
    ~EmployeeShopSubTabLayerShop() override;
    EmployeeShopSubTabLayerShop(const EmployeeShopSubTabLayerShop&) = delete;
    EmployeeShopSubTabLayerShop& operator=(const EmployeeShopSubTabLayerShop&) = delete;

    void onShopSortUpdate(int) override { _list.onSortOrFilterUpdate(); }
    void onShopFilterUpdate(bool, bool, bool, bool, bool, bool, bool, bool) override {
        _list.onSortOrFilterUpdate();
    }
    using EmployeeShopSubTabLayer::init;
    virtual bool init(int subTab, const engine::ccMenuCallback& onCell);
    void onEnter() override;

    void focusItem(int productNo) override { _list.focusItem(productNo); }
    void unfocusItem() override { _list.unfocusItem(); }
    // Product cells have no action menu.
    void hideItemMenu() override {}

    void updateList() { _list.updateList(); }
    void updateInfo() { _frame.updateInfo(); }
    // The list entry shown whose cell has that product number; null when none.
    engine::ui::Layout* getItemLayout(int productNo) const { return _list.getItemLayout(productNo); }
    const ShopProductList& getList() const { return _list; }

    // The product query of a sub-tab, empty for a number without one.
    static std::string queryOf(int subTab);

private:
    ShopProductList _list{kStaffShopListRules};
};
