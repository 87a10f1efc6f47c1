// The tabbed frame of the product and storage list windows: a black window with pictures, a framed
// table, a close button, a row of main tab buttons on the table's top edge and the player's status
// bars; each main tab shows one page, which holds its own scrolling strip of sub-tabs, each showing
// one content layer. Subclasses build the pictures, buttons and pages and call init.
#pragma once

#include <vector>

#include "base/ui/TouchBlockLayer.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/Ref.h"

// One row of toggle buttons over the layers it switches between (kept alive while not shown).
class TabSwitcher {
public:
    // Tags the buttons by position, selects button 0 and shows layer 0 in `host`.
    void setUp(engine::Node* host, engine::Menu* menu, const engine::Vector<engine::Layer*>& layers);
    // The same, but the current layer is a child of `host` only while `host` runs: enter and leave
    // add and remove it.
    void setUpLazy(engine::Node* host, engine::Menu* menu, const engine::Vector<engine::Layer*>& layers);
    void enter();
    void leave();
    // Shows the layer of that button's tag; false when there is none.
    bool switchTo(engine::MenuItem* button);
    // Shows the first layer whose own tag is `tag`; false (nothing changed) when none has it.
    bool switchToLayerTag(int tag);

    engine::Menu* menu() const { return _menu; }
    engine::MenuItem* currentButton() const { return _currentButton; }
    engine::Layer* currentLayer() const { return _currentLayer; }
    const engine::Vector<engine::Layer*>& layers() const { return _layers; }

private:
    void show(engine::MenuItem* button, engine::Layer* layer);

    engine::Node* _host = nullptr;
    engine::Menu* _menu = nullptr;
    engine::Vector<engine::Layer*> _layers;
    engine::MenuItem* _currentButton = nullptr;
    engine::Layer* _currentLayer = nullptr;
    bool _lazy = false;
};

class ScrollMenu;
namespace engine {
namespace extension {
class ScrollView;
}
}  // namespace engine

// The parts of the shop frame, placed on `host`: the table with its inner table, the list backdrop,
// the host picture and the title (pictures may be null). The staff shop's tables have frames of their own.
namespace productlist {
void addTable(engine::Node* host, engine::Sprite* listBackdrop, engine::Sprite* title,
              const char* tableFrame = "shop_table9.png", const char* innerFrame = "shop_tableinner9.png");
// The main tab buttons 184 apart, tagged by position, in a menu at the table's top right.
engine::Menu* addMainTabRow(engine::Node* host, const engine::Vector<engine::MenuItem*>& items);
// The player's level, experience, heart, gold and ruby bars along the top edge, in this order.
std::vector<engine::Node*> addStatusBars(engine::Node* host);
// The sub-tab buttons 148 apart, tagged by position, in a ScrollMenu on a horizontal scroll view at
// most W - 866 wide, flush right 60 from the edge under the main tabs.
engine::extension::ScrollView* addSubTabRow(engine::Node* host,
                                            const engine::Vector<engine::MenuItem*>& items,
                                            ScrollMenu** menu);
}  // namespace productlist

class ProductListTabLayer : public engine::Layer {
public:
    virtual void menuTabCallback(engine::Ref* sender);
    virtual void switchTabByTag(int tag);
    virtual bool init(const engine::Vector<engine::MenuItem*>& subTabButtons,
                      const engine::Vector<engine::Layer*>& contentLayers);
    using engine::Layer::init;

    const engine::Rect& getTableRect() const { return _tableRect; }
    const TabSwitcher& tabs() const { return _tabs; }
    engine::Node* getStrip() const { return _strip; }

    static constexpr float kCell = 148;

private:
    TabSwitcher _tabs;
    engine::Node* _strip = nullptr;
    engine::Rect _tableRect;
};

class ProductListLayer : public TouchBlockLayer {
public:
    // Removes the frame at once, with no animation or sound; subclasses may do more first.
    virtual void menuCloseCallback(engine::Ref* sender);
    virtual void menuTabCallback(engine::Ref* sender);
    virtual void switchTabByTag(int tag);
    // Pictures may be null. Buttons and pages: as many of each, at least one.
    virtual bool init(engine::Sprite* topBackground, engine::Sprite* title, engine::Sprite* listBackdrop,
                      const engine::Vector<engine::MenuItem*>& tabButtons,
                      const engine::Vector<ProductListTabLayer*>& tabPages);
    using TouchBlockLayer::init;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    const engine::Rect& getTableRect() const { return _tableRect; }
    const TabSwitcher& tabs() const { return _tabs; }
    // The status bars in order: level, experience, hearts, gold, ruby.
    const std::vector<engine::Node*>& getStatusBars() const { return _statusBars; }

    static constexpr float kTableHeight = 849;
    static constexpr float kTabPitch = 184;

private:
    TabSwitcher _tabs;
    engine::Rect _tableRect;
    std::vector<engine::Node*> _statusBars;
};
