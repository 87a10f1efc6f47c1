// The main shop of the restaurant: the products of t_shop_area for one area type under a row of main
// tabs, each an AreaShopTabLayer, with the sort, filter and inventory buttons and the player's status
// bars. The game scene keeps one per area type and adds it again at each opening, so the tabs and the
// built lists survive a closing.
#pragma once

#include <vector>

#include "base/ui/ProductListLayer.h"
#include "game/ui/shop/Shop.h"

class AreaShopTabLayer;

class AreaShop : public Shop {
public:
    // Null for an area type without main tabs.
    static AreaShop* create(ShopDelegate* delegate, int areaType);

    engine::Node* createBackground() override;
    void menuItemCallback(engine::Ref* sender) override;
    virtual void menuTabCallback(engine::Ref* sender);
    using Shop::init;
    virtual bool init(ShopDelegate* delegate, int areaType);

    void onEnter() override;
    void onExit() override;

    // The main tab and the sub-tab of a sub-tab number.
    void focusCategory(int subTab);
    // The main tab and sub-tab of a product, its cell scrolled to and marked.
    void focusProduct(int productNo);
    // The main tab of a main tab category, without sound.
    void switchTab(int category);

    void menuSortBarCallback(engine::Ref* sender);
    void menuFilterBarCallback(engine::Ref* sender);
    void menuInvenCallback(engine::Ref* sender);

    // The main tab categories of an area type, left to right; empty for any other type.
    static std::vector<int> mainTabs(int areaType);

    engine::Menu* getTabMenu() const { return _tabs.menu(); }
    engine::MenuItem* getCurrentTabItem() const { return _tabs.currentButton(); }
    AreaShopTabLayer* getCurrentTabLayer() const;
    const engine::Vector<engine::Layer*>& getTabLayers() const { return _tabs.layers(); }
    const std::vector<engine::Node*>& getStatusBars() const { return _statusBars; }
    int getAreaType() const { return _areaType; }

protected:
    AreaShop() = default;
    engine::Vector<engine::MenuItem*> createTabItems(int areaType);
    engine::Vector<engine::Layer*> createTabLayers(int areaType);

private:
    TabSwitcher _tabs;
    std::vector<engine::Node*> _statusBars;
    int _areaType = 0;
};
