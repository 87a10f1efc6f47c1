// Button menus inside framework lists: the touch also reaches the list under the menu, and a touch
// during which the list moved ends as a cancel instead of a tap.
#pragma once

#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

// One flag: the list holding the menu moved during the current touch.
class GCMoveCheckManager {
public:
    void setMenuInMoving() { menuInMoving = true; }
    bool isMenuInMoving() const { return menuInMoving; }

protected:
    bool menuInMoving = false;
};

// False when the touch falls outside the window of a list that holds the node: a row cut by the
// list's edge takes no touch on the part the list hides.
bool insideEveryListWindow(engine::Node* node, engine::Touch* touch);

// A menu that leaves its touches to the listeners below it too and ends a touch as a cancel when
// Derived's flag (`cancelFlag()`, cleared at every touch start) was raised during it. A touch
// outside the window of a list holding it is not its own.
template <class Derived>
class GCCancelMenu : public engine::Menu {
public:
    static Derived* create() { return createWithArray(engine::Vector<engine::MenuItem*>()); }
    static Derived* createWithArray(const engine::Vector<engine::MenuItem*>& items) {
        auto* menu = new Derived();
        if (!menu->initWithArray(items)) {
            delete menu;
            return nullptr;
        }
        menu->autorelease();
        return menu;
    }
    bool init() override { return initWithArray(engine::Vector<engine::MenuItem*>()); }
    bool initWithArray(const engine::Vector<engine::MenuItem*>& items) override {
        if (!engine::Menu::initWithArray(items)) return false;
        setSwallowTouches(false);
        return true;
    }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override {
        static_cast<Derived*>(this)->cancelFlag() = false;
        if (!insideEveryListWindow(this, touch)) return false;
        return engine::Menu::onTouchBegan(touch, event);
    }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override {
        if (static_cast<Derived*>(this)->cancelFlag())
            engine::Menu::onTouchCancelled(touch, event);
        else
            engine::Menu::onTouchEnded(touch, event);
    }
};

// The row-button menu of the framework lists: cancelled once the list moved.
class GCScrollMenu : public GCCancelMenu<GCScrollMenu>, public GCMoveCheckManager {
public:
    bool& cancelFlag() { return menuInMoving; }
};

// Content node of GCScrollView: remembers the move-check menus inside the rows added to it.
class GCScrollContainer : public engine::LayerColor {
public:
    static GCScrollContainer* create();

    // Registers the move-check menus inside the node, then adds it as a child.
    void addItem(engine::Node* node);
    void checkGCCheckManager(engine::Node* node);
    std::vector<GCMoveCheckManager*>& getMoveCheck() { return moveCheckList; }
    // Forgets the menus and removes every child with clean-up.
    void clearChild();

private:
    std::vector<GCMoveCheckManager*> moveCheckList;
};
