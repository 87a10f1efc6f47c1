/*
 * Builds a card from a held unit and its costume row, and puts off the sell menu until the card
 * asks for it. The card keeps only a pointer to the unit and reads it again when the menu is made,
 * so the unit must still exist then. The sell button carries the unit's number as its tag and the
 * unit's id as its name, which lets a sell callback find the unit from the sender alone.
 */
#include "game/ui/shop/EmployeeShopInvenItem.h"

#include "base/util/NodeHelper.h"
#include "common/CostInfo.h"
#include "common/CostInfoWidgets.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/text/Label.h"
#include "game/manager/InvenUnit.h"
#include "game/ui/inven/GoodsInfoLayer.h"
#include "game/ui/popup/AlbaPopupParts.h"

using namespace engine;

namespace {
constexpr int kGoldCost = 2;
constexpr int kBasicStaff = 0;

// The costume row of a staff number, null without one.
CostumeData* costumeOf(int no) {
    return DataDB::getInstance()->getCostumeData(no);
}
}  // namespace

// ---- the action menu ----

EmployeeShopInvenItemMenuNode* EmployeeShopInvenItemMenuNode::create(InvenEmployee* unit,
                                                                     const ccMenuCallback& sell) {
    return createWithInit<EmployeeShopInvenItemMenuNode>(unit, sell);
}

bool EmployeeShopInvenItemMenuNode::init(InvenEmployee* unit, const ccMenuCallback& sell) {
    if (!unit || !initWithSpriteFrameName("inven_menu_table.png")) return false;
    CostumeData* costume = costumeOf(unit->getNo());
    // A missing costume row counts as not sellable. The button and the price are still made in
    // that case, but hidden.
    const bool sellable = costume && costume->getIsSellEnable();
    const Size s = getContentSize();

    _sellButton = SpriteMenuItem("inven_btn_sell", sell);
    if (_sellButton) {
        _sellButton->setPosition(Vec2(s.width / 2, s.height / 2));
        _sellButton->setTag(unit->getNo());
        _sellButton->setName(unit->getId());
        _sellButton->setVisible(sellable);
        Menu* menu = Menu::createWithItem(_sellButton);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
    }
    // The price covers the whole unit: 3 held at 200 gold each show 600.
    const int gold = costume ? costume->getSellCostGold() : 0;
    _price = CostInfoBar::create(CostInfo(kGoldCost, -1, unit->getNum() * gold));
    if (_price) {
        _price->setPosition(Vec2(s.width / 2, kPriceY));
        _price->setVisible(sellable);
        addChild(_price);
    }
    return true;
}

// ---- the staff card ----

EmployeeShopInvenItem* EmployeeShopInvenItem::create(InvenEmployee* unit, const ccMenuCallback& callback,
                                                     const ccMenuCallback& sell) {
    return createWithInit<EmployeeShopInvenItem>(unit, callback, sell);
}

bool EmployeeShopInvenItem::init(InvenEmployee* unit, const ccMenuCallback& callback,
                                 const ccMenuCallback& sell) {
    if (!unit) return false;
    const int no = unit->getNo();
    // A unit without its costume row is left out of the list, except the basic staff, which is always
    // held: without its row it shows a placeholder picture and no name.
    CostumeData* costume = costumeOf(no);
    if (!costume && no != kBasicStaff) return false;
    if (!InvenListItemLarge::init(
            kCardType, no, static_cast<long>(unit->getEndTime()),
            costume ? costume->getName() : std::string(),
            Sprite::createOrPlaceholder(costume ? costume->getIconFullPath() : std::string()), unit->getNum(),
            true, callback))
        return false;
    // Set only once the base card is complete. The sell callback is kept because the menu that
    // needs it is made later.
    _unit = unit;
    _sell = sell;
    // Basic staff without a costume row gets sort level 0.
    _sortLevel = costume ? costume->getSortLevel() : 0;
    if (no == kBasicStaff && _numLabel) _numLabel->setString("~");
    _infoButton = addInfoButton(kInfoFromTop, [this](Ref* sender) { menuInfoCallback(sender); });
    return true;
}

void EmployeeShopInvenItem::setMenuVisible(bool visible) {
    // Number 0 is refused first, so even a sellable row for it would open no menu. The costume row
    // is looked up again on each call.
    if (getNo() == kBasicStaff) return;
    CostumeData* costume = costumeOf(getNo());
    if (!costume || !costume->getIsSellEnable()) return;
    // showMenuNode gets a function instead of a finished node, so that building the menu can wait
    // until it is needed.
    showMenuNode(
        _menuNode, [this] { return EmployeeShopInvenItemMenuNode::create(_unit, _sell); }, visible);
}

void EmployeeShopInvenItem::menuInfoCallback(Ref*) {
    albapopup::addToRunningScene(GoodsInfoLayer::create(kCardType, getNo()));
}
