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

class GCScrollMenu : public engine::Menu, public GCMoveCheckManager {
public:
    static GCScrollMenu* create();
    static GCScrollMenu* createWithArray(const engine::Vector<engine::MenuItem*>& items);

    bool init() override;
    bool initWithArray(const engine::Vector<engine::MenuItem*>& items) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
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
