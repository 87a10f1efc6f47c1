// The product-list windows of one list per sub-tab (the cash, gift and VIP shops) and the lists of the
// popup shops: one window body, one sub-tab strip, one page and one list, with a row per window for
// what differs (pictures, main tabs, the sub-tab and page queries).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/ui/ProductListLayer.h"
#include "engine/ui/ListView.h"
#include "game/ui/control/ControlRows.h"
#include "platform/IAPProduct.h"

class ShopItem;

namespace shoplist {

struct MainTab {
    const char* toggle;  // "<name>" and "<name>_p" frames
    int category;
};

// What a window of the family is made of.
struct WindowRow {
    const char* window;
    const char* topBackground;  // sprite frames
    const char* title;
    std::vector<MainTab> tabs;
    const char* subTabQuery;   // lists the sub-tab numbers of a main tab ("%d")
    int onlySubTab;            // the one sub-tab kept; 0 keeps every number
    const char* subTabToggle;  // "%d": the sub-tab number
    std::string (*pageQuery)(int subTab);
    bool usesStore;  // the store bridge is made with the window
};
extern const WindowRow kCashShop;
extern const WindowRow kGiftShop;
extern const WindowRow kVipShop;

// A horizontal list over the rectangle, bouncing, its entries centred vertically, 8 apart.
engine::ui::ListView* makeList(const engine::Rect& rect,
                               const engine::ui::ListView::ccListViewCallback& onEvent);
// The cell of each product (left out when it has none), in a touch-enabled entry of its size with the
// cell at its centre, appended in order.
void fill(engine::ui::ListView* list, const std::vector<int>& productNos,
          const engine::ccMenuCallback& callback);
// At a selection end with exactly one entry highlighted, the selected entry's cell is activated.
void activateSelected(engine::ui::ListView* list, engine::ui::ListView::EventType type);
// The cells of the list, in order.
std::vector<ShopItem*> cells(engine::ui::ListView* list);

}  // namespace shoplist

// One page: the product list of one sub-tab, made empty and filled the first time it enters the
// scene.
class ShopListPage : public engine::Layer {
public:
    void onEnter() override;
    void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);

    int getSubTabNo() const { return _subTabNo; }
    engine::ui::ListView* getListView() const { return _listView; }
    bool isFilled() const { return _filled; }

protected:
    bool initPage(const shoplist::WindowRow& row, int subTabNo, const engine::ccMenuCallback& callback);

    int _subTabNo = 0;
    engine::ccMenuCallback _callback;
    engine::ui::ListView* _listView = nullptr;
    bool _filled = false;

private:
    const shoplist::WindowRow* _row = nullptr;
};

template <class Self, const shoplist::WindowRow& kRow>
class ShopListPageKind : public ShopListPage {
public:
    static Self* create(int subTabNo, const engine::ccMenuCallback& callback) {
        return controlrow::create<Self>(subTabNo, callback);
    }
    using engine::Layer::init;
    virtual bool init(int subTabNo, const engine::ccMenuCallback& callback) {
        return initPage(kRow, subTabNo, callback);
    }
};

// The sub-tab strip of one main tab: a toggle and a page per sub-tab the row keeps.
class ShopListTabs : public ProductListTabLayer {
public:
    // Forwards to the frame, which switches the page and plays sound 24.
    void menuTabCallback(engine::Ref* sender) override;

protected:
    using PageMaker = std::function<engine::Layer*(int subTabNo, const engine::ccMenuCallback& callback)>;
    // False (logged) when the main tab has no sub-tab: the frame needs a page.
    bool initTabs(const shoplist::WindowRow& row, int category, const engine::ccMenuCallback& callback,
                  const PageMaker& makePage);
};

template <class Self, class Page, const shoplist::WindowRow& kRow>
class ShopListTabsKind : public ShopListTabs {
public:
    static Self* create(int category, const engine::ccMenuCallback& callback) {
        return controlrow::create<Self>(category, callback);
    }
    using ProductListTabLayer::init;
    virtual bool init(int category, const engine::ccMenuCallback& callback) {
        return initTabs(
            kRow, category, callback,
            [](int no, const engine::ccMenuCallback& cb) -> engine::Layer* { return Page::create(no, cb); });
    }
};

// The window body: the row's top picture fitted to the width, its title, a toggle and a strip per
// main tab (a main tab without sub-tabs is left out, logged), on the product-list frame.
class ShopListWindow : public ProductListLayer {
protected:
    using StripMaker =
        std::function<ProductListTabLayer*(int category, const engine::ccMenuCallback& callback)>;
    // False when no main tab is left.
    bool initWindow(const shoplist::WindowRow& row, const engine::ccMenuCallback& cellCallback,
                    const StripMaker& makeStrip);
    // The cash and gift shops' cell tap: the cell's product becomes the selected one, and a gold or
    // ruby cell starts the store purchase of its price, whose answer reaches `deliver` with that
    // product while a reference keeps the window. A gold or ruby tap while a purchase is pending
    // changes nothing.
    void storeCellTapped(engine::Ref* sender, int& selectedProductNo,
                         const std::function<void(int productNo, const IAPProduct& purchase)>& deliver);
};

template <class Strip, const shoplist::WindowRow& kRow>
class ShopListWindowKind : public ShopListWindow {
protected:
    bool initKind(const engine::ccMenuCallback& cellCallback) {
        return initWindow(kRow, cellCallback,
                          [](int category, const engine::ccMenuCallback& cb) -> ProductListTabLayer* {
                              return Strip::create(category, cb);
                          });
    }
};
