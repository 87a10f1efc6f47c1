/*
 * Shows the player's stored objects and backgrounds as strips of cards and keeps them in step with
 * the inventory. The shared list logic makes the cards when a list is first entered, keeps them in
 * _items and copies them into the list view in the chosen sort order. Later inventory changes add,
 * remove or renumber single cards instead of building the list again. The object storage's own
 * layer listens to the managers and decides which kind of card to make, and two builders join
 * lists into tabs and tabs into a window.
 */
#include "game/ui/inven/ObjectInvenItemLayer.h"

#include <unordered_set>

#include "base/ui/ListOptionMenuItem.h"
#include "base/ui/SortLayer.h"
#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/ui/inven/ObjectInvenMenuItem.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/TimeOverRebuyPopupLayer.h"
#include "game/ui/shop/ShopTabList.h"

using namespace engine;

namespace {
constexpr int kTapSound = 32;
constexpr int kTitleStyle = 25;
constexpr int kInfoStyle = 4;
const Vec2 kTitleAt(210, 806);
const Vec2 kInfoAt(210, 753);
const InvenStorageListKind kObjectStorage{false, true,
                                          Vec2(ObjectInvenItemLayer::kSortX, ObjectInvenItemLayer::kSortY)};

// Anchored at the middle of its left edge, so the text starts at `at` however long it is. Returns
// null when no label is made.
Label* leftLabel(Node* host, int style, const std::string& text, TextVAlignment v, const Vec2& at) {
    Label* label = LabelFactory::create(style, text, Size::ZERO, TextHAlignment::LEFT, v);
    if (!label) return nullptr;
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(at);
    host->addChild(label);
    return label;
}
}  // namespace

// ---- the list logic ----

bool InvenStorageList::objectBelongs(int subCategory, int objectNo, bool enchantableOnly) {
    DataDB* db = DataDB::getInstance();
    ObjectData* object = db->getObjectData(objectNo);
    ObjectPropertyData* property = object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
    if (!property) return false;
    // Having an enchant record is enough; its level is not looked at, so an object already at the
    // top level still belongs.
    if (enchantableOnly && !db->getObjectEnchantData(objectNo)) return false;
    // A multiple of 100 stands for a whole main category, any other number for one sub category:
    // 300 takes every object whose first category is 3, while 302 takes those whose second
    // category is 302.
    return subCategory % 100 == 0 ? property->getInvenCategory1() == subCategory / 100
                                  : property->getInvenCategory2() == subCategory;
}

// Matches the second category alone; the rule for multiples of 100 applies to objects, not to
// backgrounds. An unknown number belongs nowhere.
bool InvenStorageList::backgroundBelongs(int subCategory, int backgroundNo) {
    BackgroundData* row = DataDB::getInstance()->getBackgroundData(backgroundNo);
    return row && row->getInvenCategory2() == subCategory;
}

// Builds the empty strip, the texts and the sort button. The cards wait for onEnter, and the list
// view made here must exist before updateList can run.
bool InvenStorageList::initList(int subCategory, const InvenStorageListKind& kind) {
    if (!Layer::init()) return false;
    _subCategory = subCategory;
    _kind = kind;
    setTag(subCategory);
    // May be null for an unknown sub category; the title is then empty and updateInfo leaves the
    // info line alone.
    _categoryData = DataDB::getInstance()->getInvenCategory2Data(subCategory);
    const Size win = Director::getInstance()->getVisibleSize();

    _listView = ShopListFrame::addStrip(
        this, Vec2(kStripX, kStripY), Size(win.width - kSides, InvenListItemLarge::GetSize().height),
        [this](Ref* sender, ui::ListView::EventType type) { selectedItemEvent(sender, type); });

    _titleLabel = leftLabel(this, kTitleStyle, _categoryData ? _categoryData->getName() : std::string(),
                            TextVAlignment::TOP, kTitleAt);
    // Kinds without a figure line keep a null label, which updateInfo tests.
    if (kind.figureLine) _infoLabel = leftLabel(this, kInfoStyle, "", TextVAlignment::CENTER, kInfoAt);

    _sortMenu = Menu::create();
    _sortMenu->setPosition(Vec2::ZERO);
    if (InvenSortMenuItem* sort =
            InvenSortMenuItem::create([this](Ref* sender) { menuSortCallback(sender); })) {
        sort->setAnchorPoint(Vec2::ZERO);
        sort->setPosition(kind.sortAt);
        _sortMenu->addChild(sort);
    }
    addChild(_sortMenu);
    return true;
}

// The sub category decides in which table the unit's number is looked up, so the unit must come
// from the matching inventory.
bool InvenStorageList::belongs(InvenUnit* unit) const {
    if (!unit) return false;
    return isBackgroundCategory(_subCategory)
               ? backgroundBelongs(_subCategory, unit->getNo())
               : objectBelongs(_subCategory, unit->getNo(), _kind.enchantableOnly);
}

// The first entry makes the cards, so a list in a tab that is never opened makes none. Later
// entries keep the existing cards and refresh those that are object storage cards.
void InvenStorageList::onEnter() {
    Layer::onEnter();
    if (!_isBuilt) {
        const std::vector<InvenUnit*>& units = isBackgroundCategory(_subCategory)
                                                   ? InvenBackgroundManager::getInstance()->getList()
                                                   : InvenObjectManager::getInstance()->getList();
        for (InvenUnit* unit : units)
            if (belongs(unit))
                if (ui::Layout* item = createItem(unit)) _items.pushBack(item);
        updateList();
        // Until this is set followInventory returns at once. Nothing is missed by that, because
        // the first entry reads the whole inventory.
        _isBuilt = true;
    } else {
        for (ui::Layout* item : _items)
            if (auto* card = dynamic_cast<ObjectInvenMenuItem*>(cardOf(item))) card->refresh();
    }
    updateInfo();
}

void InvenStorageList::onExit() {
    // Closes the open card's menu, so the list comes back without a selection.
    unselectItem();
    Layer::onExit();
}

// A new touch on a cell closes the menu of the selected card. That happens before the event is
// passed on, so a selection made by the event itself is not undone.
void InvenStorageList::selectedItemEvent(Ref*, ui::ListView::EventType type) {
    if (type == ui::ListView::EventType::ON_SELECTED_ITEM_START && _listView->getHighlightedItemCount() == 1)
        unselectItem();
    ShopListFrame::activateSelectedIn(_listView, type);
}

void InvenStorageList::menuItemCallback(Ref* sender) {
    auto* card = dynamic_cast<InvenListItem*>(sender);
    if (!card) return;
    // A card whose time has run out is not selected; the player is offered to buy it again
    // instead, and the popup gets the type, number and end time that identify the unit.
    if (card->isTimeOver()) {
        albapopup::addToRunningScene(
            TimeOverRebuyInvenPopupLayer::create(card->getType(), card->getNo(), card->getEndTime()));
        return;
    }
    selectItem(card);
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
}

void InvenStorageList::menuSortCallback(Ref*) {
    albapopup::addToRunningScene(InvenSortLayer::create());
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
}

void InvenStorageList::updateList() {
    // Sorting works on a copy. _items keeps the order in which the cards were made, so any sort
    // type other than 1 and 2 brings that order back.
    std::vector<ui::Widget*> shown(_items.begin(), _items.end());
    const int sortType = InvenSortManager::getInstance()->getType();
    if (sortType == 1) InvenListItem::SortLevelHigh(shown);
    if (sortType == 2) InvenListItem::SortLevelLow(shown);
    // The strip takes the new order. Containers that stay are not taken out of the scene (their
    // countdowns run on and a long strip refills in linear time); those gone leave without a cleanup.
    Node* inner = _listView->getInnerContainer();
    Vector<ui::Widget*>& strip = _listView->getItems();
    const std::unordered_set<ui::Widget*> next(shown.begin(), shown.end());
    std::unordered_set<ui::Widget*> stay;
    // Example: the strip holds A, B, C and the new order is C, A, D. B leaves the container, A and
    // C are noted as staying, and later only D is added as a child, since a node that already has
    // a parent must not be added again.
    for (ui::Widget* item : strip) {
        if (next.count(item))
            stay.insert(item);
        else
            inner->removeChild(item, false);
    }
    // Cleared after the loop, not before: the strip holds references of its own, and for a card
    // already erased from _items these keep it alive while it is taken out.
    strip.clear();
    for (ui::Widget* item : shown) {
        strip.pushBack(item);
        if (!stay.count(item)) inner->addChild(item);
    }
    // After a reorder the old index could point at a different card.
    _listView->setCurSelectedIndex(-1);
    _listView->doLayout();
}

void InvenStorageList::updateInfo() {
    std::string text;
    // The text is replaced only when the category's info type yields one; otherwise the label
    // keeps its content.
    if (_infoLabel && _categoryData && ShopListFrame::areaInfoText(_categoryData->getInfoType(), text))
        _infoLabel->setString(text);
}

// Keeps at most one card menu open by closing the old one before opening the new. Choosing the
// same card again leaves it open, and null just clears the selection.
void InvenStorageList::selectItem(InvenListItem* card) {
    if (_selectedItem) _selectedItem->setMenuVisible(false);
    _selectedItem = card;
    if (_selectedItem) _selectedItem->setMenuVisible(true);
}

void InvenStorageList::unselectItem() {
    if (_selectedItem) _selectedItem->setMenuVisible(false);
    _selectedItem = nullptr;
}

// The reverse of wrap(): the list view holds containers and the card sits inside. Gives null for a
// cell that is not an inventory card.
InvenListItem* InvenStorageList::cardOf(Node* item) {
    return dynamic_cast<InvenListItem*>(ShopListFrame::cellOf(item));
}

InvenListItem* InvenStorageList::getShownCard(int no, long endTime) const {
    for (ui::Widget* item : _listView->getItems()) {
        InvenListItem* card = cardOf(item);
        // The number alone is not enough, since units of one number can differ in their end time:
        // number 12 ending at 1000 and number 12 ending at 2000 are two cards.
        if (card && card->getNo() == no && card->getEndTime() == endTime) return card;
    }
    return nullptr;
}

ui::Layout* InvenStorageList::wrap(InvenListItem* card) {
    return card ? ShopListFrame::wrap(card) : nullptr;
}

// Applies one inventory change; each of the three units may be null. Cards are added or removed
// singly, so the others keep their state.
void InvenStorageList::followInventory(InvenUnit* added, InvenUnit* removed, InvenUnit* modified) {
    if (!_isBuilt) return;
    // Comes first because the selected card may be the one removed below, and _selectedItem must
    // not point at a card that is gone.
    unselectItem();
    bool changed = false;
    if (added && belongs(added))
        if (ui::Layout* item = createItem(added)) {
            _items.pushBack(item);
            changed = true;
        }
    // No belongs() test is needed: a unit of another list simply matches no card here.
    if (removed) {
        const long endTime = static_cast<long>(removed->getEndTime());
        for (ui::Layout* item : _items) {
            InvenListItem* card = cardOf(item);
            if (card && card->getNo() == removed->getNo() && card->getEndTime() == endTime) {
                _items.eraseObject(item);
                changed = true;
                // Erasing invalidates the loop's iterators, so the loop has to end here. One call
                // removes at most one card.
                break;
            }
        }
    }
    // A new count changes only the card's own text. The order depends on level, so the strip is
    // not laid out again.
    if (modified)
        if (InvenListItem* card = getShownCard(modified->getNo(), static_cast<long>(modified->getEndTime())))
            card->setNum(modified->getNum());
    if (changed) {
        // The scroll position is saved and put back around the new layout, so the list does not
        // jump under the player's finger.
        const Vec2 at = _listView->getInnerContainerPosition();
        updateList();
        _listView->doLayout();
        _listView->setInnerContainerPosition(at);
    }
    updateInfo();
}

// ---- the shared tab and window builders ----

namespace invenstorage {

// Makes one button and one list for each row of the category, in order of their number. A row
// numbered 301 uses the picture names areashop_subtap_301 and areashop_subtap_301_p.
bool initTabLayer(ProductListTabLayer* tab, int category, const ccMenuCallback& onSubTab,
                  const std::function<Layer*(int no)>& makeList) {
    Vector<MenuItem*> buttons;
    Vector<Layer*> lists;
    const std::string sql = fmtStr("SELECT no FROM t_inven_category WHERE category=%d ORDER BY no", category);
    for (int no : DataDB::getInstance()->getDataNoList(sql)) {
        const std::string name = fmtStr("areashop_subtap_%d", no);
        MenuItem* button = ToggleMenuItem(name, name + "_p", onSubTab);
        Layer* list = makeList(no);
        // Buttons and lists are matched by position, so if one of a pair is missing both are left
        // out; otherwise later buttons would open the wrong list.
        if (!button || !list) continue;
        list->setTag(no);
        buttons.pushBack(button);
        lists.pushBack(list);
    }
    // The qualified name calls the base init directly, because this runs inside the derived tab's
    // own init.
    return tab->ProductListTabLayer::init(buttons, lists);
}

bool initWindow(ProductListLayer* window, const std::vector<TabRow>& tabs,
                const std::function<ProductListTabLayer*(int category)>& makeTab) {
    Sprite* top = Sprite::createWithSpriteFrameName("inven_bg_top.png");
    if (top) FitNodeByWidth(top, Director::getInstance()->getVisibleSize().width);
    Sprite* title = Sprite::createWithSpriteFrameName("inven_title.png");
    Sprite* backdrop =
        Sprite::create(DownFileUtils::getInstance()->getUiPath("listback_icon/icon_listback_inven.png"));
    Vector<MenuItem*> buttons;
    Vector<ProductListTabLayer*> pages;
    // A row names its picture and its category separately, so the tab's image number need not
    // equal the category it opens. As with the sub tabs, a button without a page, or a page
    // without a button, is dropped.
    for (const TabRow& row : tabs) {
        const std::string name = fmtStr("areainven_tap_%d", row.image);
        MenuItem* button =
            ToggleMenuItem(name, name + "_p", [window](Ref* sender) { window->menuTabCallback(sender); });
        ProductListTabLayer* page = makeTab(row.category);
        if (!button || !page) continue;
        page->setTag(row.category);
        buttons.pushBack(button);
        pages.pushBack(page);
    }
    return window->ProductListLayer::init(top, title, backdrop, buttons, pages);
}

}  // namespace invenstorage

// ---- the object storage's list ----

ObjectInvenItemLayer* ObjectInvenItemLayer::create(int subCategory, const ccMenuCallback& place,
                                                   const ccMenuCallback& enchant,
                                                   const ccMenuCallback& sell) {
    return createWithInit<ObjectInvenItemLayer>(subCategory, place, enchant, sell);
}

// Tied to the object's lifetime and not to onEnter and onExit, so a list that was built and is now
// hidden behind another tab still follows the inventory.
ObjectInvenItemLayer::ObjectInvenItemLayer() {
    InvenObjectManager::getInstance()->attach(this);
    InvenBackgroundManager::getInstance()->attach(this);
    InvenSortManager::getInstance()->attach(this);
}

// Each attach needs its detach here, or a manager would later notify a layer that no longer
// exists.
ObjectInvenItemLayer::~ObjectInvenItemLayer() {
    InvenObjectManager::getInstance()->detach(this);
    InvenBackgroundManager::getInstance()->detach(this);
    InvenSortManager::getInstance()->detach(this);
}

bool ObjectInvenItemLayer::init(int subCategory, const ccMenuCallback& place, const ccMenuCallback& enchant,
                                const ccMenuCallback& sell) {
    if (!initList(subCategory, kObjectStorage)) return false;
    // Handed to each card when it is made, so they have to be stored before the first onEnter.
    _placeCallback = place;
    _enchantCallback = enchant;
    _sellCallback = sell;
    return true;
}

void ObjectInvenItemLayer::onInvenObjectUpdate(InvenObject* added, InvenObject* removed,
                                               InvenObject* modified) {
    // The layer listens to both inventories but shows one of them; changes in the other are
    // dropped here.
    if (!isBackgroundCategory(_subCategory)) followInventory(added, removed, modified);
}

void ObjectInvenItemLayer::onInvenBackgroundUpdate(InvenBackground* added, InvenBackground* removed,
                                                   InvenBackground* modified) {
    if (isBackgroundCategory(_subCategory)) followInventory(added, removed, modified);
}

// The casts hold because the same category test chooses the inventory that onEnter reads and the
// update handler that is let through.
ui::Layout* ObjectInvenItemLayer::createItem(InvenUnit* unit) {
    return isBackgroundCategory(_subCategory) ? createListItemBackground(static_cast<InvenBackground*>(unit))
                                              : createListItemObject(static_cast<InvenObject*>(unit));
}

ui::Layout* ObjectInvenItemLayer::createListItemObject(InvenObject* unit) {
    return wrap(ObjectInvenMenuItemObject::create(unit, cardCallback(), _placeCallback, _enchantCallback,
                                                  _sellCallback));
}

ui::Layout* ObjectInvenItemLayer::createListItemBackground(InvenBackground* unit) {
    // Background cards get no enchant callback, unlike object cards.
    return wrap(ObjectInvenMenuItemBackground::create(unit, cardCallback(), _placeCallback, _sellCallback));
}

// ---- the object storage's tab ----

ObjectInvenTabLayer* ObjectInvenTabLayer::create(int category, const ccMenuCallback& place,
                                                 const ccMenuCallback& enchant, const ccMenuCallback& sell) {
    return createWithInit<ObjectInvenTabLayer>(category, place, enchant, sell);
}

bool ObjectInvenTabLayer::init(int category, const ccMenuCallback& place, const ccMenuCallback& enchant,
                               const ccMenuCallback& sell) {
    // The list maker captures the callbacks by reference, which works because initTabLayer calls
    // it before returning and does not keep it. The tab callback is kept by the buttons and so
    // captures just the layer.
    return invenstorage::initTabLayer(
        this, category, [this](Ref* sender) { menuTabCallback(sender); },
        [&](int no) -> Layer* { return ObjectInvenItemLayer::create(no, place, enchant, sell); });
}

void ObjectInvenTabLayer::menuTabCallback(Ref* sender) {
    ProductListTabLayer::menuTabCallback(sender);
}
