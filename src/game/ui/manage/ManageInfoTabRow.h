// A row of toggles whose choice is remembered for the whole run: the toggles' z-order is their index,
// a tap shows the chosen layer in place of the shown one (the others stay alive) and plays sound 24.
// The shop-management window, its area tab and its part-timer tab each keep one stored index.
#pragma once

#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

namespace engine {
class Menu;
}  // namespace engine

class ManageInfoTabRow {
public:
    enum Store { kWindowTab = 0, kAreaSubTab = 1, kAlbaSubTab = 2 };
    static constexpr int kSoundSwitch = 24;

    // The process-wide index of a store; 0 at start, never reset.
    static int& remembered(Store store);

    // Takes the menu's toggles and one layer per toggle; shows the remembered one (the first, and
    // remembered so, when the stored index is past the toggles). Nothing is shown without toggles.
    void setUp(engine::Node* host, engine::Menu* menu, const engine::Vector<engine::Layer*>& layers,
               Store store);
    // The toggles' callback.
    void select(engine::Ref* sender);

    engine::MenuItemToggle* getSelected() const { return _selected; }
    engine::Layer* getShown() const { return _shown; }
    const engine::Vector<engine::Layer*>& getLayers() const { return _layers; }
    engine::Menu* getMenu() const { return _menu; }

private:
    void show(engine::MenuItemToggle* item);

    engine::Node* _host = nullptr;
    engine::Menu* _menu = nullptr;
    engine::Vector<engine::Layer*> _layers;
    Store _store = kWindowTab;
    engine::MenuItemToggle* _selected = nullptr;
    engine::Layer* _shown = nullptr;
};
