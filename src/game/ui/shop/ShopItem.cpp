/*
 * Builds the product cells of the shop lists, works out the state that covers them and sorts list
 * entries. ShopItem::create picks the class by product type; that class builds a card or a
 * picture-only cell, adds its own parts and, where it has a rule, refreshes. A refresh compares
 * the product's data with the player, area, object or package managers and hands flags to _state,
 * which picks the overlay and calls refresh again when a rebuy countdown ends. Building must come
 * first, since the object, area and package rules read _product directly.
 */
#include "game/ui/shop/ShopItem.h"

#include <algorithm>
#include <functional>
#include <map>

#include "base/ui/Bar.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/device/Device.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/Award.h"
#include "game/manager/AwardManager.h"
#include "game/manager/ObjectManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/RewardInfoPopupLayer.h"
#include "game/ui/shop/PackageShopCell.h"
#include "game/user/PlayerUser.h"

using namespace engine;

namespace {

constexpr int kNameStyle = 22;
constexpr int kSoldStyle = 16;
constexpr int kTapSound = 32;
const Size kMarkPlaceholder(72, 72);

// Indexed by the product's badge type, with 0 for no badge; the range check in ShopItem::init has
// to match the table's length.
const char* const kBadges[] = {nullptr,
                               "shop_itemmark_new.png",
                               "shop_itemmark_hot.png",
                               "shop_itemmark_event.png",
                               "shop_itemmark_sale.png",
                               "shop_itemmark_bonus.png"};

ShopItem* cellOf(Node* entry) {
    if (!entry || entry->getChildren().empty()) return nullptr;
    return dynamic_cast<ShopItem*>(entry->getChildren().front());
}

// One product column of a cell's entry; a missing product reads as the lowest value.
int keyOf(Node* entry, int (ProductData::*key)() const) {
    ShopItem* cell = cellOf(entry);
    ProductData* p = cell ? DataDB::getInstance()->getProductData(cell->getProductNo()) : nullptr;
    return p ? (p->*key)() : INT32_MIN;
}

using Factory = std::function<ShopItem*(int, const ccMenuCallback&)>;
// Pairs a cell class's own kProductType with a function that calls its create. The type number
// thus stands only in the class's declaration, and a new cell class needs one more row in
// ShopItem::create.
template <class Cell>
std::pair<const int, Factory> row() {
    return {Cell::kProductType,
            [](int no, const ccMenuCallback& cb) -> ShopItem* { return Cell::create(no, cb); }};
}

}  // namespace

// ---- ShopItem ----

ShopItem::ShopItem() {
    // The lambda calls the virtual refresh later, when a countdown has ended, so it reaches the
    // subclass's rule. A direct call in this constructor would run the empty base version.
    _state.attach(this, [this] { refresh(); });
}

// The map is built on the first call and kept. Null also comes back when the class's own init
// fails, as for an expansion of another area, so callers have to check the result.
ShopItem* ShopItem::create(int productType, int productNo, const ccMenuCallback& callback) {
    static const std::map<int, Factory> factories = {
        row<ShopItemGold>(),       row<ShopItemRuby>(),
        row<ShopItemAreaExpand>(), row<ShopItemObject>(),
        row<ShopItemItem>(),       row<ShopItemBackground>(),
        row<ShopItemCostume>(),    row<ShopItemGiftbox>(),
        row<ShopItemPackage>(),    row<ShopItemAdbrixOfferWall>(),
    };
    auto it = factories.find(productType);
    if (it == factories.end()) {
        GAME_ASSERT(false, fmtStr("no cell for product type %d", productType).c_str());
        return nullptr;
    }
    return it->second(productNo, callback);
}

// Both init methods set and check _product before this call, because the cost is read from it. The
// tag carries the product number to callbacks that get only the sender, such as
// ShopListWindow::storeCellTapped.
void ShopItem::storeProduct(int productType, int productNo) {
    setTag(productNo);
    _productType = productType;
    _productNo = productNo;
    _costInfo = _product->getCostInfo();
}

bool ShopItem::init(int productType, int productNo, const ccMenuCallback& callback) {
    _product = DataDB::getInstance()->getProductData(productNo);
    if (!_product) return false;
    Sprite* normal = albapopup::frameSprite("shop_itemtable.png", GetSize());
    Sprite* pressed = albapopup::frameSprite("shop_itemtable.png", GetSize());
    pressed->setColor(Color3B::GRAY);
    if (!initWithNormalSprite(normal, pressed, nullptr, callback)) return false;
    NamedButton(this, "shop_itemtable.png", std::to_string(productNo));
    // Has to run before the price bar is made, which takes its cost from _costInfo.
    storeProduct(productType, productNo);
    const Size size = getContentSize();

    if (Label* name = LabelFactory::create(kNameStyle, _product->getName(), Size(size.width - 32, 0),
                                           TextHAlignment::CENTER, TextVAlignment::TOP)) {
        name->setAnchorPoint(Vec2(0.5f, 1));
        name->setPosition(Vec2(size.width / 2, size.height - 51));
        name->setName("name");
        addChild(name);
    }
    Sprite* icon = Sprite::createOrPlaceholder(_product->getIconFullPath());
    icon->setScale(1.5f);
    icon->setPosition(Vec2(size.width / 2, size.height / 2));
    icon->setName("icon");
    addChild(icon);
    if (PriceBar* price = PriceBar::create(_costInfo)) {
        price->setPosition(Vec2(size.width / 2, 65));
        price->setName("price");
        addChild(price);
    }
    const int badge = _product->getBadgeType();
    if (badge >= 1 && badge <= 5) {
        _badge = albapopup::frameSprite(kBadges[badge], kMarkPlaceholder);
        _badge->setName(kBadges[badge]);
        _badge->setPosition(Vec2(61, size.height - 145));
        addChild(_badge);
    }
    return true;
}

// Adds no name, icon, price bar or badge. The pressed picture may be null, as the offer wall and
// package cells pass it.
bool ShopItem::initWithFullImage(int productType, int productNo, Node* normal, Node* pressed,
                                 const ccMenuCallback& callback) {
    _product = DataDB::getInstance()->getProductData(productNo);
    if (!_product || !initWithNormalSprite(normal, pressed, nullptr, callback)) return false;
    NamedButton(this, "shop_itemtable.png", std::to_string(productNo));
    storeProduct(productType, productNo);
    return true;
}

// A player exactly at the unlock level may buy: with unlock level 10, level 9 is locked and level
// 10 is open. The call also clears the lock, so a refresh after a level-up opens the cell.
void ShopItem::applyLevelRule() {
    const int unlock = _product ? _product->getUnlockLevel() : 0;
    setLevelLocked(PlayerUser::getInstance()->getLevel() < unlock, unlock);
}

// The label is made once and afterwards only gets new text, so repeated refreshes do not stack
// labels. A count of 3 with limit 5 stays on sale, 5 of 5 is sold out. A limit of 0 would sell out
// at once; ShopItemObject::refresh calls this only for limits above 0.
void ShopItem::setSold(int count, int limit) {
    const Size size = getContentSize();
    if (!_soldLabel) {
        _soldLabel =
            LabelFactory::create(kSoldStyle, "", Size::ZERO, TextHAlignment::RIGHT, TextVAlignment::TOP);
        if (_soldLabel) {
            _soldLabel->setAnchorPoint(Vec2(1, 1));
            _soldLabel->setPosition(Vec2(size.width - 18, size.height - 102));
            addChild(_soldLabel);
        }
    }
    if (_soldLabel)
        _soldLabel->setString(fmtStr("%s: %s/%s", DownDic::getInstance()->get("buy"),
                                     commifyStr(count).c_str(), commifyStr(limit).c_str()));
    setSoldout(count >= limit);
}

void ShopItem::focus() {
    if (_focusArrow) {
        GAME_ASSERT(false, "the cell is focused already");
        return;
    }
    const Size size = getContentSize();
    const Vec2 low(size.width / 2, size.height / 2 + 50), high(size.width / 2, size.height / 2 + 100);
    _focusArrow = albapopup::frameSprite("shop_itemfocus.png", kMarkPlaceholder);
    _focusArrow->setName("focus_arrow");
    _focusArrow->setAnchorPoint(Vec2(0.5f, 0));
    _focusArrow->setPosition(low);
    // One round takes a second, half up by 50 and half back. The arrow starts at the low point and
    // both moves go to fixed points, so the loop closes without a jump.
    _focusArrow->runAction(RepeatForever::create(
        Sequence::createWithTwoActions(MoveTo::create(0.5f, high), MoveTo::create(0.5f, low))));
    addChild(_focusArrow);
}

// Clearing the pointer lets focus add a new arrow later, since focus takes a set pointer as
// already focused.
void ShopItem::unfocus() {
    if (!_focusArrow) return;
    _focusArrow->removeFromParent();
    _focusArrow = nullptr;
}

void ShopItem::setAwardNo(int awardNo) {
    // Made once and hidden, an empty and a full star at each spot, with x at 47, 93, 139 and 185.
    // Later calls only change which ones show.
    if (!_starsMade) {
        for (int i = 0; i < kStars; ++i) {
            const Vec2 at(47 + 46.0f * i, 134);
            _starEmpty[i] = albapopup::frameSprite("shop_itemmark_star_empty.png", Size(40, 40));
            _starFull[i] = albapopup::frameSprite("shop_itemmark_star.png", Size(40, 40));
            for (Sprite* star : {_starEmpty[i], _starFull[i]}) {
                star->setPosition(at);
                star->setVisible(false);
                addChild(star);
            }
        }
        _starsMade = true;
    }
    _awardNo = awardNo;
    if (awardNo <= 0) return;
    // The row's key is the award number times 100 plus 1, so award 12 reads row 1201. A total of 3
    // steps shows three empty stars and hides the fourth; without a row none shows.
    AwardStepData* step = DataDB::getInstance()->getAwardStepData(awardNo * 100 + 1);
    const int steps = step ? step->getTotalStep() : 0;
    for (int i = 0; i < kStars; ++i) _starEmpty[i]->setVisible(i < steps);
}

// Does nothing until setAwardNo has made the stars. Level 2 shows the first two full stars and
// hides the rest, so a lower level takes stars away again.
void ShopItem::setAwardCompleteLevel(int level) {
    if (!_starsMade) return;
    for (int i = 0; i < kStars; ++i) _starFull[i]->setVisible(i < level);
}

Sprite* ShopItem::getStar(int i, bool full) const {
    if (i < 0 || i >= kStars) return nullptr;
    return full ? _starFull[i] : _starEmpty[i];
}

// ---- sorts ----

bool ShopItem::compareNew(Node* a, Node* b) {
    // Strict, as std::sort demands: equal keys must give false both ways round. The other five
    // comparisons keep to the same rule.
    return keyOf(a, &ProductData::getUpdateOrder) > keyOf(b, &ProductData::getUpdateOrder);
}
bool ShopItem::compareOld(Node* a, Node* b) {
    return keyOf(a, &ProductData::getUpdateOrder) < keyOf(b, &ProductData::getUpdateOrder);
}
bool ShopItem::compareLevelHigh(Node* a, Node* b) {
    return keyOf(a, &ProductData::getUnlockLevel) > keyOf(b, &ProductData::getUnlockLevel);
}
bool ShopItem::compareLevelLow(Node* a, Node* b) {
    return keyOf(a, &ProductData::getUnlockLevel) < keyOf(b, &ProductData::getUnlockLevel);
}
bool ShopItem::comparePriceHigh(Node* a, Node* b) {
    return keyOf(a, &ProductData::getCostOrder) > keyOf(b, &ProductData::getCostOrder);
}
bool ShopItem::comparePriceLow(Node* a, Node* b) {
    return keyOf(a, &ProductData::getCostOrder) < keyOf(b, &ProductData::getCostOrder);
}

void ShopItem::SortNew(std::vector<Node*>& entries) {
    std::sort(entries.begin(), entries.end(), compareNew);
}
void ShopItem::SortOld(std::vector<Node*>& entries) {
    std::sort(entries.begin(), entries.end(), compareOld);
}
void ShopItem::SortLevelHigh(std::vector<Node*>& entries) {
    std::sort(entries.begin(), entries.end(), compareLevelHigh);
}
void ShopItem::SortLevelLow(std::vector<Node*>& entries) {
    std::sort(entries.begin(), entries.end(), compareLevelLow);
}
void ShopItem::SortPriceHigh(std::vector<Node*>& entries) {
    std::sort(entries.begin(), entries.end(), comparePriceHigh);
}
void ShopItem::SortPriceLow(std::vector<Node*>& entries) {
    std::sort(entries.begin(), entries.end(), comparePriceLow);
}

void ShopItem::sortBy(int sortType, std::vector<Node*>& entries) {
    using Sort = void (*)(std::vector<Node*>&);
    static const Sort sorts[] = {nullptr,      SortNew,       SortOld,     SortLevelHigh,
                                 SortLevelLow, SortPriceHigh, SortPriceLow};
    if (sortType >= 1 && sortType <= 6) sorts[sortType](entries);
}

// ---- the offer wall ----

bool ShopItemAdbrixOfferWall::build(int productNo, const ccMenuCallback& callback) {
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    if (!product) return false;
    return initWithFullImage(kProductType, productNo, Sprite::createOrPlaceholder(product->getIconFullPath()),
                             nullptr, callback);
}

// ---- area expansions ----

bool ShopItemAreaExpand::addParts() {
    // False for an expansion that is missing or belongs to another area. The cell's init then
    // fails and create gives null, so a list skips it. _expand is kept for refresh.
    Area* area = AreaManager::getInstance()->getCurrArea();
    _expand = DataDB::getInstance()->getExpandData(_product->getRewardInfo().no);
    return _expand && area && _expand->getAreaNo() == area->getNo();
}

void ShopItemAreaExpand::refresh() {
    // With the area at level 3, expansions 1 to 3 are sold out, 4 follows the level rule, and 5
    // and above stay locked whatever the player's level.
    Area* area = AreaManager::getInstance()->getCurrArea();
    if (!_expand || !area) return;
    const int level = _expand->getLevel(), reached = area->getLevel();
    setSoldout(level <= reached);
    if (level <= reached) return;
    if (level == reached + 1)
        applyLevelRule();
    else
        setLevelLocked(true, _product->getUnlockLevel());
}

// ---- objects ----

bool ShopItemObject::addParts() {
    const int areaNo = _product->getAreaNo();
    if (areaNo >= 2 && areaNo <= 6) {
        const std::string frame = fmtStr("shop_itemmark_area_%d.png", areaNo);
        Sprite* mark = albapopup::frameSprite(frame, kMarkPlaceholder);
        mark->setName(frame);
        mark->setPosition(Vec2(72, 150));
        addChild(mark);
    }
    DataDB* db = DataDB::getInstance();
    ObjectPropertyData* property = db->getObjectPropertyData(_product->getRewardInfo().no);
    // Property types 51 to 54 with a food row get award stars. This sets _awardNo before the first
    // refresh reads it; for other objects it stays 0 and refresh skips the stars.
    if (property && property->getType() >= 51 && property->getType() <= 54)
        if (FoodData* food = db->getFoodData(property->getFoodNo())) setAwardNo(food->getAwardNo());
    return true;
}

void ShopItemObject::refresh() {
    // The owned number covers the object's whole group, so other objects of that group use up the
    // limit too. Without a limit the cell gets no count label.
    const int limit = _product->getOwnLimit();
    if (limit > 0) {
        ObjectPropertyData* property =
            DataDB::getInstance()->getObjectPropertyData(_product->getRewardInfo().no);
        const int owned =
            property ? ObjectManager::getInstance()->getObjectNumByGroupNo(property->getGroupNo()) : 0;
        setSold(owned, limit);
    }
    if (!isSoldout()) applyLevelRule();
    if (_awardNo < 1) return;
    if (Award* award = AwardManager::getInstance()->getAward(_awardNo))
        setAwardCompleteLevel(award->getCompleteLevelWithReward());
    else
        Device::messageBox(fmtStr("award no : %d", _awardNo).c_str(), "Cook Award Error");
}

// ---- packages ----

ShopItemPackage::ShopItemPackage() {
    // From here on, package-inventory changes reach onInvenPackageUpdate. The destructor detaches
    // again, also when create deletes a cell whose init failed, so that no update goes to a
    // deleted cell.
    InvenPackageManager::getInstance()->attach(this);
}

ShopItemPackage::~ShopItemPackage() {
    InvenPackageManager::getInstance()->detach(this);
}

bool ShopItemPackage::build(int productNo, const ccMenuCallback& callback) {
    ProductData* product = DataDB::getInstance()->getProductData(productNo);
    if (!product) return false;
    return initWithFullImage(kProductType, productNo,
                             Sprite::createOrPlaceholder(product->getIconFullPath(), GetSize()), nullptr,
                             callback);
}

bool ShopItemPackage::addParts() {
    addPackageInfoButton(this, _productNo, [this](Ref* s) { menuInfoCallback(s); })->setName("info");
    return true;
}

void ShopItemPackage::menuInfoCallback(Ref*) {
    PackageData* package = DataDB::getInstance()->getPackageData(_product->getRewardInfo().no);
    if (package) albapopup::addToRunningScene(RewardInfoPopupLayerPackage::create(package->getNo()));
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
}

void ShopItemPackage::onInvenPackageUpdate(InvenPackage*, InvenPackage*, InvenPackage*) {
    refresh();
}

void ShopItemPackage::refresh() {
    const int no = _product->getRewardInfo().no, limit = _product->getOwnLimit();
    InvenPackageManager* packages = InvenPackageManager::getInstance();
    setSoldout(limit > 0 && packages->getNum(no, 0) >= limit);
    if (!isSoldout()) {
        // Seconds until the package can be bought again: an enable time of 1000 at clock 940 gives
        // 60 and locks the cell, while 0 or less clears the lock.
        const long rest = packages->getRebuyEnableTime(no) - static_cast<long>(Clock::now());
        setRebuyLocked(rest > 0, rest);
    }
    if (!isSoldout() && !isRebuyLocked()) applyLevelRule();
    // Comes last, after the flags are settled, so that a blocked cell cannot be tapped and a
    // reopened one can.
    setEnabled(!_state.blocksBuy());
}
