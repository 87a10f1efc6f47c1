/*
 * Builds the large storage cards for objects and backgrounds, and the column of action buttons a
 * selected card shows. A card's init reads the unit's data records first and fails without them,
 * then lets the common card set up name, icon and count, and finally adds its own marks. The
 * callbacks are kept on the card and handed to the menu node when setMenuVisible has one made. The
 * menu node names every button with the unit's number and end time, which is how the storage
 * window finds the unit again after a tap. Cook stations also carry a row of award stars, which
 * refresh brings up to date.
 */
#include "game/ui/inven/ObjectInvenMenuItem.h"

#include <cmath>

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "game/manager/AreaManager.h"
#include "game/manager/Award.h"
#include "game/manager/AwardManager.h"
#include "game/manager/InvenUnit.h"
#include "game/ui/inven/GoodsInfoLayer.h"
#include "game/ui/popup/AlbaPopupParts.h"

using namespace engine;

namespace {

const Size kMarkPlaceholder(48, 48);
// Measured from the card's bottom-left corner, unlike the enchant mark, whose height is counted
// down from the top edge.
const Vec2 kAreaMarkAt(72, 150);
constexpr float kEnchantMarkX = 60;
constexpr float kStarX = 47;
constexpr float kStarStep = 46;
constexpr float kStarY = 134;
constexpr int kDoorType = 82;
// The goods kind handed to the info popup together with the object's number.
constexpr int kGoodsObject = 7;

// Both ends count: 51 and 54 are cook stations, 50 and 55 are not. Only these types get award
// stars.
bool isCookStation(int type) {
    return type >= 51 && type <= 54;
}

// Makes one star, hidden until a count is known. Slots run from left to right: slot 0 sits at x 47
// and slot 2 at 47 + 46 * 2 = 139. The card holds the star as its child, so the returned pointer
// is valid only as long as the card keeps it.
Sprite* hiddenStar(Node* card, const char* frame, int slot) {
    Sprite* star = albapopup::frameSprite(frame, Size(40, 40));
    star->setPosition(Vec2(kStarX + kStarStep * slot, kStarY));
    star->setVisible(false);
    card->addChild(star);
    return star;
}

// Sets every slot, not just the first ones, so a lower count also hides stars shown earlier. A
// count of 0 hides them all, and one above the number of slots simply shows them all. Taking the
// array by reference fixes its length at compile time.
void showFirst(Sprite* const (&stars)[ObjectInvenMenuItem::kStarSlots], int count) {
    for (int i = 0; i < ObjectInvenMenuItem::kStarSlots; ++i) stars[i]->setVisible(i < count);
}

}  // namespace

// ---- the common card ----

bool ObjectInvenMenuItem::init(int type, int no, long endTime, const std::string& name, Sprite* icon, int num,
                               bool numVisible, const ccMenuCallback& selectCallback,
                               const ccMenuCallback& placeCallback, const ccMenuCallback& enchantCallback,
                               const ccMenuCallback& sellCallback) {
    // The callbacks are stored only after the base card is ready, and nothing here calls them;
    // they wait for the action menu. A null one is allowed, as the background card passes for
    // enchanting.
    if (!InvenListItemLarge::init(type, no, endTime, name, icon, num, numVisible, selectCallback))
        return false;
    _placeCallback = placeCallback;
    _enchantCallback = enchantCallback;
    _sellCallback = sellCallback;
    return true;
}

// The common card has nothing that goes stale. The object card overrides this for its stars, while
// the background card keeps the empty version.
void ObjectInvenMenuItem::refresh() {}

// The stars are made once, on the first call, so a repeated call adds no second set of nodes. An
// empty and a filled star share each slot, the empty one added first so that the filled one covers
// it. The total comes from the award's first step row: award 12 reads row 12 * 100 + 1 = 1201, and
// a missing row shows no empty stars. With a number of 0 or less, newly made stars stay hidden.
void ObjectInvenMenuItem::setAwardNo(int awardNo) {
    if (!_starsMade) {
        for (int i = 0; i < kStarSlots; ++i) {
            _emptyStars[i] = hiddenStar(this, "shop_itemmark_star_empty.png", i);
            _filledStars[i] = hiddenStar(this, "shop_itemmark_star.png", i);
        }
        _starsMade = true;
    }
    _awardNo = awardNo;
    if (awardNo <= 0) return;
    AwardStepData* first = DataDB::getInstance()->getAwardStepData(awardNo * 100 + 1);
    showFirst(_emptyStars, first ? first->getTotalStep() : 0);
}

// Does nothing before setAwardNo has made the stars, since the array holds no usable nodes until
// then.
void ObjectInvenMenuItem::setAwardCompleteLevel(int level) {
    if (_starsMade) showFirst(_filledStars, level);
}

// ---- the object card ----

ObjectInvenMenuItemObject* ObjectInvenMenuItemObject::create(InvenObject* unit, const ccMenuCallback& select,
                                                             const ccMenuCallback& place,
                                                             const ccMenuCallback& enchant,
                                                             const ccMenuCallback& sell) {
    return createWithInit<ObjectInvenMenuItemObject>(unit, select, place, enchant, sell);
}

// The unit, its object record and its property record are all required, and they are checked
// before the base card is built. The enchant record is optional and only decides the mark. Marks
// come after the base init because their positions use the card's size.
bool ObjectInvenMenuItemObject::init(InvenObject* unit, const ccMenuCallback& select,
                                     const ccMenuCallback& place, const ccMenuCallback& enchant,
                                     const ccMenuCallback& sell) {
    if (!unit) return false;
    DataDB* db = DataDB::getInstance();
    const int no = unit->getNo();
    ObjectData* object = db->getObjectData(no);
    ObjectPropertyData* property = object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
    if (!property) return false;
    ObjectEnchantData* enchantRow = db->getObjectEnchantData(no);
    if (!ObjectInvenMenuItem::init(kCardType, no, static_cast<long>(unit->getEndTime()), property->getName(),
                                   Sprite::createOrPlaceholder(object->getIconFullPath()), unit->getNum(),
                                   true, select, place, enchant, sell))
        return false;
    // The storage list orders its cards by this level, so it has to be set before the card is
    // handed over.
    _sortLevel = property->getSortLevel();
    const Size s = getContentSize();

    // An object can have an enchant record at level 0, the state before any enchanting, and such a
    // card gets no mark. Level 3 uses the frame enchant_icon_3.png.
    if (enchantRow && enchantRow->getLevel() > 0) {
        _enchantMark =
            albapopup::frameSprite(fmtStr("enchant_icon_%d.png", enchantRow->getLevel()), kMarkPlaceholder);
        _enchantMark->setName("enchant_mark");
        _enchantMark->setPosition(Vec2(kEnchantMarkX, s.height - kMarkFromTop));
        addChild(_enchantMark);
    }

    _infoButton = addInfoButton(kMarkFromTop, [this](Ref* sender) { menuInfoCallback(sender); });

    const int area = property->getAreaNo();
    // Only areas 2 to 6 show a mark; an object of any other area number goes without one.
    if (area >= 2 && area <= 6) {
        _areaMark = albapopup::frameSprite(fmtStr("shop_itemmark_area_%d.png", area), kMarkPlaceholder);
        _areaMark->setName("area_mark");
        _areaMark->setPosition(kAreaMarkAt);
        addChild(_areaMark);
    }

    if (isCookStation(property->getType())) {
        FoodData* food = db->getFoodData(property->getFoodNo());
        // Without a food record the award number is 0, so the stars stay hidden and refresh
        // returns early.
        setAwardNo(food ? food->getAwardNo() : 0);
    }
    // Comes last because it needs the award number set just above to fill the stars.
    refresh();
    return true;
}

// Reads the award again on each call, so the filled stars follow the level the player holds now.
// Cards without an award, which includes everything but cook stations, leave at once.
void ObjectInvenMenuItemObject::refresh() {
    if (_awardNo <= 0) return;
    Award* award = AwardManager::getInstance()->getAward(_awardNo);
    // An award the player does not hold shows no filled star.
    setAwardCompleteLevel(award ? award->getCompleteLevelWithReward() : 0);
}

// The menu is given as a function that makes it, not as a finished node. Whether enchanting and
// selling are offered is therefore decided when that function runs, not when the card is created.
void ObjectInvenMenuItemObject::setMenuVisible(bool visible) {
    showMenuNode(
        _menuNode,
        [this] {
            return ObjectInvenMenuItemMenuNodeObject::create(getNo(), getEndTime(), _placeCallback,
                                                             _enchantCallback, _sellCallback);
        },
        visible);
}

void ObjectInvenMenuItemObject::menuInfoCallback(Ref*) {
    albapopup::addToRunningScene(GoodsInfoLayer::create(kGoodsObject, getNo()));
}

// ---- the background card ----

ObjectInvenMenuItemBackground* ObjectInvenMenuItemBackground::create(InvenBackground* unit,
                                                                     const ccMenuCallback& select,
                                                                     const ccMenuCallback& apply,
                                                                     const ccMenuCallback& sell) {
    return createWithInit<ObjectInvenMenuItemBackground>(unit, select, apply, sell);
}

bool ObjectInvenMenuItemBackground::init(InvenBackground* unit, const ccMenuCallback& select,
                                         const ccMenuCallback& apply, const ccMenuCallback& sell) {
    if (!unit) return false;
    BackgroundData* row = DataDB::getInstance()->getBackgroundData(unit->getNo());
    if (!row) return false;
    // Enchanting is passed as null, and the apply callback takes the slot that object cards use
    // for placing; setMenuVisible reads it back from there.
    if (!ObjectInvenMenuItem::init(kCardType, unit->getNo(), static_cast<long>(unit->getEndTime()),
                                   row->getName(), Sprite::createOrPlaceholder(row->getIconFullPath()),
                                   unit->getNum(), true, select, apply, nullptr, sell))
        return false;
    _sortLevel = row->getSortLevel();
    return true;
}

void ObjectInvenMenuItemBackground::setMenuVisible(bool visible) {
    showMenuNode(
        _menuNode,
        [this] {
            return ObjectInvenMenuItemMenuNodeBackground::create(getNo(), getEndTime(), _placeCallback,
                                                                 _sellCallback);
        },
        visible);
}

// ---- the action menus ----

bool ObjectInvenMenuItemMenuNode::init(int no, long endTime, MenuItem* first, MenuItem* second,
                                       MenuItem* third, bool showThird) {
    if (!Node::init()) return false;
    _buttons.clear();
    for (MenuItem* button : {first, second, showThird ? third : nullptr})
        if (button) _buttons.push_back(button);

    // The height has to be known before anything is placed, because the buttons are laid out
    // downwards from the top. Two buttons 60 high give kEdge + 120 + 3 * kGap: one gap after each
    // button and one more at the bottom. Rounding down keeps positions on whole units when a
    // button's height is fractional.
    float h = kEdge;
    for (MenuItem* button : _buttons) h = std::floor(h + button->getContentSize().height) + kGap;
    h += kGap;
    setContentSize(Size(kWidth, h));

    // Added before the buttons so that it lies behind them. Without a table sprite the buttons are
    // still shown.
    if (Scale9Sprite* table = albapopup::table9("inven_menu_table9.png", Size(kWidth, h))) {
        table->setName("table");
        table->setPosition(Vec2(kWidth / 2, h / 2));
        addChild(table);
    }

    // The inventories look units up by this text, number and end time joined by a colon: number
    // 500 with end time 0 gives 500:0. Changing the format here would break every lookup made from
    // a button.
    const std::string id = fmtStr("%d:%ld", no, endTime);
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    float y = std::floor(h - kEdge);
    for (MenuItem* button : _buttons) {
        // Anchored at the top centre, so y is the button's upper edge and the next one starts its
        // height plus one gap lower.
        button->setAnchorPoint(Vec2(0.5f, 1));
        button->setPosition(Vec2(kWidth / 2, y));
        button->setTag(no);
        button->setName(id);
        menu->addChild(button);
        y = std::floor(y - button->getContentSize().height) - kGap;
    }
    addChild(menu);
    return true;
}

ObjectInvenMenuItemMenuNodeObject* ObjectInvenMenuItemMenuNodeObject::create(int no, long endTime,
                                                                             const ccMenuCallback& place,
                                                                             const ccMenuCallback& enchant,
                                                                             const ccMenuCallback& sell) {
    return createWithInit<ObjectInvenMenuItemMenuNodeObject>(no, endTime, place, enchant, sell);
}

bool ObjectInvenMenuItemMenuNodeObject::init(int no, long endTime, const ccMenuCallback& place,
                                             const ccMenuCallback& enchant, const ccMenuCallback& sell) {
    DataDB* db = DataDB::getInstance();
    // Enchanting needs both a linked enchant object counted by the area manager and an enchant
    // record for this number; otherwise the button is left out and the menu is shorter.
    const bool enchantable =
        AreaManager::getInstance()->getObjectNumObjectEnchantLink() > 0 && db->getObjectEnchantData(no);
    ObjectPropertyData* property = db->getObjectPropertyDataByObjectNo(no);
    // Type 82 can be sold whatever its sell flag says. An object without a property record cannot
    // be sold from here.
    const bool sellable = property && (property->getType() == kDoorType || property->getIsSellEnable());
    return ObjectInvenMenuItemMenuNode::init(
        no, endTime, SpriteMenuItem("inven_btn_place", place),
        enchantable ? SpriteMenuItem("inven_btn_enchant", enchant) : nullptr,
        SpriteMenuItem("inven_btn_sell", sell), sellable);
}

ObjectInvenMenuItemMenuNodeBackground* ObjectInvenMenuItemMenuNodeBackground::create(
    int no, long endTime, const ccMenuCallback& apply, const ccMenuCallback& sell) {
    return createWithInit<ObjectInvenMenuItemMenuNodeBackground>(no, endTime, apply, sell);
}

bool ObjectInvenMenuItemMenuNodeBackground::init(int no, long endTime, const ccMenuCallback& apply,
                                                 const ccMenuCallback& sell) {
    BackgroundData* row = DataDB::getInstance()->getBackgroundData(no);
    // There is no second button, so selling moves up directly under applying. A missing record
    // hides only the sell button; applying is still offered.
    return ObjectInvenMenuItemMenuNode::init(no, endTime, SpriteMenuItem("inven_btn_apply", apply), nullptr,
                                             SpriteMenuItem("inven_btn_sell", sell),
                                             row && row->getIsSellEnable());
}
