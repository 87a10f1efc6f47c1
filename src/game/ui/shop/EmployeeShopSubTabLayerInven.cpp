/*
 * Keeps the cards of one inventory list in _entries and refills the list view from a sorted copy
 * of them. The first onEnter builds the entries; after that the managers' notifications go through
 * applyUpdate, which edits _entries and refills the view only when an entry came or went. Sort
 * changes refill from the same entries. Taps arrive at menuItemCallback, which moves the one open
 * menu tracked by _openCell. The two concrete lists differ in which units they take, which card
 * they create and what the information line shows.
 */
#include "game/ui/shop/EmployeeShopSubTabLayerInven.h"

#include <string>

#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "game/manager/InvenUnit.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/inven/InvenListItem.h"
#include "game/ui/inven/ObjectInvenMenuItem.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/TimeOverRebuyPopupLayer.h"
#include "game/ui/shop/EmployeeShopInvenItem.h"
#include "network/requests/ShopRequests.h"

using namespace engine;

namespace {
constexpr int kTapSound = 32;
constexpr int kRemoveAllSound = 23;
constexpr float kButtonSide = 57;
constexpr float kButtonY = 23;

void playSound(int no) {
    SoundManager::getInstance()->playSoundByNo(no, false);
}

// A limited unit whose end time is not later than now.
bool isExpired(const InvenUnit* unit, int64_t now) {
    // An end time of 0 means no limit. With an end time of 100, the unit still counts as running
    // at 99 (1 is not below 1) and as expired at 100 (0 is).
    return unit->getEndTime() > 0 && unit->getEndTime() - now < 1;
}
}  // namespace

// ---- the common list ----

InvenListItem* EmployeeShopSubTabLayerInven::cardOf(Node* entry) {
    return dynamic_cast<InvenListItem*>(ShopListFrame::cellOf(entry));
}

void EmployeeShopSubTabLayerInven::hideItemMenu() {
    // _openCell is a plain pointer into the list, so it is cleared here along with the menu;
    // callers rely on this before they drop entries.
    if (!_openCell) return;
    _openCell->setMenuVisible(false);
    _openCell = nullptr;
}

void EmployeeShopSubTabLayerInven::menuItemCallback(Ref* sender) {
    auto* cell = dynamic_cast<InvenListItem*>(sender);
    if (!cell) return;
    // A time-over cell never becomes the open cell: it leads to the popup, and _openCell stays as
    // it was.
    if (cell->isTimeOver()) {
        albapopup::addToRunningScene(
            TimeOverRebuyInvenPopupLayer::create(cell->getType(), cell->getNo(), cell->getEndTime()));
        return;
    }
    // Hiding comes before showing because the tapped cell may already be the open one; in the
    // reverse order its menu would end up closed.
    if (_openCell) _openCell->setMenuVisible(false);
    _openCell = cell;
    _openCell->setMenuVisible(true);
    playSound(kTapSound);
}

void EmployeeShopSubTabLayerInven::appendEntry(InvenUnit* unit) {
    if (InvenListItem* cell = createCell(unit)) _entries.pushBack(ShopListFrame::wrap(cell));
}

void EmployeeShopSubTabLayerInven::build(const std::vector<InvenUnit*>& units) {
    for (InvenUnit* unit : units) appendEntry(unit);
    updateList();
    // Set even when no unit gave a cell, so an empty list is not built again at the next showing
    // and later additions still reach it.
    _built = true;
}

void EmployeeShopSubTabLayerInven::updateList() {
    const int sortType = InvenSortManager::getInstance()->getType();
    // Sorting works on a copy, so _entries keeps its build order for the other sort types. Entries
    // built with sort levels 3, 9, 5 show as 9, 5, 3 for type 1, as 3, 5, 9 for type 2 and as 3,
    // 9, 5 otherwise.
    std::vector<ui::Widget*> shown(_entries.begin(), _entries.end());
    if (sortType == 1) InvenListItem::SortLevelHigh(shown);
    if (sortType == 2) InvenListItem::SortLevelLow(shown);
    unfocusItem();
    _frame.showEntries(shown);
    listUpdated();
}

InvenListItem* EmployeeShopSubTabLayerInven::getShownCell(int no, long endTime) const {
    ui::ListView* view = _frame.getListView();
    if (!view) return nullptr;
    for (ui::Widget* entry : view->getItems()) {
        // The number alone does not identify a cell: units of one number with different end times
        // have separate cells, so both values must match. The first match wins.
        InvenListItem* cell = cardOf(entry);
        if (cell && cell->getNo() == no && cell->getEndTime() == endTime) return cell;
    }
    return nullptr;
}

void EmployeeShopSubTabLayerInven::applyUpdate(InvenUnit* added, InvenUnit* removed, InvenUnit* modified) {
    // Nothing is lost by ignoring changes before the build, since the first onEnter reads the
    // manager's whole list.
    if (!_built) return;
    // Must come before the erase below, as the open cell may belong to the entry that goes and
    // _openCell would then dangle.
    hideItemMenu();
    bool changed = false;
    if (added && takesAdded(added)) {
        const size_t before = _entries.size();
        appendEntry(added);
        // createCell may return null and append nothing, so the size tells whether a refill is
        // needed.
        changed = _entries.size() != before;
    }
    if (removed) {
        for (ui::Layout* entry : _entries) {
            InvenListItem* cell = cardOf(entry);
            if (cell && cell->getNo() == removed->getNo() &&
                cell->getEndTime() == static_cast<long>(removed->getEndTime())) {
                _entries.eraseObject(entry);
                changed = true;
                // Erasing invalidates the loop's iterators, so the loop has to end here; one call
                // removes at most one entry.
                break;
            }
        }
    }
    // The lookup goes through the list view, which is not refilled yet, and changes the count in
    // place without a new sort.
    if (modified)
        if (InvenListItem* cell = getShownCell(modified->getNo(), static_cast<long>(modified->getEndTime())))
            cell->setNum(modified->getNum());
    if (changed) {
        ui::ListView* view = _frame.getListView();
        // Read before the refill and written back after the layout, so that neither of them has
        // the last word on the scroll position.
        const Vec2 at = view ? view->getInnerContainerPosition() : Vec2::ZERO;
        updateList();
        if (view) {
            view->doLayout();
            view->setInnerContainerPosition(at);
        }
    }
    // Runs even when no entry changed, because a modified count can alter the totals on the line.
    updateInfo();
}

// ---- the staff list ----

EmployeeShopSubTabLayerInvenEmployee* EmployeeShopSubTabLayerInvenEmployee::create(
    int subTab, const ccMenuCallback& staffSell) {
    return createWithInit<EmployeeShopSubTabLayerInvenEmployee>(subTab, staffSell);
}

EmployeeShopSubTabLayerInvenEmployee::EmployeeShopSubTabLayerInvenEmployee() {
    // Attached from construction to destruction, not just while on stage, so a built list keeps
    // following the inventory while another tab is shown.
    InvenEmployeeManager::getInstance()->attach(this);
    InvenSortManager::getInstance()->attach(this);
}

EmployeeShopSubTabLayerInvenEmployee::~EmployeeShopSubTabLayerInvenEmployee() {
    InvenEmployeeManager::getInstance()->detach(this);
    InvenSortManager::getInstance()->detach(this);
}

bool EmployeeShopSubTabLayerInvenEmployee::init(int subTab, const ccMenuCallback& staffSell) {
    if (!EmployeeShopSubTabLayer::init(subTab)) return false;
    _staffSell = staffSell;
    MenuItem* removeAll = SpriteMenuItem("employeeshop_btn_remove_timeover",
                                         [this](Ref* sender) { menuRemoveTimeOverAllCallback(sender); });
    if (removeAll) {
        // The anchor is the lower right corner: on a visible width of 1000 the button's right edge
        // lies at 943.
        removeAll->setAnchorPoint(Vec2(1, 0));
        removeAll->setPosition(Vec2(Director::getInstance()->getVisibleSize().width - kButtonSide, kButtonY));
    }
    // Without a button an empty menu takes its place, so the calls below have a menu to work on.
    // It starts hidden until listUpdated finds a time-over cell.
    _removeAllMenu = removeAll ? Menu::createWithItem(removeAll) : Menu::create();
    _removeAllMenu->setPosition(Vec2::ZERO);
    _removeAllMenu->setVisible(false);
    addChild(_removeAllMenu);
    return true;
}

InvenListItem* EmployeeShopSubTabLayerInvenEmployee::createCell(InvenUnit* unit) {
    // The downcast holds because this list is fed only from InvenEmployeeManager's list and its
    // update notification.
    return EmployeeShopInvenItem::create(static_cast<InvenEmployee*>(unit), cellCallback(), _staffSell);
}

void EmployeeShopSubTabLayerInvenEmployee::onEnter() {
    EmployeeShopSubTabLayerInven::onEnter();
    if (!_built) {
        // The global edition leaves out what is already time-over.
        const bool dropExpired = edition::is(edition::Global);
        const int64_t now = Clock::now();
        std::vector<InvenUnit*> units;
        for (InvenUnit* unit : InvenEmployeeManager::getInstance()->getList())
            if (!dropExpired || !isExpired(unit, now)) units.push_back(unit);
        build(units);
    }
    updateInfo();
}

void EmployeeShopSubTabLayerInvenEmployee::updateInfo() {
    Label* label = _frame.getInfoLabel();
    if (!label) return;
    InvenEmployeeManager* staff = InvenEmployeeManager::getInstance();
    // With 1200 held and 34 at work the line ends in the counts 1200 and 1234, each passed through
    // commifyStr.
    const int held = staff->getSum();
    label->setString(
        std::string(DownDic::getInstance()->get("employee_select_infotitle")) +
        fmtStr(" : %s / %s", commifyStr(held).c_str(), commifyStr(held + staff->getWorkNum()).c_str()));
}

void EmployeeShopSubTabLayerInvenEmployee::listUpdated() {
    bool timeOver = false;
    // Looks at the listed cells, not the manager, so expired units left out at the build do not
    // bring up the button. The check is repeated only with a refill.
    for (ui::Layout* entry : _entries) {
        InvenListItem* cell = cardOf(entry);
        if (cell && cell->isTimeOver()) timeOver = true;
    }
    if (_removeAllMenu) _removeAllMenu->setVisible(timeOver);
}

void EmployeeShopSubTabLayerInvenEmployee::menuRemoveTimeOverAllCallback(Ref*) {
    if (_entries.empty()) return;
    hideItemMenu();
    sendDataRemoveTimeoverAll();
    playSound(kRemoveAllSound);
}

void EmployeeShopSubTabLayerInvenEmployee::sendDataRemoveTimeoverAll() {
    if (auto* handler = InvenEmployeeRemoveTimeOverAllHandler::create(
            controlrow::replyTo(this, &EmployeeShopSubTabLayerInvenEmployee::onRecvDataRemoveTimeoverAll)))
        handler->requestWithBlock();
}

void EmployeeShopSubTabLayerInvenEmployee::onRecvDataRemoveTimeoverAll(
    InvenEmployeeRemoveTimeOverAllHandler* handler) {
    if (!controlrow::accepted(handler)) return;
    InvenEmployeeManager* staff = InvenEmployeeManager::getInstance();
    const int64_t now = Clock::now();
    // The ids are collected first because removing units while walking the manager's list would
    // change it underfoot. Each id is then looked up again, and one that is already gone is
    // skipped.
    std::vector<std::string> ids;
    for (InvenUnit* unit : staff->getList())
        if (isExpired(unit, now)) ids.push_back(unit->getId());
    for (const std::string& id : ids)
        if (InvenUnit* unit = staff->getById(id)) staff->remove(unit);
    playSound(kTapSound);
}

// ---- the staff object list ----

EmployeeShopSubTabLayerInvenObject* EmployeeShopSubTabLayerInvenObject::create(
    int subTab, const ccMenuCallback& objectPlace, const ccMenuCallback& objectEnchant,
    const ccMenuCallback& objectSell) {
    return createWithInit<EmployeeShopSubTabLayerInvenObject>(subTab, objectPlace, objectEnchant, objectSell);
}

EmployeeShopSubTabLayerInvenObject::EmployeeShopSubTabLayerInvenObject() {
    InvenObjectManager::getInstance()->attach(this);
    InvenSortManager::getInstance()->attach(this);
}

EmployeeShopSubTabLayerInvenObject::~EmployeeShopSubTabLayerInvenObject() {
    InvenObjectManager::getInstance()->detach(this);
    InvenSortManager::getInstance()->detach(this);
}

bool EmployeeShopSubTabLayerInvenObject::init(int subTab, const ccMenuCallback& objectPlace,
                                              const ccMenuCallback& objectEnchant,
                                              const ccMenuCallback& objectSell) {
    if (!EmployeeShopSubTabLayer::init(subTab)) return false;
    // Stored only; createCell hands these to each card, so they must be set before the first
    // showing builds the list.
    _place = objectPlace;
    _enchant = objectEnchant;
    _sell = objectSell;
    return true;
}

InvenListItem* EmployeeShopSubTabLayerInvenObject::createCell(InvenUnit* unit) {
    return ObjectInvenMenuItemObject::create(static_cast<InvenObject*>(unit), cellCallback(), _place,
                                             _enchant, _sell);
}

// Follows the unit's number to its object data and from there to the property row; a null unit or
// a missing row at either step means no cell. The list of sub-tab 12305 thus takes only objects
// whose property names 12305.
bool EmployeeShopSubTabLayerInvenObject::takesAdded(InvenUnit* unit) const {
    DataDB* db = DataDB::getInstance();
    ObjectData* object = unit ? db->getObjectData(unit->getNo()) : nullptr;
    ObjectPropertyData* property = object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
    return property && property->getInvenCategory2() == getCategory2No();
}

void EmployeeShopSubTabLayerInvenObject::onEnter() {
    EmployeeShopSubTabLayerInven::onEnter();
    if (!_built) {
        std::vector<InvenUnit*> units;
        for (InvenUnit* unit : InvenObjectManager::getInstance()->getList())
            if (takesAdded(unit)) units.push_back(unit);
        build(units);
    } else {
        // No rebuild is needed here, since applyUpdate has kept the entries current while the
        // layer was away; only the cards' own display is renewed.
        for (ui::Layout* entry : _entries)
            if (auto* cell = dynamic_cast<ObjectInvenMenuItem*>(cardOf(entry))) cell->refresh();
    }
    updateInfo();
}
