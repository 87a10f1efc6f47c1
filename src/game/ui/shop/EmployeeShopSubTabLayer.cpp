/*
 * Builds the shared list frame and passes its selection events back to it, clearing focus and cell
 * menus when a selection starts and again when the layer leaves the stage.
 */
#include "game/ui/shop/EmployeeShopSubTabLayer.h"

using namespace engine;

bool EmployeeShopSubTabLayer::init(int subTab) {
    if (!Layer::init()) return false;
    return _frame.build(
        this, subTab, [this](Ref* sender, ui::ListView::EventType type) { selectedItemEvent(sender, type); });
}

void EmployeeShopSubTabLayer::onExit() {
    unfocusItem();
    hideItemMenu();
    Layer::onExit();
}

void EmployeeShopSubTabLayer::selectedItemEvent(Ref*, ui::ListView::EventType type) {
    if (_frame.selectionStarted(type)) {
        unfocusItem();
        hideItemMenu();
    }
    _frame.activateSelected(type);
}
