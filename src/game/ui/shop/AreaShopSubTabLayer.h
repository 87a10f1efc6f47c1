// The product list of one area shop sub-tab: the cells of its products in t_shop_area, made when the
// list is first shown and kept; the special, theme, cash bonus and offer-wall rules of the area shop.
#pragma once

#include "engine/Layer.h"
#include "game/manager/ShopFilterManager.h"
#include "game/manager/ShopSortManager.h"
#include "game/ui/shop/ShopTabList.h"

class AreaShopSubTabLayer : public engine::Layer, public IShopSortObserver, public IShopFilterObserver {
public:
    static AreaShopSubTabLayer* create(int subTab, const engine::ccMenuCallback& callback);
    ~AreaShopSubTabLayer() override;

    void onShopSortUpdate(int type) override;
    void onShopFilterUpdate(bool buyEnable, bool gold, bool ruby, bool isNew, bool hot, bool event, bool sale,
                            bool bonus) override;
    using engine::Layer::init;
    virtual bool init(int subTab, const engine::ccMenuCallback& callback);
    virtual int getCategory2No() const { return _frame.getCategory2No(); }

    // The first entry builds the cells; later ones rebuild or refresh them; both write the info line.
    void onEnter() override;
    void onExit() override;

    void focusItem(int productNo) { _list.focusItem(productNo); }
    void unfocusItem() { _list.unfocusItem(); }
    engine::ui::Layout* getItemLayout(int productNo) const { return _list.getItemLayout(productNo); }
    void gotoItemUnSoldout() { _list.gotoItemUnSoldout(); }
    void updateList() { _list.updateList(); }
    void updateInfo() { _frame.updateInfo(); }
    bool isSpecialCategory2() const { return ShopProductList::isSpecialCategory2(getCategory2No()); }
    bool isThemaCategory2() const { return ShopProductList::isThemaCategory2(getCategory2No()); }
    void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);

    const ShopListFrame& getFrame() const { return _frame; }
    const ShopProductList& getList() const { return _list; }
    engine::ui::ListView* getListView() const { return _frame.getListView(); }
    int getCashBonusType() const { return _cashBonusType; }
    int getAreaNo() const { return _areaNo; }

protected:
    AreaShopSubTabLayer();

private:
    // The product query of the sub-tab for the current area.
    std::string productQuery(int areaNo) const;
    bool isCashBonusList() const;

    ShopListFrame _frame;
    ShopProductList _list{kAreaShopListRules};
    engine::ccMenuCallback _callback;
    int _cashBonusType = 0;
    int _areaNo = 0;
};
