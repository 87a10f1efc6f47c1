// The sort windows: a popup titled "sort" with one text button per order of a list kind, stacked in
// a column; a tap stores the order in the kind's sort setting (which tells the list screens and the
// sort buttons) and removes the window at once. Close and back store nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

class SortLayerListItem : public engine::MenuItemSprite {
public:
    // Its order number is its tag.
    static SortLayerListItem* create(const std::string& text, int order,
                                     const engine::ccMenuCallback& callback);
    bool init(const std::string& text, int order, const engine::ccMenuCallback& callback);
    using engine::MenuItemSprite::init;
};

class SortLayer : public PopupLayer {
public:
    virtual void menuItemCallback(engine::Ref* sender) = 0;
    // 664 wide; the first button's top 163 below the table's top, buttons 12 apart, 40 above the bottom.
    virtual bool init(const std::vector<SortLayerListItem*>& items, std::string title);
    using PopupLayer::init;

protected:
    // The window's buttons from its order keys, each calling menuItemCallback.
    bool initWithKeys(const std::vector<const char*>& keys);
    // Stores the tapped order through `setType`, then leaves at once.
    template <typename Manager>
    void choose(engine::Ref* sender);
};

class BuddySortLayer : public SortLayer {
public:
    static BuddySortLayer* create() { return engine::createWithInit<BuddySortLayer>(); }
    using SortLayer::init;
    bool init() override;
    void menuItemCallback(engine::Ref* sender) override;
};

class InvenSortLayer : public SortLayer {
public:
    static InvenSortLayer* create() { return engine::createWithInit<InvenSortLayer>(); }
    using SortLayer::init;
    bool init() override;
    void menuItemCallback(engine::Ref* sender) override;
};

class ShopSortLayer : public SortLayer {
public:
    static ShopSortLayer* create() { return engine::createWithInit<ShopSortLayer>(); }
    using SortLayer::init;
    bool init() override;
    void menuItemCallback(engine::Ref* sender) override;
};
