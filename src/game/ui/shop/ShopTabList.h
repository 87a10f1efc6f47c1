// The tab-and-list core of the tabbed shop windows: a main tab layer's row of sub-tabs with one list
// per sub-tab (ShopSubTabs), a sub-tab list's frame with its list view, caption and information line
// (ShopListFrame), and the product list of shop cells narrowed by the shop filters and ordered by the
// shop sort (ShopProductList). Each window's layers hold these and pass the row of rules that is
// their own (ShopListRules).
#pragma once

#include <string>
#include <vector>

#include "base/ui/ProductListLayer.h"
#include "engine/2d/MenuItem.h"
#include "engine/Ref.h"
#include "engine/ui/ListView.h"

namespace engine {
class Label;
class Layer;
namespace extension {
class ScrollView;
}
}  // namespace engine
class ScrollMenu;
class ShopCategory2Data;
class ShopItem;

// A main tab layer's sub-tab row over its lists: only the current list is a child of the host, and
// only while the host is in the scene.
class ShopSubTabs {
public:
    // Item i gets tag i at (148 i, 0) in the row; the first item is selected (state 1) and the first
    // list becomes current (each list at (0, 0)); nothing is added until enter.
    void build(engine::Layer* host, const engine::Vector<engine::MenuItem*>& items,
               const engine::Vector<engine::Layer*>& lists);
    // The host's enter and leave: the current list is added, then removed with cleanup.
    void enter();
    void leave();
    // A tapped sub-tab item: the swap, then effect sound 24 (the current one again re-adds its list).
    void menuTabCallback(engine::Ref* sender);
    // The swap to the list at the index, without sound; an assertion line and nothing else when there
    // is none.
    void switchToIndex(int index);
    // The index of the first list whose getCategory2No() is the number, -1 when none.
    template <class List>
    int indexOf(int subTab) const {
        for (size_t i = 0; i < _tabs.layers().size(); ++i) {
            auto* list = dynamic_cast<List*>(_tabs.layers().at(i));
            if (list && list->getCategory2No() == subTab) return static_cast<int>(i);
        }
        return -1;
    }

    ScrollMenu* getMenu() const { return _menu; }
    engine::extension::ScrollView* getRow() const { return _row; }
    engine::MenuItem* getCurrentItem() const { return _tabs.currentButton(); }
    engine::Layer* getCurrentList() const { return _tabs.currentLayer(); }
    const engine::Vector<engine::Layer*>& getLists() const { return _tabs.layers(); }

private:
    TabSwitcher _tabs;
    ScrollMenu* _menu = nullptr;
    engine::extension::ScrollView* _row = nullptr;
};

// A sub-tab list's list view (horizontal, bouncing, entries centred 8 apart at (48, 138), W - 96 wide
// and a cell high), its caption (the record's name) and its information line about the current area.
class ShopListFrame {
public:
    // Adds the three to the host; the list view's events go to onEvent. False without a host.
    bool build(engine::Layer* host, int subTab, const engine::ui::ListView::ccListViewCallback& onEvent);
    // A horizontal card strip on the host: touch and bounce on, cards centred vertically, 8 apart.
    static engine::ui::ListView* addStrip(engine::Layer* host, const engine::Vec2& origin,
                                          const engine::Size& size,
                                          const engine::ui::ListView::ccListViewCallback& onEvent);
    // The line of the record's info type (1 and 2 purification, 3 cook stands, 4 keep stands,
    // 5 popularity); any other type leaves the label as it was.
    void updateInfo() const;
    // True at a selection start with exactly one entry highlighted.
    bool selectionStarted(engine::ui::ListView::EventType type) const;
    // At a selection end with exactly one entry highlighted, the selected entry's cell is activated.
    void activateSelected(engine::ui::ListView::EventType type) const { activateSelectedIn(_listView, type); }
    static void activateSelectedIn(engine::ui::ListView* view, engine::ui::ListView::EventType type);

    // The list view emptied and refilled with the entries in order, without a cleanup, so their cells
    // keep their countdowns; laid out once, nothing selected.
    void showEntries(const std::vector<engine::ui::Widget*>& entries) const {
        showEntriesIn(_listView, entries);
    }
    static void showEntriesIn(engine::ui::ListView* view, const std::vector<engine::ui::Widget*>& entries);
    // The current area's line of an info type; false (nothing written) for another type or no area.
    static bool areaInfoText(int infoType, std::string& text);

    // A list entry: a touchable layout of the cell's size holding it centred.
    static engine::ui::Layout* wrap(engine::MenuItem* cell);
    // The cell an entry holds, null for anything else.
    static engine::MenuItem* cellOf(engine::Node* entry);

    int getCategory2No() const { return _subTab; }
    ShopCategory2Data* getRecord() const { return _record; }
    engine::ui::ListView* getListView() const { return _listView; }
    engine::Label* getCaption() const { return _caption; }
    engine::Label* getInfoLabel() const { return _infoLabel; }

private:
    int _subTab = 0;
    ShopCategory2Data* _record = nullptr;  // not owned; null when the table lacks the sub-tab
    engine::ui::ListView* _listView = nullptr;
    engine::Label* _caption = nullptr;
    engine::Label* _infoLabel = nullptr;
};

// What a window's product lists do beyond the shared behaviour.
struct ShopListRules {
    // Sub-tabs of main tab 100 or 120 replace the player's filters by fixed ones.
    bool specialSubTabs;
    // Buy enable admits an area expansion only at the current area's next level.
    bool expansionClause;
    // The extra entries (the offer-wall cell of sub-tab 18101) go first while the offer wall runs.
    bool extraEntries;
};
inline constexpr ShopListRules kAreaShopListRules{true, true, true};
inline constexpr ShopListRules kStaffShopListRules{false, false, false};

// The product cells of one sub-tab, made once and moved in and out of the frame's list view by the
// filters and the sort.
class ShopProductList {
public:
    explicit ShopProductList(const ShopListRules& rules) : _rules(rules) {}
    ShopProductList(const ShopProductList&) = delete;
    ShopProductList& operator=(const ShopProductList&) = delete;

    // The frame whose list view shows the entries, and the callback every cell is made with.
    void attach(ShopListFrame* frame, const engine::ccMenuCallback& callback);
    // Under the progress wheel: the list view and the product entries emptied, a cell per product
    // number of the query (products without a record or a cell left out), the list updated, then,
    // when asked, scrolled to the first cell not sold out; the list counts as built.
    void build(const std::string& sql, bool scrollToUnsoldout);
    // An entry shown before the products (kept over rebuilds).
    void addExtra(ShopItem* cell);
    // Every product cell re-evaluates its state.
    void refreshCells();
    // The filters and the sort applied to the product entries, the focus cleared, the list view
    // refilled (the extra entries first where the rules say so).
    void updateList();
    // A sort or filter change: the list updates when built.
    void onSortOrFilterUpdate() {
        if (_built) updateList();
    }
    // Scrolls to the product's entry and gives its cell the focus arrow; when the filters hide it they
    // are all switched off first. An assertion line and nothing else when it is still not found.
    void focusItem(int productNo);
    void unfocusItem();
    // The first entry in the list view whose cell has the number; null when none.
    engine::ui::Layout* getItemLayout(int productNo) const;
    // Scrolls to the first entry whose cell is not sold out; nothing when all are.
    void gotoItemUnSoldout();
    // Lays the list out and jumps to the entry's scroll percentage.
    void scrollTo(engine::ui::Widget* entry);
    // Entry i of c sits at i * 100 / (c - 1) percent, in whole numbers (0 for a single entry).
    static int scrollPercent(int index, int count) { return count > 1 ? index * 100 / (count - 1) : 0; }

    // 100 or 120 as main tab, and 151 or 152.
    static bool isSpecialCategory2(int subTab) { return subTab / 100 == 100 || subTab / 100 == 120; }
    static bool isThemaCategory2(int subTab) { return subTab / 100 == 151 || subTab / 100 == 152; }

    bool isBuilt() const { return _built; }
    ShopItem* getFocusedCell() const { return _focused; }
    const engine::Vector<engine::ui::Layout*>& getProductEntries() const { return _entries; }
    const engine::Vector<engine::ui::Layout*>& getExtraEntries() const { return _extras; }
    const ShopListRules& getRules() const { return _rules; }

private:
    // Whether the cell stays under the flags (buy enable, gold, ruby, new, hot, event, sale, bonus).
    bool admits(ShopItem* cell, const bool flags[8], int gold, int ruby) const;

    ShopListRules _rules;
    ShopListFrame* _frame = nullptr;  // not owned
    engine::ccMenuCallback _callback;
    engine::Vector<engine::ui::Layout*> _extras;
    engine::Vector<engine::ui::Layout*> _entries;
    ShopItem* _focused = nullptr;  // not owned
    bool _built = false;
};
