// The items of the shop's item list by category, one tab per category, each cell showing how many of
// its item the player holds; a cell opens its product popup. A content layer on the collection
// list's frame, without a close button or back key of its own: a window that shows it places it.
#pragma once

#include "base/ui/ProductListLayer.h"
#include "engine/Layer.h"
#include "game/manager/InvenItemManager.h"
#include "game/ui/inven/InvenListItem.h"

// One item of the list: name, icon and the count held over all units of its item number, which it
// follows.
class ItemTabLayerItem : public InvenListItemLarge, public IInvenItemObserver {
public:
    ItemTabLayerItem();
    ~ItemTabLayerItem() override;
    static ItemTabLayerItem* create(int productNo, const engine::ccMenuCallback& callback);
    virtual bool init(int productNo, const engine::ccMenuCallback& callback);
    using InvenListItemLarge::init;
    static engine::Size GetSize() { return InvenListItemLarge::GetSize(); }
    // A notice of a unit of this item's number recounts its units, a removed one left out.
    void onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) override;
};

// The items of one category in a horizontal strip, built the first time the tab enters the scene.
class ItemTabLayer : public engine::Layer {
public:
    static constexpr int kSoundButton = 32;
    static constexpr float kStripY = 138;

    static ItemTabLayer* create(int category);
    virtual bool init(int category);
    using engine::Layer::init;
    void onEnter() override;
    void listItemCallback(engine::Ref* sender);

    int getCategory() const { return _category; }
    bool isBuilt() const { return _isBuilt; }
    // Null until built.
    engine::Menu* getMenu() const { return _menu; }

private:
    int _category = 0;
    bool _isBuilt = false;
    engine::Menu* _menu = nullptr;
};

class ItemLayer : public engine::Layer {
public:
    static constexpr int kSoundTab = 24;
    static constexpr float kTabGap = 22;
    static constexpr float kTabRight = 50;
    static constexpr float kTabY = 697;

    static ItemLayer* create();
    bool init() override;
    void menuTabCallback(engine::Ref* sender);

    // The tab toggles by index, the tab layers (retained) and the shown one.
    const TabSwitcher& getTabs() const { return _tabs; }

private:
    TabSwitcher _tabs;
};
