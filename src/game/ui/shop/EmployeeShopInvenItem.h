// The staff shop's staff card: one held staff unit (a costume number with its end time and count) on
// the large inventory card, with an information button and, while it is the open cell, an action menu
// with the sell button and the gold the unit sells for. The basic staff (number 0) shows "~" for its
// count and, like a costume that cannot be sold, never shows a menu.
#pragma once

#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "game/ui/inven/InvenListItem.h"

class CostInfoBar;
class InvenEmployee;

class EmployeeShopInvenItemMenuNode : public engine::Sprite {
public:
    static constexpr float kPriceY = 51;

    static EmployeeShopInvenItemMenuNode* create(InvenEmployee* unit, const engine::ccMenuCallback& sell);
    virtual bool init(InvenEmployee* unit, const engine::ccMenuCallback& sell);
    using engine::Sprite::init;

    engine::MenuItem* getSellButton() const { return _sellButton; }
    CostInfoBar* getPrice() const { return _price; }

private:
    engine::MenuItem* _sellButton = nullptr;
    CostInfoBar* _price = nullptr;
};

class EmployeeShopInvenItem : public InvenListItemLarge {
public:
    static constexpr int kCardType = 12;
    static constexpr float kInfoFromTop = 128;

    static EmployeeShopInvenItem* create(InvenEmployee* unit, const engine::ccMenuCallback& callback,
                                         const engine::ccMenuCallback& sell);
    virtual bool init(InvenEmployee* unit, const engine::ccMenuCallback& callback,
                      const engine::ccMenuCallback& sell);
    using InvenListItemLarge::init;

    // Only a sellable costume other than 0 has a menu, made on the first call.
    void setMenuVisible(bool visible) override;
    // The goods information of the costume.
    void menuInfoCallback(engine::Ref* sender);

    InvenEmployee* getUnit() const { return _unit; }
    EmployeeShopInvenItemMenuNode* getMenuNode() const {
        return static_cast<EmployeeShopInvenItemMenuNode*>(_menuNode);
    }
    engine::MenuItem* getInfoButton() const { return _infoButton; }

private:
    InvenEmployee* _unit = nullptr;  // not owned
    engine::ccMenuCallback _sell;
    engine::Node* _menuNode = nullptr;  // an EmployeeShopInvenItemMenuNode
    engine::MenuItem* _infoButton = nullptr;
};
