// The staff shop's inventory lists: the held staff (sub-tab 20201) and the held staff objects
// (12305) as inventory cards. A tap opens the cell's action menu (one open cell per list) or, on a
// time-over cell, the rebuy offer. A list is built at its first showing and from then on follows its
// inventory and the inventory sort type; updates before that are ignored.
#pragma once

#include <vector>

#include "engine/2d/MenuItem.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenSortManager.h"
#include "game/ui/shop/EmployeeShopSubTabLayer.h"

namespace engine {
class Menu;
}  // namespace engine
class InvenListItem;
class InvenEmployeeRemoveTimeOverAllHandler;
class InvenUnit;

class EmployeeShopSubTabLayerInven : public EmployeeShopSubTabLayer {
public:
    // Inventory lists have no focus arrow.
    void focusItem(int) override {}
    void unfocusItem() override {}
    void hideItemMenu() override;
    // Every cell's callback; the sender is the cell.
    virtual void menuItemCallback(engine::Ref* sender);
    // The entries sorted by the inventory sort type (1 highest sort level first, 2 lowest first,
    // otherwise as built) refill the list view.
    void updateList();
    virtual void updateInfo() = 0;
    void onInvenSortUpdate(int) {
        if (_built) updateList();
    }

    bool isBuilt() const { return _built; }
    InvenListItem* getOpenCell() const { return _openCell; }
    const engine::Vector<engine::ui::Layout*>& getEntries() const { return _entries; }
    // The cell shown in the list view with that number and end time; null when none.
    InvenListItem* getShownCell(int no, long endTime) const;

protected:
    // The unit's card; null leaves the unit out.
    virtual InvenListItem* createCell(InvenUnit* unit) = 0;
    // Whether an added unit gets a cell.
    virtual bool takesAdded(InvenUnit*) const { return true; }
    // After every refill of the list view.
    virtual void listUpdated() {}
    // The first build: a cell per unit, in order, the list updated.
    void build(const std::vector<InvenUnit*>& units);
    // An inventory change: the menu hidden, the added unit appended, the removed one's entry erased,
    // the modified one's count shown; the scroll position kept over a refill; the information line.
    void applyUpdate(InvenUnit* added, InvenUnit* removed, InvenUnit* modified);
    void appendEntry(InvenUnit* unit);
    static InvenListItem* cardOf(engine::Node* entry);

    engine::ccMenuCallback cellCallback() {
        return [this](engine::Ref* sender) { menuItemCallback(sender); };
    }

    engine::Vector<engine::ui::Layout*> _entries;
    InvenListItem* _openCell = nullptr;  // not owned
    bool _built = false;
};

class EmployeeShopSubTabLayerInvenEmployee : public EmployeeShopSubTabLayerInven,
                                             public IInvenEmployeeObserver,
                                             public IInvenSortObserver {
public:
    static EmployeeShopSubTabLayerInvenEmployee* create(int subTab, const engine::ccMenuCallback& staffSell);

    EmployeeShopSubTabLayerInvenEmployee();
    ~EmployeeShopSubTabLayerInvenEmployee() override;
    EmployeeShopSubTabLayerInvenEmployee(const EmployeeShopSubTabLayerInvenEmployee&) = delete;
    EmployeeShopSubTabLayerInvenEmployee& operator=(const EmployeeShopSubTabLayerInvenEmployee&) = delete;

    void onInvenEmployeeUpdate(InvenEmployee* added, InvenEmployee* removed,
                               InvenEmployee* modified) override {
        applyUpdate(added, removed, modified);
    }
    void onInvenSortUpdate(int type) override { EmployeeShopSubTabLayerInven::onInvenSortUpdate(type); }
    using EmployeeShopSubTabLayerInven::init;
    virtual bool init(int subTab, const engine::ccMenuCallback& staffSell);
    void onEnter() override;

    // "<title> : <held> / <held and at work>".
    void updateInfo() override;
    // With at least one entry: the menus hidden, the request sent, sound 23.
    void menuRemoveTimeOverAllCallback(engine::Ref* sender);
    void sendDataRemoveTimeoverAll();
    // Result 0 removes every held unit whose time limit has passed, shown or not; sound 32.
    void onRecvDataRemoveTimeoverAll(InvenEmployeeRemoveTimeOverAllHandler* handler);

    engine::Menu* getRemoveAllMenu() const { return _removeAllMenu; }

protected:
    InvenListItem* createCell(InvenUnit* unit) override;
    // The remove-all menu shows while a time-over cell is listed.
    void listUpdated() override;

private:
    engine::ccMenuCallback _staffSell;
    engine::Menu* _removeAllMenu = nullptr;
};

class EmployeeShopSubTabLayerInvenObject : public EmployeeShopSubTabLayerInven,
                                           public IInvenObjectObserver,
                                           public IInvenSortObserver {
public:
    static EmployeeShopSubTabLayerInvenObject* create(int subTab, const engine::ccMenuCallback& objectPlace,
                                                      const engine::ccMenuCallback& objectEnchant,
                                                      const engine::ccMenuCallback& objectSell);

    EmployeeShopSubTabLayerInvenObject();
    ~EmployeeShopSubTabLayerInvenObject() override;
    EmployeeShopSubTabLayerInvenObject(const EmployeeShopSubTabLayerInvenObject&) = delete;
    EmployeeShopSubTabLayerInvenObject& operator=(const EmployeeShopSubTabLayerInvenObject&) = delete;

    void onInvenObjectUpdate(InvenObject* added, InvenObject* removed, InvenObject* modified) override {
        applyUpdate(added, removed, modified);
    }
    void onInvenSortUpdate(int type) override { EmployeeShopSubTabLayerInven::onInvenSortUpdate(type); }
    using EmployeeShopSubTabLayerInven::init;
    virtual bool init(int subTab, const engine::ccMenuCallback& objectPlace,
                      const engine::ccMenuCallback& objectEnchant, const engine::ccMenuCallback& objectSell);
    // Built at the first showing, the cells refreshed at every later one.
    void onEnter() override;
    // The current area's line of the sub-tab's info type.
    void updateInfo() override { _frame.updateInfo(); }

protected:
    InvenListItem* createCell(InvenUnit* unit) override;
    // Only objects of this list's storage sub-category, at the first build and when added.
    bool takesAdded(InvenUnit* unit) const override;

private:
    engine::ccMenuCallback _place, _enchant, _sell;
};
