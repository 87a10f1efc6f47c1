/*
 * Fills the staff shop's tab frame with lists of what the player holds and adds one sort button.
 * The four actions given to create are stored first, then the base init calls back into
 * createTabItems and createTabLayers, which pass the actions on to the lists. Sorting itself is
 * left to the popup that the button opens.
 */
#include "game/ui/shop/EmployeeShopTabLayerInven.h"

#include "base/ui/ListOptionMenuItem.h"
#include "base/ui/SortLayer.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/shop/EmployeeShopSubTabLayerInven.h"
#include "game/ui/shop/ShopBuy.h"

using namespace engine;

namespace {
constexpr int kCategory = 1;
constexpr int kObjectSubTab = 12305;
}  // namespace

EmployeeShopTabLayerInven* EmployeeShopTabLayerInven::create(bool objectSubTab,
                                                             const ccMenuCallback& employeeSell,
                                                             const ccMenuCallback& objectPlace,
                                                             const ccMenuCallback& objectEnchant,
                                                             const ccMenuCallback& objectSell) {
    return createWithInit<EmployeeShopTabLayerInven>(objectSubTab, employeeSell, objectPlace, objectEnchant,
                                                     objectSell);
}

bool EmployeeShopTabLayerInven::init(bool objectSubTab, const ccMenuCallback& employeeSell,
                                     const ccMenuCallback& objectPlace, const ccMenuCallback& objectEnchant,
                                     const ccMenuCallback& objectSell) {
    // The actions must be stored before the base init runs, because that init calls
    // createTabLayers, which reads these members. Set later, the lists would be built with empty
    // callbacks.
    _employeeSell = employeeSell;
    _objectPlace = objectPlace;
    _objectEnchant = objectEnchant;
    _objectSell = objectSell;
    if (!EmployeeShopTabLayer::init(kCategory, objectSubTab)) return false;
    // The button is added only once the base init has succeeded, so a failed tab returns without
    // it.
    addCornerButton(InvenSortMenuItem::create([this](Ref* sender) { menuSortCallback(sender); }),
                    Vec2(57, 23));
    return true;
}

Vector<MenuItem*> EmployeeShopTabLayerInven::createTabItems(bool objectSubTab) {
    return makeSubTabItems(objectSubTab);
}

Vector<EmployeeShopSubTabLayer*> EmployeeShopTabLayerInven::createTabLayers(bool objectSubTab) {
    Vector<EmployeeShopSubTabLayer*> lists;
    for (int i = 0; i < subTabCount(objectSubTab); ++i) {
        // The sub-tab number picks the list class: 12305 takes the place, enchant and sell
        // actions, while 20201 takes only the staff sell action. The cast gives both branches of
        // the conditional one common pointer type. Without the object flag the loop ends after
        // 20201, and the three object actions stay unused.
        EmployeeShopSubTabLayer* list =
            kSubTabs[i] == kObjectSubTab
                ? static_cast<EmployeeShopSubTabLayer*>(EmployeeShopSubTabLayerInvenObject::create(
                      kSubTabs[i], _objectPlace, _objectEnchant, _objectSell))
                : EmployeeShopSubTabLayerInvenEmployee::create(kSubTabs[i], _employeeSell);
        if (list) lists.pushBack(list);
    }
    return lists;
}

void EmployeeShopTabLayerInven::menuSortCallback(Ref*) {
    // The popup is added to the running scene and not as a child of this tab.
    albapopup::addToRunningScene(InvenSortLayer::create());
    SoundManager::getInstance()->playSoundByNo(shopbuy::kTapSound, false);
}
