/*
 * Joins a row of sub-tab buttons to one list per sub-tab and leaves the switching between them to
 * a single ShopSubTabs member. init calls the virtual createTabItems and createTabLayers, so a
 * derived tab must have stored whatever those two read before it calls this init. Entering,
 * leaving, button taps and switchTab all go to that same member.
 */
#include "game/ui/shop/EmployeeShopTabLayer.h"

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "engine/Director.h"
#include "game/ui/shop/EmployeeShopSubTabLayer.h"

using namespace engine;

namespace {
constexpr float kTableHeight = 849;
}

bool EmployeeShopTabLayer::init(int category, bool objectSubTab) {
    if (!Layer::init()) return false;
    setContentSize(Size(Director::getInstance()->getVisibleSize().width, kTableHeight));
    _category = category;
    Vector<Layer*> lists;
    // build takes plain layers, so the typed lists are copied in the same order into a vector of
    // the base type.
    for (EmployeeShopSubTabLayer* list : createTabLayers(objectSubTab)) lists.pushBack(list);
    _subTabs.build(this, createTabItems(objectSubTab), lists);
    return true;
}

EmployeeShopSubTabLayer* EmployeeShopTabLayer::getSelectedTabLayer() const {
    // Null both when there is no current list and when it is of another type.
    return dynamic_cast<EmployeeShopSubTabLayer*>(_subTabs.getCurrentList());
}

void EmployeeShopTabLayer::onEnter() {
    Layer::onEnter();
    _subTabs.enter();
}

void EmployeeShopTabLayer::onExit() {
    // The reverse of onEnter: the sub-tabs leave while the base layer has yet to exit.
    _subTabs.leave();
    Layer::onExit();
}

void EmployeeShopTabLayer::switchTab(int subTab) {
    _subTabs.switchToIndex(_subTabs.indexOf<EmployeeShopSubTabLayer>(subTab));
}

Vector<MenuItem*> EmployeeShopTabLayer::makeSubTabItems(bool objectSubTab) {
    Vector<MenuItem*> items;
    for (int i = 0; i < subTabCount(objectSubTab); ++i) {
        const std::string name = fmtStr("employeeshop_subtap_%d", kSubTabs[i]);
        if (MenuItem* item =
                ToggleMenuItem(name, name + "_p", [this](Ref* sender) { menuTabCallback(sender); }))
            items.pushBack(item);
    }
    return items;
}

void EmployeeShopTabLayer::addCornerButton(MenuItem* button, const Vec2& at) {
    if (!button) return;
    button->setAnchorPoint(Vec2::ZERO);
    button->setPosition(at);
    Menu* menu = Menu::createWithItem(button);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
}
