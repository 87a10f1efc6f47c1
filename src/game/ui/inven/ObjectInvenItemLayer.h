// The storage lists: one storage sub-category's stored objects (or backgrounds) as large cards in a
// horizontal strip under the sub-category's name, with the sort button below. A list builds its cards
// the first time it is shown, then follows its inventory (units added, removed, counts changed, the
// scroll position kept) and the storage sort order until its window closes. One card at a time is
// selected and shows its action buttons; an expired card offers the rebuy popup instead.
// `InvenStorageList` is that logic once; the object storage's and the enchant storage's lists differ
// in what `InvenStorageListKind` says and in the cards they make.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/ui/ProductListLayer.h"
#include "engine/Layer.h"
#include "engine/ui/ListView.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenSortManager.h"

namespace engine {
class Label;
}  // namespace engine
class InvenCategory2Data;
class InvenListItem;
class ObjectInvenMenuItem;

// What a storage list differs in.
struct InvenStorageListKind {
    // Only objects with an enchant record belong.
    bool enchantableOnly;
    // The current area's figure line under the title.
    bool figureLine;
    // The sort button's bottom-left corner.
    engine::Vec2 sortAt;
};

class InvenStorageList : public engine::Layer {
public:
    static constexpr float kSides = 96;
    static constexpr float kStripX = 48;
    static constexpr float kStripY = 138;

    // Sub-categories 14102 and 14202 list backgrounds; every other number lists objects.
    static bool isBackgroundCategory(int subCategory) { return subCategory == 14102 || subCategory == 14202; }
    // The storage rule: a whole tab's sub-category (a multiple of 100) takes the objects whose
    // inventory category 1 is its number / 100, any other the objects whose category 2 is its number.
    static bool objectBelongs(int subCategory, int objectNo, bool enchantableOnly);
    static bool backgroundBelongs(int subCategory, int backgroundNo);

    // The first entry builds the cards; later ones refresh them; every one updates the figure line.
    void onEnter() override;
    // Leaving clears the selection.
    void onExit() override;

    // A selection start with exactly one item highlighted clears the selection; its end activates
    // the card of the selected item.
    virtual void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);
    // A card's tap: the rebuy popup for an expired unit, otherwise the card selected and sound 32.
    virtual void menuItemCallback(engine::Ref* sender);
    // The sort popup and sound 32.
    virtual void menuSortCallback(engine::Ref* sender);
    // The strip refilled with the cards in the storage sort order (1 highest sort level first, 2
    // lowest first, otherwise as made); `getItems` keeps the order the cards were made in.
    void updateList();
    // The figure line of the sub-category's info type over the current area, where the list has one.
    virtual void updateInfo();
    void selectItem(InvenListItem* card);
    void unselectItem();

    int getSubCategory() const { return _subCategory; }
    InvenCategory2Data* getCategoryData() const { return _categoryData; }
    engine::ui::ListView* getListView() const { return _listView; }
    const engine::Vector<engine::ui::Layout*>& getItems() const { return _items; }
    InvenListItem* getSelectedItem() const { return _selectedItem; }
    engine::Label* getTitleLabel() const { return _titleLabel; }
    engine::Label* getInfoLabel() const { return _infoLabel; }
    engine::Menu* getSortMenu() const { return _sortMenu; }
    bool isBuilt() const { return _isBuilt; }
    // The card of a list view item, null for anything else.
    static InvenListItem* cardOf(engine::Node* item);
    // The card shown in the strip with that number and end time; null when none.
    InvenListItem* getShownCard(int no, long endTime) const;

protected:
    // The layout, the category record and the kind; false only when the layer base fails.
    bool initList(int subCategory, const InvenStorageListKind& kind);
    // Whether the unit of this list's inventory belongs here.
    bool belongs(InvenUnit* unit) const;
    // A new card container for a unit of this list's inventory; null leaves the unit out.
    virtual engine::ui::Layout* createItem(InvenUnit* unit) = 0;
    // An inventory notice: the selection cleared, an added unit that belongs appended, a removed
    // unit's card taken out, a changed count shown; the strip rebuilt at the same scroll position
    // when a card came or went; the figure line. Nothing before the first build.
    void followInventory(InvenUnit* added, InvenUnit* removed, InvenUnit* modified);
    // The sort notice: the strip re-ordered once built.
    void followSort() {
        if (_isBuilt) updateList();
    }
    // A touch-enabled container of the card's size with the card centred in it; null for no card.
    static engine::ui::Layout* wrap(InvenListItem* card);
    engine::ccMenuCallback cardCallback() {
        return [this](engine::Ref* sender) { menuItemCallback(sender); };
    }

    int _subCategory = 0;
    InvenCategory2Data* _categoryData = nullptr;  // not owned
    engine::ui::ListView* _listView = nullptr;
    engine::Vector<engine::ui::Layout*> _items;
    InvenListItem* _selectedItem = nullptr;  // not owned
    engine::Label* _titleLabel = nullptr;
    engine::Label* _infoLabel = nullptr;
    engine::Menu* _sortMenu = nullptr;
    bool _isBuilt = false;
    InvenStorageListKind _kind{false, false, engine::Vec2::ZERO};
};

// The tab and window builders both storage windows share.
namespace invenstorage {

// A tab's sub-tabs: one toggle "areashop_subtap_<no>" and one list of `makeList(no)`, tagged with
// the number, per t_inven_category row of the category, in number order; then the base's init.
bool initTabLayer(ProductListTabLayer* tab, int category, const engine::ccMenuCallback& onSubTab,
                  const std::function<engine::Layer*(int no)>& makeList);

struct TabRow {
    int image;     // "areainven_tap_<image>"
    int category;  // the tab layer's tag
};
// The storage frame: "inven_bg_top.png" fitted to the width, "inven_title.png", the list backdrop
// "listback_icon/icon_listback_inven.png", and a toggle and a tab of `makeTab(category)` per row.
bool initWindow(ProductListLayer* window, const std::vector<TabRow>& tabs,
                const std::function<ProductListTabLayer*(int category)>& makeTab);

}  // namespace invenstorage

class ObjectInvenItemLayer : public InvenStorageList,
                             public IInvenObjectObserver,
                             public IInvenBackgroundObserver,
                             public IInvenSortObserver {
public:
    static constexpr float kSortX = 32;
    static constexpr float kSortY = 8;

    static ObjectInvenItemLayer* create(int subCategory, const engine::ccMenuCallback& placeCallback,
                                        const engine::ccMenuCallback& enchantCallback,
                                        const engine::ccMenuCallback& sellCallback);
    ObjectInvenItemLayer();
    ~ObjectInvenItemLayer() override;
    ObjectInvenItemLayer(const ObjectInvenItemLayer&) = delete;
    ObjectInvenItemLayer& operator=(const ObjectInvenItemLayer&) = delete;

    virtual bool init(int subCategory, const engine::ccMenuCallback& placeCallback,
                      const engine::ccMenuCallback& enchantCallback,
                      const engine::ccMenuCallback& sellCallback);
    using engine::Layer::init;

    void onInvenObjectUpdate(InvenObject* added, InvenObject* removed, InvenObject* modified) override;
    void onInvenBackgroundUpdate(InvenBackground* added, InvenBackground* removed,
                                 InvenBackground* modified) override;
    void onInvenSortUpdate(int) override { followSort(); }

    engine::ui::Layout* createListItemObject(InvenObject* unit);
    engine::ui::Layout* createListItemBackground(InvenBackground* unit);

protected:
    engine::ui::Layout* createItem(InvenUnit* unit) override;

private:
    engine::ccMenuCallback _placeCallback;
    engine::ccMenuCallback _enchantCallback;
    engine::ccMenuCallback _sellCallback;
};

class ObjectInvenTabLayer : public ProductListTabLayer {
public:
    static ObjectInvenTabLayer* create(int category, const engine::ccMenuCallback& placeCallback,
                                       const engine::ccMenuCallback& enchantCallback,
                                       const engine::ccMenuCallback& sellCallback);
    void menuTabCallback(engine::Ref* sender) override;
    virtual bool init(int category, const engine::ccMenuCallback& placeCallback,
                      const engine::ccMenuCallback& enchantCallback,
                      const engine::ccMenuCallback& sellCallback);
    using ProductListTabLayer::init;
};
