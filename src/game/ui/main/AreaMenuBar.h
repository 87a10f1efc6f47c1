// The switch between the farm and the player's stores, near the top-right corner: its main button
// shows where a tap leads (a store while the farm is shown, the farm while a store is). With two or
// more stores a fan of store buttons around it jumps to another store, folded out, pinned (kept in
// "gm_areamenu_fix" across runs) or folded back by a three-state switch beside it.
//
// Area index 0 is the farm and store number s (0 to 4) is area index s + 1; later stores are left
// out of the count and the fan.
#pragma once

#include <array>

#include "engine/Layer.h"
#include "game/manager/AreaManager.h"
#include "game/ui/main/FoldOut.h"

namespace engine {
class Menu;
class MenuItemToggle;
}  // namespace engine

class AreaMenuBar : public engine::Layer, public IControlObserver, public IAreaObserver {
public:
    static constexpr int kMaxStores = 5;
    static constexpr const char* kPinnedKey = "gm_areamenu_fix";

    // Null when init fails.
    static AreaMenuBar* create();
    AreaMenuBar();
    ~AreaMenuBar() override;
    bool init() override;

    // Rebuilds the bar for a store count.
    void setStoreNum(int count);
    void menuToggleCallback(engine::Ref* sender);
    void menuSubCallback(engine::Ref* sender);
    void menuSubControlCallback(engine::Ref* sender);
    void expandSub();
    void foldSub();
    void fixSub();

    void onControlUpdate(engine::Node* control) override;
    void onAreaUpdate(Area* added, Area* removed, Area* modified, Area* current) override;

    int getStoreNum() const { return _storeNum; }
    int getSelectedStore() const { return _selectedStore; }
    bool isOpen() const { return _switch.isOpen(); }
    bool isPinned() const { return _switch.isPinned(); }
    // What the bar shows now (null when nothing).
    engine::Menu* getShownMainMenu() const { return _shownMainMenu; }
    engine::Menu* getShownFan() const { return _shownFan; }
    engine::MenuItemToggle* getShownMainToggle() const;
    engine::MenuItemToggle* getSwitch() const { return _switch.getToggle(); }
    engine::Menu* getControlMenu() const { return _switch.getMenu(); }
    engine::Menu* getFan(int store) const { return _fans[static_cast<size_t>(store)]; }

private:
    static bool isStore(Area* area);
    static engine::Menu* retainedMenu(engine::Node* item);
    void takeShownOff();
    void showMainMenu(int store, int toggleIndex);

    int _storeNum = 0;
    int _selectedStore = 0;
    int _uncountedStores = 0;  // store areas past the fifth
    engine::Menu* _singleMainMenu = nullptr;
    std::array<engine::Menu*, kMaxStores> _mainMenus{};
    std::array<engine::Menu*, kMaxStores> _fans{};
    engine::Menu* _shownMainMenu = nullptr;
    engine::Menu* _shownFan = nullptr;
    FoldOutControl _control{this, this};
    FoldOutSwitch _switch;
};
