// The edit mode's bar along the bottom-right edge: return to play, shop, inventory, the layer switch
// (floor tiles or objects) and the view switch (normal or flat), the last offered only while the
// layer switch stands at tiles.
#pragma once

#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

namespace engine {
class Sprite;
}

class GameSelectMenuBar : public engine::Layer {
public:
    // Null when init fails. Every callback may be empty.
    static GameSelectMenuBar* create(const engine::ccMenuCallback& returnCallback,
                                     const engine::ccMenuCallback& shop, const engine::ccMenuCallback& inven,
                                     const engine::ccMenuCallback& layerSelect,
                                     const engine::ccMenuCallback& viewTypeSelect);
    using engine::Layer::init;
    bool init(const engine::ccMenuCallback& returnCallback, const engine::ccMenuCallback& shop,
              const engine::ccMenuCallback& inven, const engine::ccMenuCallback& layerSelect,
              const engine::ccMenuCallback& viewTypeSelect);

    // The layer switch at index (the current area's edit type), then refresh.
    void setLayerSelectIndex(int index);
    // Tiles: the view switch shows, back at normal; objects: hidden; another index changes nothing.
    void refresh();
    void menuReturnCallback(engine::Ref* sender);
    void menuLayerSelectCallback(engine::Ref* sender);
    void focusReturn();
    void unfocusReturn();

    engine::MenuItem* getReturnButton() const { return _returnButton; }
    engine::MenuItemToggle* getLayerSwitch() const { return _layerSwitch; }
    engine::MenuItemToggle* getViewSwitch() const { return _viewSwitch; }
    engine::Sprite* getFocusArrow() const { return _focusArrow; }

private:
    engine::ccMenuCallback _returnCallback;
    engine::ccMenuCallback _layerSelectCallback;
    engine::MenuItemToggle* _layerSwitch = nullptr;
    engine::MenuItemToggle* _viewSwitch = nullptr;
    engine::MenuItem* _returnButton = nullptr;
    engine::Sprite* _focusArrow = nullptr;
};
