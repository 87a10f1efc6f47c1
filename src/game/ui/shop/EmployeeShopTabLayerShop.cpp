/*
 * Fills the staff shop's tab frame with product lists that share one cell callback, and adds a
 * sort and a filter button. init stores the callback, then the base init calls back into
 * createTabItems and createTabLayers to make the buttons and lists. The two corner buttons only
 * open their popups and play the tap sound.
 */
#include "game/ui/shop/EmployeeShopTabLayerShop.h"

#include "base/ui/FilterLayer.h"
#include "base/ui/ListOptionMenuItem.h"
#include "base/ui/SortLayer.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/shop/EmployeeShopSubTabLayerShop.h"
#include "game/ui/shop/ShopBuy.h"

using namespace engine;

namespace {
constexpr int kCategory = 0;
}  // namespace

EmployeeShopTabLayerShop* EmployeeShopTabLayerShop::create(bool objectSubTab, const ccMenuCallback& onCell) {
    return createWithInit<EmployeeShopTabLayerShop>(objectSubTab, onCell);
}

bool EmployeeShopTabLayerShop::init(bool objectSubTab, const ccMenuCallback& onCell) {
    // Stored ahead of the base init, which calls createTabLayers and so reads _onCell while the
    // lists are being made.
    _onCell = onCell;
    if (!EmployeeShopTabLayer::init(kCategory, objectSubTab)) return false;
    addCornerButton(ShopSortMenuItem::create([this](Ref* sender) { menuSortCallback(sender); }),
                    Vec2(57, 23));
    // Each corner button gets a menu of its own; both stand at height 23, with the filter 336
    // units to the right of the sort button.
    addCornerButton(ShopFilterMenuItem::create([this](Ref* sender) { menuFilterCallback(sender); }),
                    Vec2(393, 23));
    return true;
}

Vector<MenuItem*> EmployeeShopTabLayerShop::createTabItems(bool objectSubTab) {
    return makeSubTabItems(objectSubTab);
}

Vector<EmployeeShopSubTabLayer*> EmployeeShopTabLayerShop::createTabLayers(bool objectSubTab) {
    Vector<EmployeeShopSubTabLayer*> lists;
    // Both sub-tabs use the same list class and differ only in the number passed in. A list that
    // could not be created is left out of the result, so the vector holds no null entries.
    for (int i = 0; i < subTabCount(objectSubTab); ++i)
        if (EmployeeShopSubTabLayer* list = EmployeeShopSubTabLayerShop::create(kSubTabs[i], _onCell))
            lists.pushBack(list);
    return lists;
}

void EmployeeShopTabLayerShop::menuSortCallback(Ref*) {
    albapopup::addToRunningScene(ShopSortLayer::create());
    SoundManager::getInstance()->playSoundByNo(shopbuy::kTapSound, false);
}

void EmployeeShopTabLayerShop::menuFilterCallback(Ref*) {
    albapopup::addToRunningScene(ShopFilterLayer::create());
    SoundManager::getInstance()->playSoundByNo(shopbuy::kTapSound, false);
}
