// The base of every list of the staff shop: the shops' list frame (a horizontal list of list entries,
// the sub-tab's caption and an information line). A tap counts only at the end of a selection in
// which exactly one entry is highlighted; the start of one clears the focus and the cell menus.
#pragma once

#include "engine/Layer.h"
#include "engine/ui/ListView.h"
#include "game/ui/shop/ShopTabList.h"

class EmployeeShopSubTabLayer : public engine::Layer {
public:
    virtual void focusItem(int productNo) = 0;
    virtual void unfocusItem() = 0;
    virtual void hideItemMenu() = 0;
    virtual void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);
    using engine::Layer::init;
    virtual bool init(int subTab);
    virtual int getCategory2No() const { return _frame.getCategory2No(); }
    void onExit() override;

    const ShopListFrame& getFrame() const { return _frame; }

protected:
    ShopListFrame _frame;
};
