// A main tab of the staff shop: a scrolling row of sub-tab buttons over one list per sub-tab, on the
// shops' tab-and-list core. The product and inventory tabs make the buttons and the lists.
#pragma once

#include "engine/Layer.h"
#include "engine/Ref.h"
#include "game/ui/shop/ShopTabList.h"

class EmployeeShopSubTabLayer;

class EmployeeShopTabLayer : public engine::Layer {
public:
    // The sub-tab buttons and their lists; sub-tab 12305 only with the object sub-tab flag.
    virtual engine::Vector<engine::MenuItem*> createTabItems(bool objectSubTab) = 0;
    virtual engine::Vector<EmployeeShopSubTabLayer*> createTabLayers(bool objectSubTab) = 0;
    using engine::Layer::init;
    virtual bool init(int category, bool objectSubTab);
    // 0 the product tab, 1 the inventory tab.
    virtual int getCategoryNo() const { return _category; }
    // The current sub-tab list, null when the tab has none.
    virtual EmployeeShopSubTabLayer* getSelectedTabLayer() const;

    void onEnter() override;
    void onExit() override;
    void menuTabCallback(engine::Ref* sender) { _subTabs.menuTabCallback(sender); }
    // The sub-tab of that number, without sound; an assertion line and nothing else when it is absent.
    void switchTab(int subTab);

    const ShopSubTabs& getSubTabs() const { return _subTabs; }

    // The sub-tabs in order; the second only with the object sub-tab flag.
    static constexpr int kSubTabs[] = {20201, 12305};
    static int subTabCount(bool objectSubTab) { return objectSubTab ? 2 : 1; }

protected:
    // Both tabs' sub-tab buttons, "employeeshop_subtap_<number>", calling menuTabCallback.
    engine::Vector<engine::MenuItem*> makeSubTabItems(bool objectSubTab);
    // A sort or filter button, anchored at its lower left corner, in a menu of its own.
    void addCornerButton(engine::MenuItem* button, const engine::Vec2& at);

private:
    int _category = 0;
    ShopSubTabs _subTabs;
};
