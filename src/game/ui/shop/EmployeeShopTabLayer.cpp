#include "game/ui/shop/EmployeeShopTabLayer.h"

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
    for (EmployeeShopSubTabLayer* list : createTabLayers(objectSubTab)) lists.pushBack(list);
    _subTabs.build(this, createTabItems(objectSubTab), lists);
    return true;
}

EmployeeShopSubTabLayer* EmployeeShopTabLayer::getSelectedTabLayer() const {
    return dynamic_cast<EmployeeShopSubTabLayer*>(_subTabs.getCurrentList());
}

void EmployeeShopTabLayer::onEnter() {
    Layer::onEnter();
    _subTabs.enter();
}

void EmployeeShopTabLayer::onExit() {
    _subTabs.leave();
    Layer::onExit();
}

void EmployeeShopTabLayer::switchTab(int subTab) {
    _subTabs.switchToIndex(_subTabs.indexOf<EmployeeShopSubTabLayer>(subTab));
}
