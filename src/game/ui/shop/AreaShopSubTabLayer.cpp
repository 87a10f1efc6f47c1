/*
 * Chooses the product query of one sub-tab by its number and fills the list on the first entry
 * instead of at creation. It remembers the area number and, for cash bonus lists, the bonus type
 * of that moment. A later entry compares both with the current ones, reruns the query where a cash
 * bonus list or sub-tab 14201 is affected, and otherwise refreshes the cells it kept. Sort and
 * filter changes arrive through two observers registered from construction to destruction, so they
 * also reach a list that is not on display.
 */
#include "game/ui/shop/AreaShopSubTabLayer.h"

#include <string>

#include "base/util/StringUtil.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/CashBonusManager.h"
#include "game/ui/shop/ShopItem.h"
#include "platform/IgawManager.h"

using namespace engine;

namespace {
constexpr int kObjectType = 7;
constexpr int kFirstArea = 1;
constexpr int kOfferWallType = 16;
constexpr int kOfferWallProduct = 160001;
constexpr int kOfferWallSubTab = 18101;
constexpr int kBonusSubTab = 18103;
constexpr int kFirstUnsoldSubTab = 14101;
constexpr int kAreaRebuiltSubTab = 14201;

// The joined object queries: badge or theme, of the first area or of the others.
std::string joinedQuery(bool firstArea, const char* clause, int value) {
    // The clause must end in its comparison, since the value's %d follows it directly. For the
    // first area, "prodT.thema_no =" with 5 gives product_type = 7 AND shopT.area_no = 1 AND
    // prodT.thema_no = 5; elsewhere the area test becomes != 1.
    const std::string sql = std::string(
                                "SELECT shopT.product_no FROM t_shop_area AS shopT \t\t\t\t\t\t\t INNER "
                                "JOIN t_product_object AS prodT \t\t\t\t\t\t\t ON shopT.product_no = "
                                "prodT.no AND shopT.product_type = %d AND shopT.area_no ") +
                            (firstArea ? "=" : "!=") + " %d AND " + clause +
                            " %d \t\t\t\t\t\t\t ORDER BY show_order";
    return fmtChecked(sql, kObjectType, kFirstArea, value);
}

// Both spellings select the same rows and differ only in blanks. The first build uses the spaced
// one, a rebuild after a change of bonus type the other.
std::string bonusQuery(int subTab, int bonusType, bool spaced) {
    return spaced ? fmtStr(
                        "SELECT product_no FROM t_shop_area WHERE category_2 = %d AND cash_bonus_type = %d "
                        "ORDER BY show_order",
                        subTab, bonusType)
                  : fmtStr(
                        "SELECT product_no FROM t_shop_area WHERE category_2=%d AND cash_bonus_type=%d ORDER "
                        "BY show_order",
                        subTab, bonusType);
}

std::string plainQuery(int subTab) {
    return fmtStr("SELECT product_no FROM t_shop_area WHERE category_2=%d ORDER BY show_order", subTab);
}

// Without a current area this is 0, which productQuery treats like the areas other than 1.
int currentAreaNo() {
    Area* area = AreaManager::getInstance()->getCurrArea();
    return area ? area->getNo() : 0;
}
}  // namespace

AreaShopSubTabLayer::AreaShopSubTabLayer() {
    ShopSortManager::getInstance()->attach(this);
    ShopFilterManager::getInstance()->attach(this);
}

AreaShopSubTabLayer::~AreaShopSubTabLayer() {
    ShopSortManager::getInstance()->detach(this);
    ShopFilterManager::getInstance()->detach(this);
}

AreaShopSubTabLayer* AreaShopSubTabLayer::create(int subTab, const ccMenuCallback& callback) {
    auto* layer = new AreaShopSubTabLayer();
    if (!layer->init(subTab, callback)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool AreaShopSubTabLayer::init(int subTab, const ccMenuCallback& callback) {
    if (!Layer::init()) return false;
    _callback = callback;
    if (!_frame.build(this, subTab,
                      [this](Ref* sender, ui::ListView::EventType type) { selectedItemEvent(sender, type); }))
        return false;
    _list.attach(&_frame, _callback);
    return true;
}

bool AreaShopSubTabLayer::isCashBonusList() const {
    return getCategory2No() == kOfferWallSubTab || getCategory2No() == kBonusSubTab;
}

// The tests run in this order and the first match wins. The cash bonus query reads _cashBonusType,
// so onEnter has to store the current type before calling this.
std::string AreaShopSubTabLayer::productQuery(int areaNo) const {
    const int subTab = getCategory2No();
    if (isSpecialCategory2()) return joinedQuery(areaNo == kFirstArea, "prodT.badge_type !=", 0);
    if (isThemaCategory2()) return joinedQuery(areaNo == kFirstArea, "prodT.thema_no =", subTab);
    if (isCashBonusList()) return bonusQuery(subTab, _cashBonusType, true);
    return plainQuery(subTab);
}

void AreaShopSubTabLayer::onEnter() {
    Layer::onEnter();
    const int subTab = getCategory2No();
    const int areaNo = currentAreaNo();
    const int bonusType = CashBonusManager::getInstance()->getType();
    if (!_list.isBuilt()) {
        if (isCashBonusList()) _cashBonusType = bonusType;
        // isAd is asked on the first entry alone, and the extra cell is handed over before build
        // runs.
        if (subTab == kOfferWallSubTab && IgawManager::getInstance()->isAd())
            _list.addExtra(ShopItem::create(kOfferWallType, kOfferWallProduct, _callback));
        _list.build(productQuery(areaNo), subTab == kFirstUnsoldSubTab || subTab == kAreaRebuiltSubTab);
        _areaNo = areaNo;
    } else {
        // The new type is stored for every kind of sub-tab, but only a cash bonus list is queried
        // again. If 18103 was built for type 1 and the type is now 2, it reruns with
        // cash_bonus_type=2, and the area test below still follows.
        if (_cashBonusType != bonusType) {
            _cashBonusType = bonusType;
            if (isCashBonusList()) _list.build(bonusQuery(subTab, bonusType, false), false);
        }
        if (_areaNo != areaNo) {
            _areaNo = areaNo;
            if (subTab == kAreaRebuiltSubTab)
                _list.build(plainQuery(subTab), true);
            else
                _list.refreshCells();
        } else {
            _list.refreshCells();
        }
    }
    updateInfo();
}

void AreaShopSubTabLayer::onExit() {
    // Done on leaving, so that the kept list does not reopen with an old mark.
    unfocusItem();
    Layer::onExit();
}

void AreaShopSubTabLayer::onShopSortUpdate(int) {
    _list.onSortOrFilterUpdate();
}

void AreaShopSubTabLayer::onShopFilterUpdate(bool, bool, bool, bool, bool, bool, bool, bool) {
    _list.onSortOrFilterUpdate();
}

void AreaShopSubTabLayer::selectedItemEvent(Ref*, ui::ListView::EventType type) {
    if (_frame.selectionStarted(type)) unfocusItem();
    _frame.activateSelected(type);
}
