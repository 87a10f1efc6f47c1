/*
 * Runs tabbed shop lists: a sub-tab row swaps which list is on the host, and each list's product
 * cells are filtered, sorted and put into a horizontal list view. A product list makes its cells
 * once per build, each wrapped in a touchable entry, and keeps those entries itself. Later updates
 * only choose and order entries for the view. The frame must be built and attached before a
 * product list can show anything. Scrolling and focusing work on what the view currently shows, so
 * they come after an update.
 */
#include "game/ui/shop/ShopTabList.h"

#include <vector>

#include "base/ui/ScrollMenu.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/ProductData.h"
#include "db/ShopRecords.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/ShopFilterManager.h"
#include "game/manager/ShopSortManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/shop/ShopItem.h"
#include "game/user/PlayerUser.h"
#include "platform/IgawManager.h"
#include "platform/ProgressManager.h"

using namespace engine;

namespace {
constexpr int kSubTabSound = 24;
constexpr float kListY = 138;
// Total taken off the visible width, half of it on each side.
constexpr float kListSides = 96;
constexpr float kListMargin = 8;
constexpr int kCaptionStyle = 25;
constexpr int kInfoStyle = 4;
const Vec2 kCaptionAt(210, 806);
const Vec2 kInfoAt(210, 753);
constexpr int kOfferWallSubTab = 18101;

// The order must match the initializer in updateList(), which fills the array by position. kFlags
// is the array size and has to stay last.
enum Flag { kBuyEnable, kGold, kRuby, kNew, kHot, kEvent, kSale, kBonus, kFlags };
constexpr int kGoldCost = 2;
constexpr int kRubyCost = 4;
constexpr int kExpandType = 6;

// The fixed flags of a special sub-tab, by its index under the main tab.
void fixedFlags(int subTab, bool flags[kFlags]) {
    // Everything is cleared first, so the player's buy enable, gold and ruby choices are dropped
    // too. Sub-tab 10001 has index 1 and keeps only kNew; 12000 has index 0 and keeps new, hot and
    // event. An index of 3 or more leaves no flag set, which makes updateList() show every cell.
    for (int i = 0; i < kFlags; ++i) flags[i] = false;
    switch (subTab % 100) {
        case 0:
            flags[kNew] = flags[kHot] = flags[kEvent] = true;
            break;
        case 1:
            flags[kNew] = true;
            break;
        case 2:
            flags[kEvent] = true;
            break;
        default:
            break;
    }
}

// Null when the entry is empty or its cell is some other kind of menu item, so callers test the
// result.
ShopItem* shopCellOf(Node* entry) {
    return dynamic_cast<ShopItem*>(ShopListFrame::cellOf(entry));
}
}  // namespace

// ---- sub-tab row ----

void ShopSubTabs::build(Layer* host, const Vector<MenuItem*>& items, const Vector<Layer*>& lists) {
    // The row is made first because the call receives the address of _menu, which the next line
    // hands to the switcher.
    _row = productlist::addSubTabRow(host, items, &_menu);
    _tabs.setUpLazy(host, _menu, lists);
}

void ShopSubTabs::enter() {
    _tabs.enter();
}

void ShopSubTabs::leave() {
    _tabs.leave();
}

void ShopSubTabs::menuTabCallback(Ref* sender) {
    // The sound depends on the result of switchTo(), so a sender that brings no switch stays
    // silent.
    if (_tabs.switchTo(dynamic_cast<MenuItem*>(sender)))
        SoundManager::getInstance()->playSoundByNo(kSubTabSound, false);
}

void ShopSubTabs::switchToIndex(int index) {
    MenuItem* item = nullptr;
    // The menu is null until build(), and the index is checked before the cast to size_t, where a
    // negative one would turn huge.
    if (_menu && index >= 0 && index < static_cast<int>(_menu->getChildren().size()))
        item = dynamic_cast<MenuItem*>(_menu->getChildren().at(static_cast<size_t>(index)));
    GAME_ASSERT(item, "sub-tab index out of range");
    if (item) _tabs.switchTo(item);
}

// ---- list frame ----

ui::ListView* ShopListFrame::addStrip(Layer* host, const Vec2& origin, const Size& size,
                                      const ui::ListView::ccListViewCallback& onEvent) {
    ui::ListView* view = ui::ListView::create();
    view->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    view->setTouchEnabled(true);
    view->setBounceEnabled(true);
    view->setGravity(ui::ListView::Gravity::CENTER_VERTICAL);
    view->setItemsMargin(kListMargin);
    view->setAnchorPoint(Vec2::ZERO);
    view->setPosition(origin);
    view->setContentSize(size);
    view->addEventListener(onEvent);
    host->addChild(view);
    return view;
}

bool ShopListFrame::build(Layer* host, int subTab, const ui::ListView::ccListViewCallback& onEvent) {
    if (!host) return false;
    _subTab = subTab;
    // May be null; the caption is then empty and updateInfo() does nothing.
    _record = DataDB::getInstance()->getShopCategory2Data(subTab);
    const Size win = Director::getInstance()->getVisibleSize();
    // The x always comes to half of kListSides: at a width of 960 it is 480 - 432 = 48.
    _listView = addStrip(host, Vec2(win.width / 2 - (win.width - kListSides) / 2, kListY),
                         Size(win.width - kListSides, ShopItem::GetSize().height), onEvent);
    _listView->setName("shop_list");

    _caption = LabelFactory::create(kCaptionStyle, _record ? _record->getName() : std::string(), Size::ZERO,
                                    TextHAlignment::LEFT, TextVAlignment::CENTER);
    _caption->setAnchorPoint(Vec2(0, 0.5f));
    _caption->setPosition(kCaptionAt);
    host->addChild(_caption);
    _infoLabel =
        LabelFactory::create(kInfoStyle, "", Size::ZERO, TextHAlignment::LEFT, TextVAlignment::CENTER);
    _infoLabel->setAnchorPoint(Vec2(0, 0.5f));
    _infoLabel->setPosition(kInfoAt);
    host->addChild(_infoLabel);
    return true;
}

void ShopListFrame::updateInfo() const {
    std::string text;
    // The label is touched only when areaInfoText() returns true, so without an area or a known
    // type the old text stays.
    if (_record && _infoLabel && areaInfoText(_record->getInfoType(), text)) _infoLabel->setString(text);
}

bool ShopListFrame::areaInfoText(int infoType, std::string& text) {
    Area* area = AreaManager::getInstance()->getCurrArea();
    if (!area) return false;
    DownDic* dic = DownDic::getInstance();
    switch (infoType) {
        case 1:
        case 2:
            text = std::string(dic->get("mnginfo_purify")) + " : " + commifyStr(area->getPurify());
            return true;
        case 3:
            // Current count over maximum, so 3 stands of 10 end the line in " : 3 / 10".
            text = std::string(dic->get("mnginfo_cooktable")) + " : " + commifyStr(area->getCookStandNum()) +
                   " / " + commifyStr(area->getMaxCookStandNum());
            return true;
        case 4:
            text = std::string(dic->get("mnginfo_keeptable")) + " : " + commifyStr(area->getKeepStandNum()) +
                   " / " + commifyStr(area->getMaxKeepStandNum());
            return true;
        case 5:
            text = std::string(dic->get("mnginfo_popular")) + " : " + commifyStr(area->getPopular());
            return true;
        default:
            return false;
    }
}

bool ShopListFrame::selectionStarted(ui::ListView::EventType type) const {
    // The type is tested first and the list view may still be null before build(), so the count is
    // read last.
    return type == ui::ListView::EventType::ON_SELECTED_ITEM_START && _listView &&
           _listView->getHighlightedItemCount() == 1;
}

void ShopListFrame::activateSelectedIn(ui::ListView* view, ui::ListView::EventType type) {
    if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END || !view) return;
    if (view->getHighlightedItemCount() != 1) return;
    // cellOf() accepts null, so an index that yields no entry activates nothing.
    if (MenuItem* cell = cellOf(view->getItem(view->getCurSelectedIndex()))) cell->activate();
}

// The items vector and the inner container are edited directly and must end up with the same
// entries in the same order. The caller has to hold its own references to the entries, because the
// vector passed in has plain pointers and emptying the view drops the view's references.
void ShopListFrame::showEntriesIn(ui::ListView* view, const std::vector<ui::Widget*>& entries) {
    if (!view) return;
    Node* inner = view->getInnerContainer();
    Vector<ui::Widget*>& items = view->getItems();
    // Taken out from the back, where no sibling moves, so that a long list refills in linear time.
    if (inner->getChildrenCount() == items.size())
        inner->removeAllChildrenWithCleanup(false);
    else
        for (ui::Widget* entry : items) inner->removeChild(entry, false);
    items.clear();
    for (ui::Widget* entry : entries) {
        items.pushBack(entry);
        inner->addChild(entry);
    }
    // The old index could point at a different entry after the refill.
    view->setCurSelectedIndex(-1);
    view->doLayout();
}

// The cell must be the entry's first child, since cellOf() looks only there. With the anchor in
// the middle, a 140 by 300 cell sits at (70, 150).
ui::Layout* ShopListFrame::wrap(MenuItem* cell) {
    const Size s = cell->getContentSize();
    ui::Layout* entry = ui::Layout::create();
    entry->setContentSize(s);
    entry->setTouchEnabled(true);
    cell->setAnchorPoint(Vec2(0.5f, 0.5f));
    cell->setPosition(Vec2(s.width / 2, s.height / 2));
    entry->addChild(cell);
    return entry;
}

MenuItem* ShopListFrame::cellOf(Node* entry) {
    if (!entry || entry->getChildren().empty()) return nullptr;
    return dynamic_cast<MenuItem*>(entry->getChildren().at(0));
}

// ---- product list ----

void ShopProductList::attach(ShopListFrame* frame, const ccMenuCallback& callback) {
    _frame = frame;
    _callback = callback;
}

void ShopProductList::build(const std::string& sql, bool scrollToUnsoldout) {
    ProgressManager::getInstance()->showProgressWheel();
    // _focused is a plain pointer, so the focus is dropped while the old cells still exist; after
    // the entries are cleared it could dangle.
    unfocusItem();
    if (_frame && _frame->getListView()) _frame->getListView()->removeAllItems();
    _entries.clear();
    DataDB* db = DataDB::getInstance();
    for (int productNo : db->getDataNoList(sql)) {
        ProductData* product = db->getProductData(productNo);
        if (!product) continue;
        if (ShopItem* cell = ShopItem::create(product->getType(), productNo, _callback))
            _entries.pushBack(ShopListFrame::wrap(cell));
    }
    // Called directly, because onSortOrFilterUpdate() does nothing until _built is set at the end
    // of the first build.
    updateList();
    // Must follow the update, since it searches the entries in the list view in their sorted
    // order.
    if (scrollToUnsoldout) gotoItemUnSoldout();
    ProgressManager::getInstance()->hideProgressWheel();
    _built = true;
}

void ShopProductList::addExtra(ShopItem* cell) {
    // Only stored here; the entry can appear at the next updateList().
    if (cell) _extras.pushBack(ShopListFrame::wrap(cell));
}

void ShopProductList::refreshCells() {
    // Goes over the kept entries, not the list view, so cells hidden by a filter are refreshed
    // too. The view is not filtered again, and the extra entries are not touched.
    for (ui::Layout* entry : _entries)
        if (ShopItem* cell = shopCellOf(entry)) cell->refresh();
}

// The flags form three groups: buy enable, cost type and badge. A cell must pass each group that
// has a flag set, while within the cost and badge groups one match is enough. With gold and new
// on, a gold product with badge 1 stays and a ruby product with badge 1 goes.
bool ShopProductList::admits(ShopItem* cell, const bool flags[8], int gold, int ruby) const {
    ProductData* product = cell->getProductData();
    if (!product) return false;
    const CostInfo& cost = product->getCostInfo();
    if (flags[kBuyEnable]) {
        if (cell->isLevelLocked() || cell->isSoldout()) return false;
        // A price equal to the balance passes: with 500 gold, a cost of 500 stays and 501 goes.
        // Other cost types are not compared with any balance.
        if (cost.type == kGoldCost && cost.count > gold) return false;
        if (cost.type == kRubyCost && cost.count > ruby) return false;
        if (_rules.expansionClause && product->getType() == kExpandType) {
            Area* area = AreaManager::getInstance()->getCurrArea();
            ExpandData* expand = DataDB::getInstance()->getExpandData(product->getRewardInfo().no);
            // In an area of level 3 only the expansion of level 4 stays; without an area or an
            // expansion record the product is left out.
            if (!area || !expand || expand->getLevel() != area->getLevel() + 1) return false;
        }
    }
    if (flags[kGold] || flags[kRuby]) {
        if (!((cost.type == kGoldCost && flags[kGold]) || (cost.type == kRubyCost && flags[kRuby])))
            return false;
    }
    // Once one of these flags is on, a product whose badge is not 1 to 5 is left out.
    if (flags[kNew] || flags[kHot] || flags[kEvent] || flags[kSale] || flags[kBonus]) {
        const int badge = product->getBadgeType();
        const bool on = (badge == 1 && flags[kNew]) || (badge == 2 && flags[kHot]) ||
                        (badge == 3 && flags[kEvent]) || (badge == 4 && flags[kSale]) ||
                        (badge == 5 && flags[kBonus]);
        if (!on) return false;
    }
    return true;
}

void ShopProductList::updateList() {
    const int sortType = ShopSortManager::getInstance()->getType();
    ShopFilterManager* filter = ShopFilterManager::getInstance();
    bool flags[kFlags] = {filter->isBuyEnable(), filter->isGold(),  filter->isRuby(), filter->isNew(),
                          filter->isHot(),       filter->isEvent(), filter->isSale(), filter->isBonus()};
    const int subTab = _frame ? _frame->getCategory2No() : 0;
    // Happens before `filtering` is worked out, so the fixed flags alone decide whether these
    // sub-tabs are narrowed.
    if (_rules.specialSubTabs && isSpecialCategory2(subTab)) fixedFlags(subTab, flags);
    const bool filtering = flags[kBuyEnable] || flags[kGold] || flags[kRuby] || flags[kNew] || flags[kHot] ||
                           flags[kEvent] || flags[kSale] || flags[kBonus];
    PlayerUser* player = PlayerUser::getInstance();
    const int gold = player->getGold();
    const int ruby = player->getRuby();

    std::vector<Node*> kept;
    kept.reserve(_entries.size());
    for (ui::Layout* entry : _entries) {
        ShopItem* cell = shopCellOf(entry);
        // With no flag set admits() is skipped, so even a cell without product data stays.
        if (cell && (!filtering || admits(cell, flags, gold, ruby))) kept.push_back(entry);
    }
    ShopItem::sortBy(sortType, kept);

    unfocusItem();
    if (!_frame) return;
    std::vector<ui::Widget*> shown;
    // The extras bypass both the filter and the sort, and are placed ahead of the products.
    if (_rules.extraEntries && subTab == kOfferWallSubTab && IgawManager::getInstance()->isAd())
        shown.assign(_extras.begin(), _extras.end());
    // The cast holds because `kept` is filled only from _entries, whose elements are layouts.
    for (Node* entry : kept) shown.push_back(static_cast<ui::Layout*>(entry));
    _frame->showEntries(shown);
}

// Searches the list view and not _entries, so a product hidden by a filter gives null; focusItem()
// relies on this.
ui::Layout* ShopProductList::getItemLayout(int productNo) const {
    if (!_frame || !_frame->getListView()) return nullptr;
    for (ui::Widget* entry : _frame->getListView()->getItems()) {
        ShopItem* cell = shopCellOf(entry);
        if (cell && cell->getProductNo() == productNo) return static_cast<ui::Layout*>(entry);
    }
    return nullptr;
}

void ShopProductList::scrollTo(ui::Widget* entry) {
    ui::ListView* view = _frame ? _frame->getListView() : nullptr;
    if (!view || !entry) return;
    const int c = static_cast<int>(view->getItems().size());
    const int i = static_cast<int>(view->getIndex(entry));
    // The layout is brought up to date first, because the jump is a percentage of the laid-out
    // content.
    view->doLayout();
    // Whole-number division: entry 2 of 5 goes to 200 / 4 = 50 percent, entry 1 of 4 to 100 / 3 =
    // 33.
    view->jumpToPercentHorizontal(static_cast<float>(scrollPercent(i, c)));
}

void ShopProductList::focusItem(int productNo) {
    ui::Layout* entry = getItemLayout(productNo);
    if (!entry) {
        // The second lookup succeeds only if this change has refilled the list view by then. The
        // fixed flags of a special sub-tab do not come from the filter manager, so a product they
        // hide stays hidden.
        ShopFilterManager::getInstance()->set(false, false, false, false, false, false, false, false);
        entry = getItemLayout(productNo);
    }
    GAME_ASSERT(entry, "the product is not in the list");
    if (!entry) return;
    scrollTo(entry);
    // The previous cell loses its arrow before the new one gets it, so one cell at most is
    // focused.
    unfocusItem();
    if (ShopItem* cell = shopCellOf(entry)) {
        cell->focus();
        _focused = cell;
    }
}

void ShopProductList::unfocusItem() {
    // Makes repeated calls harmless; build(), updateList() and focusItem() call this without
    // checking for a focus.
    if (!_focused) return;
    _focused->unfocus();
    _focused = nullptr;
}

void ShopProductList::gotoItemUnSoldout() {
    if (!_frame || !_frame->getListView()) return;
    for (ui::Widget* entry : _frame->getListView()->getItems()) {
        ShopItem* cell = shopCellOf(entry);
        // Entries that hold no shop cell are passed over.
        if (cell && !cell->isSoldout()) {
            scrollTo(entry);
            return;
        }
    }
}
