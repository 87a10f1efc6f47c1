#include "gamecenter/layerUtil/GCScrollMenu.h"

GCScrollMenu* GCScrollMenu::create() {
    return createWithArray(engine::Vector<engine::MenuItem*>());
}

GCScrollMenu* GCScrollMenu::createWithArray(const engine::Vector<engine::MenuItem*>& items) {
    auto* menu = new GCScrollMenu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool GCScrollMenu::init() {
    return initWithArray(engine::Vector<engine::MenuItem*>());
}

bool GCScrollMenu::initWithArray(const engine::Vector<engine::MenuItem*>& items) {
    if (!engine::Menu::initWithArray(items)) return false;
    setSwallowTouches(false);
    return true;
}

bool GCScrollMenu::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    menuInMoving = false;
    return engine::Menu::onTouchBegan(touch, event);
}

void GCScrollMenu::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (menuInMoving)
        engine::Menu::onTouchCancelled(touch, event);
    else
        engine::Menu::onTouchEnded(touch, event);
}

GCScrollContainer* GCScrollContainer::create() {
    auto* container = new GCScrollContainer();
    if (!container->init()) {
        delete container;
        return nullptr;
    }
    container->autorelease();
    return container;
}

void GCScrollContainer::addItem(engine::Node* node) {
    checkGCCheckManager(node);
    addChild(node);
}

void GCScrollContainer::checkGCCheckManager(engine::Node* node) {
    if (auto* check = dynamic_cast<GCMoveCheckManager*>(node)) moveCheckList.push_back(check);
    if (node->getChildrenCount() == 0) return;
    const engine::Vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children)
        if (child->getChildrenCount() > 0) checkGCCheckManager(child);
}

void GCScrollContainer::clearChild() {
    moveCheckList.clear();
    removeAllChildrenWithCleanup(true);
}
