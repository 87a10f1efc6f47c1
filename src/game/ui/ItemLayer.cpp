/*
 * Shows the shop's items as one tab per category, each a horizontal strip of cells. ItemLayer
 * reads the categories, makes a toggle and a tab for each and hands both lists to the tab
 * switcher. A tab fills itself with cells on first entering the scene, and a tapped cell opens the
 * popup for the product number in its tag. Each cell observes the inventory and recounts its item
 * when a notice concerns it.
 */
#include "game/ui/ItemLayer.h"

#include <string>
#include <vector>

#include "base/ui/ScrollMenu.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ui/ScrollView.h"
#include "game/manager/SoundManager.h"
#include "game/object/ObjectMenuCheck.h"
#include "game/ui/FullScreenFrame.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/shop/ProductSelectLayerItem.h"

using namespace engine;
using namespace engine::extension;

namespace {

constexpr int kItemKind = 10;

// The count held over every unit of the item number, the unit being removed left out.
int heldOf(int itemNo, const InvenUnit* leaving) {
    int n = 0;
    // One item number can be spread over several units, so their counts are summed: units of 3 and
    // 4 give 7, or 3 when the unit of 4 is leaving.
    for (InvenUnit* u : InvenItemManager::getInstance()->getList())
        if (u != leaving && u->getNo() == itemNo) n += u->getNum();
    return n;
}

}  // namespace

// ---- the item cell ----

ItemTabLayerItem::ItemTabLayerItem() {
    // Attached in the constructor and detached in the destructor, so the pair stays balanced even
    // for a cell whose init fails.
    InvenItemManager::getInstance()->attach(this);
}

ItemTabLayerItem::~ItemTabLayerItem() {
    InvenItemManager::getInstance()->detach(this);
}

ItemTabLayerItem* ItemTabLayerItem::create(int productNo, const ccMenuCallback& callback) {
    return controlrow::create<ItemTabLayerItem>(productNo, callback);
}

bool ItemTabLayerItem::init(int productNo, const ccMenuCallback& callback) {
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    if (!product) {
        log("[ItemTabLayerItem] no product %d", productNo);
        return false;
    }
    // The cell is keyed by the item number of the product's reward, not by the product number;
    // inventory notices are matched against that number.
    const int itemNo = product->getRewardInfo().no;
    return InvenListItemLarge::init(kItemKind, itemNo, 0, product->getName(),
                                    Sprite::create(product->getIconFullPath()), heldOf(itemNo, nullptr), true,
                                    callback);
}

void ItemTabLayerItem::onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) {
    // The notice is judged by the first non-null unit among added, removed and modified; one with
    // none, or about another item, is ignored.
    const InvenItem* unit = added ? added : (removed ? removed : modified);
    if (!unit || unit->getNo() != getNo()) return;
    // Recounts from the list rather than adding a difference. Leaving out the removed unit makes
    // the result right whether or not the list still contains it.
    setNum(heldOf(getNo(), removed));
}

// ---- one category's tab ----

ItemTabLayer* ItemTabLayer::create(int category) {
    return controlrow::create<ItemTabLayer>(category);
}

bool ItemTabLayer::init(int category) {
    if (!Layer::init()) return false;
    _category = category;
    return true;
}

void ItemTabLayer::onEnter() {
    Layer::onEnter();
    // onEnter runs again whenever the tab returns to the scene; without this check each return
    // would add a second strip.
    if (_isBuilt) return;
    const std::vector<int> products = DataDB::getInstance()->getDataNoList(
        fmtStr("SELECT product_no FROM t_shop_item WHERE category_2=%d ORDER BY show_order", _category));
    const Size cell = ItemTabLayerItem::GetSize();
    Vector<MenuItem*> items;
    for (int productNo : products) {
        ItemTabLayerItem* item =
            ItemTabLayerItem::create(productNo, [this](Ref* sender) { listItemCallback(sender); });
        if (!item) continue;
        item->setAnchorPoint(Vec2::ZERO);
        // Placed by the number of cells accepted so far, not by the loop position, so a product
        // that fails leaves no hole: with cells 200 wide, the next one still lands at 200 after a
        // single success.
        item->setPosition(Vec2(static_cast<float>(items.size()) * cell.width, 0));
        // The tag carries the product number to listItemCallback.
        item->setTag(productNo);
        items.pushBack(item);
    }
    Layer* strip = Layer::create();
    // The strip is as wide as all its cells together, which gives the scroll view its scrolling
    // range.
    strip->setContentSize(Size(static_cast<float>(items.size()) * cell.width, cell.height));
    _menu = ScrollMenu::createWithArray(items);
    _menu->setPosition(Vec2::ZERO);
    strip->addChild(_menu);

    const Size win = Director::getInstance()->getVisibleSize();
    // Leaves 48 free on either side once centred: a window 1280 wide gets a view of 1184 at x 48.
    const Size view(win.width - 96, cell.height);
    ScrollView* scroll = ScrollView::create(view, strip);
    scroll->setDirection(ScrollView::Direction::HORIZONTAL);
    scroll->setBounceable(true);
    scroll->setPosition(Vec2(win.width / 2 - view.width / 2, kStripY));
    addChild(scroll);
    _isBuilt = true;
}

void ItemTabLayer::listItemCallback(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (!item) return;
    objmenu::addToRunningScene(ProductSelectLayerItem::create(item->getTag()));
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
}

// ---- the layer ----

ItemLayer* ItemLayer::create() {
    return controlrow::create<ItemLayer>();
}

bool ItemLayer::init() {
    if (!Layer::init()) return false;
    const fullscreen::FrameRow& row = fullscreen::row(fullscreen::Kind::Item);
    const Size win = Director::getInstance()->getVisibleSize();
    fullscreen::build(this, row, nullptr);

    Vector<MenuItem*> toggles;
    Vector<Layer*> tabs;
    float x = 0;
    for (int category : DataDB::getInstance()->getDataNoList(
             "SELECT DISTINCT category_2 FROM t_shop_item ORDER BY category_2")) {
        ItemTabLayer* tab = ItemTabLayer::create(category);
        MenuItemToggle* toggle =
            ToggleMenuItem(fmtStr("item_tap_%d", category), fmtStr("item_tap_%d_p", category),
                           [this](Ref* sender) { menuTabCallback(sender); });
        // A category is dropped unless both halves exist, which keeps the toggle and tab lists the
        // same length with matching indices.
        if (!tab || !toggle) continue;
        toggle->setSelectedIndex(0);
        toggle->setAnchorPoint(Vec2::ZERO);
        toggle->setPosition(Vec2(x, 0));
        // Set before the push, so the tag equals the index the toggle is about to take.
        toggle->setTag(static_cast<int>(toggles.size()));
        x += toggle->getContentSize().width + kTabGap;
        toggles.pushBack(toggle);
        tabs.pushBack(tab);
    }
    Menu* menu = Menu::createWithArray(toggles);
    // x still includes the gap after the last toggle. Two toggles 100 wide give x = 244, so in a
    // window 1280 wide the menu starts at 986 and the last toggle ends at 1208, 72 from the edge.
    menu->setPosition(Vec2(win.width - kTabRight - x, kTabY));
    addChild(menu);
    _tabs.setUp(this, menu, tabs);

    // Added after the tabs, so at equal z-order the bars draw over them.
    fullscreen::addBars(this, row);
    return true;
}

void ItemLayer::menuTabCallback(Ref* sender) {
    // The sound plays only when switchTo reports a switch.
    if (_tabs.switchTo(dynamic_cast<MenuItem*>(sender)))
        SoundManager::getInstance()->playSoundByNo(kSoundTab, false);
}
