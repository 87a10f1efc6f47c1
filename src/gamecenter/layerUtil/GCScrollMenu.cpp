/*
 * Supplies the window test and the content node through which a scrolling list tells its row menus
 * that it moved: addItem files a row's menus before the row goes in, and clearChild drops both.
 */
#include "gamecenter/layerUtil/GCScrollMenu.h"

#include "engine/ui/ScrollView.h"

bool insideEveryListWindow(engine::Node* node, engine::Touch* touch) {
    for (engine::Node* p = node->getParent(); p; p = p->getParent())
        if (auto* list = dynamic_cast<engine::extension::ScrollView*>(p))
            if (!list->getViewRect().containsPoint(touch->getLocation())) return false;
    return true;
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

// A child without children is passed over, so a menu needs its buttons before its row is added.
void GCScrollContainer::checkGCCheckManager(engine::Node* node) {
    if (auto* check = dynamic_cast<GCMoveCheckManager*>(node)) moveCheckList.push_back(check);
    for (engine::Node* child : node->getChildren())
        if (child->getChildrenCount() > 0) checkGCCheckManager(child);
}

void GCScrollContainer::clearChild() {
    // The pointers are not owned, so they go before the menus do.
    moveCheckList.clear();
    removeAllChildrenWithCleanup(true);
}
