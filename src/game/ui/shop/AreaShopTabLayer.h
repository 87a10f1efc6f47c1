// One main tab of the area shop: the row of its sub-tabs (t_shop_area_category) over one product list
// per sub-tab.
#pragma once

#include "engine/Layer.h"
#include "game/ui/shop/ShopTabList.h"

class AreaShopSubTabLayer;

class AreaShopTabLayer : public engine::Layer {
public:
    static AreaShopTabLayer* create(int category, const engine::ccMenuCallback& callback);

    using engine::Layer::init;
    virtual bool init(int category, const engine::ccMenuCallback& callback);
    virtual int getCategoryNo() const { return _category; }
    // The current sub-tab's list; null for a main tab without sub-tabs.
    virtual AreaShopSubTabLayer* getSelectedTabLayer() const;

    void onEnter() override;
    void onExit() override;
    void menuTabCallback(engine::Ref* sender) { _subTabs.menuTabCallback(sender); }
    // The sub-tab of the number, without sound; an assertion line for one this tab lacks.
    void switchTab(int subTab);

    // The sub-tab numbers of the main tab, 14102 and 14202 only while backgrounds are sold.
    static std::vector<int> subTabNumbers(int category);
    const ShopSubTabs& getSubTabs() const { return _subTabs; }

protected:
    engine::Vector<engine::MenuItem*> createTabItems(int category);
    engine::Vector<engine::Layer*> createTabLayers(int category, const engine::ccMenuCallback& callback);

private:
    int _category = 0;
    ShopSubTabs _subTabs;
};
