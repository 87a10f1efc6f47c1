/*
 * Builds the shop windows that are described by a WindowRow and turns taps in their lists into
 * cell callbacks and store purchases. initWindow makes one strip per main tab, initTabs one page
 * per sub-tab found in the database, and each page runs its product query only when it is first
 * entered. A tap arrives as a list event, goes through activateSelected to the cell and from there
 * to the callback handed down from the window. storeCellTapped is the handler that starts a
 * purchase for gold and ruby products.
 */
#include "game/ui/shop/ShopListWindow.h"

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/Widget.h"
#include "game/manager/CashBonusManager.h"
#include "game/manager/GiftBonusManager.h"
#include "game/ui/inven/InvenListItem.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/shop/ShopBuy.h"
#include "game/ui/shop/ShopItem.h"
#include "platform/IAPManager.h"

using namespace engine;

namespace shoplist {

namespace {
constexpr float kListMargin = 8;
constexpr float kPageSide = 48;
constexpr float kPageBottom = 138;
enum ProductType { kGold = 3, kRuby = 5 };

// Sub-tabs 18101 and 18103 list only the products of the current cash bonus type; other sub-tabs
// list their whole category.
std::string cashPage(int subTab) {
    if (subTab == 18101 || subTab == 18103)
        return fmtStr(
            "SELECT product_no FROM t_shop_area WHERE category_2=%d AND cash_bonus_type=%d ORDER BY "
            "show_order",
            subTab, CashBonusManager::getInstance()->getType());
    return fmtStr("SELECT product_no FROM t_shop_area WHERE category_2=%d ORDER BY show_order", subTab);
}
std::string giftPage(int subTab) {
    return fmtStr(
        "SELECT product_no FROM t_shop_gift WHERE category_2=%d AND cash_bonus_type=%d ORDER BY show_order",
        subTab, GiftBonusManager::getInstance()->getType());
}
std::string vipPage(int subTab) {
    return fmtStr("SELECT product_no FROM t_shop_vip WHERE category_2=%d ORDER BY show_order", subTab);
}
}  // namespace

// The category query may find several sub-tabs, but 18101 as the only sub-tab makes initTabs drop
// the others. The gift and VIP rows have 0 there, which keeps all of them.
const WindowRow kCashShop = {"CashShopLayer",
                             "mainareashop_bg_top.png",
                             "mainareashop_title.png",
                             {{"areashop_tap_12", 181}},
                             "SELECT no FROM t_shop_area_category WHERE category=%d ORDER BY no",
                             18101,
                             "areashop_subtap_%d",
                             cashPage,
                             true};
const WindowRow kGiftShop = {
    "GiftShopLayer",
    "giftshop_bg_top.png",
    "giftshop_title.png",
    {{"giftshop_tap_0", 300}},
    "SELECT DISTINCT category_2 FROM t_shop_gift WHERE category_1=%d ORDER BY category_2",
    0,
    "giftshop_subtap_%d",
    giftPage,
    true};
const WindowRow kVipShop = {
    "VipShopLayer",
    "vipshop_bg_top.png",
    "vipshop_title.png",
    {{"vipshop_tap_0", 600}, {"vipshop_tap_1", 620}, {"vipshop_tap_2", 640}},
    "SELECT DISTINCT category_2 FROM t_shop_vip WHERE category_1=%d ORDER BY category_2",
    0,
    "vipshop_subtap_%d",
    vipPage,
    false};

ui::ListView* makeList(const Rect& rect, const ui::ListView::ccListViewCallback& onEvent) {
    return popupkit::horizontalList(rect, kListMargin, onEvent);
}

// Adds one entry per product, in the order of the numbers. A product that is unknown, has no cell
// class or whose cell refuses to build is skipped without a gap. The cell has to be the entry's
// first child, since activateSelected, cells and the ShopItem sorts look for it there.
void fill(ui::ListView* list, const std::vector<int>& productNos, const ccMenuCallback& callback) {
    if (!list) return;
    DataDB* db = DataDB::getInstance();
    for (int no : productNos) {
        ProductData* product = db->getProductData(no);
        ShopItem* cell = product ? ShopItem::create(product->getType(), no, callback) : nullptr;
        if (!cell) continue;
        const Size s = cell->getContentSize();
        ui::Layout* entry = ui::Layout::create();
        entry->setContentSize(s);
        entry->setTouchEnabled(true);
        cell->setAnchorPoint(Vec2(0.5f, 0.5f));
        cell->setPosition(Vec2(s.width / 2, s.height / 2));
        entry->addChild(cell);
        list->pushBackCustomItem(entry);
    }
    list->doLayout();
}

// Acts only at the end of a selection with exactly one highlighted entry, so other list events do
// not trigger the cell. activate then runs the callback that fill gave it.
void activateSelected(ui::ListView* list, ui::ListView::EventType type) {
    if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END || !list) return;
    if (list->getHighlightedItemCount() != 1) return;
    ui::Widget* entry = list->getItem(list->getCurSelectedIndex());
    if (!entry || entry->getChildren().empty()) return;
    if (auto* cell = dynamic_cast<MenuItem*>(entry->getChildren().at(0))) cell->activate();
}

std::vector<ShopItem*> cells(ui::ListView* list) {
    std::vector<ShopItem*> out;
    if (!list) return out;
    for (ui::Widget* entry : list->getItems())
        if (!entry->getChildren().empty())
            if (auto* cell = dynamic_cast<ShopItem*>(entry->getChildren().at(0))) out.push_back(cell);
    return out;
}

}  // namespace shoplist

// Sets up an empty list and keeps what the later query needs. The row is held by pointer, so it
// must outlive the page, as the constant rows above do.
bool ShopListPage::initPage(const shoplist::WindowRow& row, int subTabNo, const ccMenuCallback& callback) {
    if (!Layer::init()) return false;
    const float w = Director::getInstance()->getVisibleSize().width;
    const float h = InvenListItemLarge::GetSize().height;
    _row = &row;
    _subTabNo = subTabNo;
    _callback = callback;
    // The x term comes down to kPageSide: at a width of 1280 the list starts at 640 - 592 = 48 and
    // is 1184 wide.
    _listView = shoplist::makeList(Rect(w / 2 - (w - 2 * shoplist::kPageSide) / 2, shoplist::kPageBottom,
                                        w - 2 * shoplist::kPageSide, h),
                                   [this](Ref* s, ui::ListView::EventType t) { selectedItemEvent(s, t); });
    _listView->setName("list");
    addChild(_listView);
    return true;
}

// The query and the cells wait for the first entry, so pages that are not opened cost little.
// _filled keeps a later entry from adding the products twice.
void ShopListPage::onEnter() {
    Layer::onEnter();
    if (_filled || !_row) return;
    shoplist::fill(_listView, DataDB::getInstance()->getDataNoList(_row->pageQuery(_subTabNo)), _callback);
    _filled = true;
}

void ShopListPage::selectedItemEvent(Ref*, ui::ListView::EventType type) {
    shoplist::activateSelected(_listView, type);
}

void ShopListTabs::menuTabCallback(Ref* sender) {
    ProductListTabLayer::menuTabCallback(sender);
}

bool ShopListTabs::initTabs(const shoplist::WindowRow& row, int category, const ccMenuCallback& callback,
                            const PageMaker& makePage) {
    Vector<MenuItem*> toggles;
    Vector<Layer*> pages;
    for (int no : DataDB::getInstance()->getDataNoList(fmtStr(row.subTabQuery, category))) {
        if (row.onlySubTab != 0 && no != row.onlySubTab) continue;
        Layer* page = makePage(no, callback);
        MenuItemToggle* toggle =
            ToggleMenuItem(fmtStr(row.subTabToggle, no), fmtStr(row.subTabToggle, no) + "_p",
                           [this](Ref* s) { menuTabCallback(s); });
        // A toggle and its page go in together or not at all, because the tab layer gets them as
        // two separate lists that have to line up by index.
        if (!page || !toggle) continue;
        toggles.pushBack(toggle);
        pages.pushBack(page);
    }
    if (pages.empty()) {
        engine::log("[%s] main tab %d has no sub-tab %s:%d", row.window, category,
                    engine::sourcePath(__FILE__), __LINE__);
        return false;
    }
    return ProductListTabLayer::init(toggles, pages);
}

bool ShopListWindow::initWindow(const shoplist::WindowRow& row, const ccMenuCallback& cellCallback,
                                const StripMaker& makeStrip) {
    Vector<MenuItem*> toggles;
    Vector<ProductListTabLayer*> strips;
    for (const shoplist::MainTab& tab : row.tabs) {
        ProductListTabLayer* strip = makeStrip(tab.category, cellCallback);
        MenuItemToggle* toggle = ToggleMenuItem(std::string(tab.toggle), std::string(tab.toggle) + "_p",
                                                [this](Ref* s) { menuTabCallback(s); });
        if (!strip || !toggle) continue;
        toggles.pushBack(toggle);
        strips.pushBack(strip);
    }
    // A main tab whose strip could not be made is left out above; the window fails only when none
    // remains.
    if (strips.empty()) return false;
    Sprite* top = Sprite::createWithSpriteFrameName(row.topBackground);
    if (top) FitNodeByWidth(top, Director::getInstance()->getVisibleSize().width);
    Sprite* title = Sprite::createWithSpriteFrameName(row.title);
    if (!ProductListLayer::init(top, title, nullptr, toggles, strips)) return false;
    if (row.usesStore) IAPManager::getInstance();
    return true;
}

// The product number comes from the cell's tag, and an unknown product counts as type 0, which is
// no store product. When the store accepts no purchase, a gold or ruby tap returns before
// selectedProductNo changes. For other types the number is only recorded, and the caller goes on
// from there.
void ShopListWindow::storeCellTapped(Ref* sender, int& selectedProductNo,
                                     const std::function<void(int, const IAPProduct&)>& deliver) {
    auto* cell = dynamic_cast<ShopItem*>(sender);
    if (!cell) return;
    const int productNo = cell->getTag();
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    const int type = product ? product->getType() : 0;
    const bool store = type == shoplist::kGold || type == shoplist::kRuby;
    if (store && !IAPManager::getInstance()->acceptsPurchase()) return;
    selectedProductNo = productNo;
    if (store) shopbuy::purchaseFor(this, productNo, deliver);
}
