// The time-over list and the two rebuy kinds over one window body.
#include <utility>

#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/CostInfoWidgets.h"
#include "common/DownDic.h"
#include "db/BackgroundData.h"
#include "db/CharacterRecords.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "db/ProductData.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/ScrollView.h"
#include "game/area/Area.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectBuildingBatchHarvest.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/ObjectPopupParts.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/popup/TimeOverListPopupLayer.h"
#include "game/ui/popup/TimeOverRebuyObjectPopupLayer.h"
#include "game/ui/popup/TimeOverRebuyPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "network/requests/PromoRequests.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"

using namespace engine;

namespace {

const Size kPopupSize(1000, 766);
constexpr float kRowHeight = 348;
constexpr float kListCardIconHeight = 178;
constexpr float kRebuyIconScale = 1.5f;
constexpr float kRebuyDescMargin = 300;
constexpr int kSoundRebuy = 37;
constexpr int kFunctionTouchReward = 3;
constexpr int kFunctionBatchHarvest = 5;

using popupkit::fromMid;
using popupkit::fromOrigin;
using popupkit::fromTopMid;
using popupkit::Placement;
namespace anchor = popupkit::anchor;

// The list window.
const Placement kListDesc{"desc", 25, anchor::kCentre, fromMid(0, 574)};
// Both list texts are centred, but only this one gets a wrap width: the table width less 76, which
// is the 38 of kListRow's left offset taken once on each side. Change the offset and the 76 in the
// list's init together, or the text and the card row no longer line up.
const Placement kListDesc2{"desc2", 4, anchor::kCentre, fromMid(0, 487)};
const Placement kListRow{"card_row", 0, anchor::kBottomLeft, fromOrigin(38, 63)};

// The rebuy window; R, the list rectangle, is 766 x 354 at (118, 189) in the table.
constexpr float kRx = 118, kRy = 189, kRw = 766, kRh = 354;
const Placement kRebuyDesc{"desc", 35, anchor::kCentre, fromTopMid(0, 173)};
// Centre of R in table coordinates: x = 118 + 766 / 2 = 501 and y = 189 + 354 / 2 = 366. The other
// offsets built on kRx and kRy move with the rectangle, so shifting R means editing only its four
// numbers.
const Placement kRebuyList{"list_table", 0, anchor::kCentre, fromOrigin(kRx + kRw / 2, kRy + kRh / 2)};
const Placement kRebuyIcon{"icon", 0, anchor::kCentre, fromOrigin(kRx + 189, kRy + 175)};
const Placement kRebuyName{"name", 7, anchor::kCentre, fromOrigin(kRx + 189, kRy + 39)};
const Placement kRebuyDays{"days", 25, anchor::kCentre, fromOrigin(kRx + 563, kRy + 214)};
const Placement kRebuyPrice{"price", 0, anchor::kCentre, fromOrigin(kRx + 563, kRy + 135)};
// The mark and its title stand on one line: the mark's centre is at x = 118 + 383 - 88 = 413 and
// the title starts at 463. A mark 60 wide ends at 443, which leaves a gap of 20.
const Placement kNotForSaleMark{"share_mark_x", 0, anchor::kCentre,
                                fromOrigin(kRx + kRw / 2 - 88, kRy + 214)};
const Placement kNotForSaleTitle{"disable_title", 25, anchor::kMidLeft,
                                 fromOrigin(kRx + kRw / 2 - 38, kRy + 214)};
const Placement kNotForSaleDesc{"disable_desc", 35, anchor::kCentre, fromOrigin(kRx + kRw / 2, kRy + 135)};
const Placement kRemove{"popup_btn_remove", 0, anchor::kMidBottom, fromMid(-197, 26)};
const Placement kRebuy{"popup_btn_rebuy", 0, anchor::kMidBottom, fromMid(197, 26)};

// A key without a text gives an empty string, because building a std::string from a null pointer
// is undefined. Callers can therefore pass the result straight to labels and to fmtStr.
std::string word(const char* key) {
    const char* text = DownDic::getInstance()->get(key);
    return text ? text : "";
}

// "obj_time" of a reply, server time, as device time.
long newEndTime(const Json::Value& reply) {
    return ServerManager::getInstance()->getTime(static_cast<long>(replyval::int64Of(reply, "obj_time")));
}

}  // namespace

// ---- the unit ----

namespace timeover {

// The unit starts out with known false and is filled in one assignment once its rows are found, so
// a caller gets either a complete unit or the defaults: empty name and icon, 0 days.
Unit unitOf(int type, int no) {
    DataDB* db = DataDB::getInstance();
    Unit unit;
    switch (type) {
        case kObject: {
            ObjectData* object = db->getObjectData(no);
            // Objects need two rows: the object row holds the icon and the property number, the
            // property row the name and the day limit. A missing object row also leaves property
            // null, so the single check below covers both.
            ObjectPropertyData* property =
                object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
            if (!property) return unit;
            unit = {true, property->getName(), object->getIconFullPath(), property->getLimitDays()};
            break;
        }
        case kBackground: {
            BackgroundData* background = db->getBackgroundData(no);
            if (!background) return unit;
            unit = {true, background->getName(), background->getIconFullPath(), background->getLimitDays()};
            break;
        }
        case kCostume: {
            CostumeData* costume = db->getCostumeData(no);
            if (!costume) return unit;
            unit = {true, costume->getName(), costume->getIconFullPath(), costume->getLimitDays()};
            break;
        }
        default:
            break;
    }
    return unit;
}

// Works in two steps: the kind picks the product table and the number to search for, then the
// number found is loaded as a product. An unknown kind or a missing object row returns before any
// product query runs.
ProductData* productOf(int type, int no) {
    DataDB* db = DataDB::getInstance();
    std::string sql;
    switch (type) {
        case kObject: {
            ObjectData* object = db->getObjectData(no);
            if (!object) return nullptr;
            // The reward of an object product is the property number, not the object number: an
            // object 10 with property 7 is searched as reward_no = 7.
            sql = fmtStr("SELECT no FROM t_product_object WHERE reward_no = %d", object->getPropertyNo());
            break;
        }
        case kBackground:
            sql = fmtStr("SELECT no FROM t_product_background WHERE reward_no = %d", no);
            break;
        case kCostume:
            sql = fmtStr("SELECT no FROM t_product_costume WHERE reward_no = %d", no);
            break;
        default:
            return nullptr;
    }
    const std::vector<int> nos = db->getDataNoList(sql);
    // The queries carry no ORDER BY, so when several products sell the same unit, which one comes
    // first is left to the database.
    return nos.empty() ? nullptr : db->getProductData(nos.front());
}

// Lets the reply handlers treat costumes, backgrounds and objects alike through the common base.
// The managers are shared instances, so the caller must not delete the result.
InvenUnitManager* inventoryOf(int type) {
    switch (type) {
        case kBackground:
            return InvenBackgroundManager::getInstance();
        case kCostume:
            return InvenEmployeeManager::getInstance();
        case kObject:
            return InvenObjectManager::getInstance();
        default:
            return nullptr;
    }
}

}  // namespace timeover

// ---- the list ----

TimeOverListListItem* TimeOverListListItem::create(int type, int no, long endTime) {
    return createWithInit<TimeOverListListItem>(type, no, endTime);
}

// The end time is accepted but not used; the card shows only name and icon. The card counts as
// created even for a kind outside the three, in which case it stays without name and icon.
bool TimeOverListListItem::init(int type, int no, long) {
    if (!objectpopup::initCard(this, "shop_producttable_348.png", Size(300, kRowHeight))) return false;
    NamedButton(this, "shop_producttable_348.png", std::to_string(no));
    const bool listed =
        type == timeover::kObject || type == timeover::kBackground || type == timeover::kCostume;
    // The list holds only costumes and backgrounds (objects come through their own window).
    if (!GAME_ASSERT(listed, "a time-over card of another kind")) return true;
    // A unit whose row is missing comes back with an empty name and icon path, and the card is
    // still built from them.
    const timeover::Unit unit = timeover::unitOf(type, no);
    objectpopup::addNameAndIcon(this, unit.name, Sprite::createOrPlaceholder(unit.icon, Size(178, 178)), 40,
                                kListCardIconHeight, 137);
    return true;
}

TimeOverListPopupLayer* TimeOverListPopupLayer::create(const std::vector<TimeOverInfo>& list) {
    return createWithInit<TimeOverListPopupLayer>(list);
}

bool TimeOverListPopupLayer::init(std::vector<TimeOverInfo> list) {
    if (!PopupLayer::init(kPopupSize, word("timeover_list_title"), true)) return false;
    const Rect t = getTableRect();
    popupkit::placeLabel(this, t, kListDesc, word("timeover_list_desc"));
    popupkit::placeLabel(this, t, kListDesc2, word("timeover_list_desc2"), t.size.width - 76);
    // From here on only _list is valid, since the parameter has been moved from; the loop below
    // reads the field for that reason.
    _list = std::move(list);
    // A card that cannot be created is skipped while its entry stays in _list. Pair _list and
    // _cards by index only when their sizes are equal.
    for (const TimeOverInfo& info : _list)
        if (TimeOverListListItem* card = TimeOverListListItem::create(info.kind, info.objectNo, info.time))
            _cards.pushBack(card);
    popupkit::place(this, t, kListRow, popupkit::cardRow(Size(t.size.width - 76, kRowHeight), _cards, 0));
    return true;
}

// ---- the rebuy body ----

bool TimeOverRebuyPopupLayer::init(int type, int no, long) {
    // Shared by both rebuy kinds: their own init calls this first and fills its fields only when
    // it succeeds. The end time is not needed for drawing; the inventory kind keeps it itself for
    // its requests.
    if (!PopupLayer::init(kPopupSize, word("timeover_rebuy_title"), true)) return false;
    const Rect t = getTableRect();
    const float descWidth = t.size.width - kRebuyDescMargin;
    popupkit::placeLabel(this, t, kRebuyDesc, word("timeover_rebuy_desc"), descWidth);
    popupkit::place(this, t, kRebuyList, albapopup::table9("popup_listtable9.png", Size(kRw, kRh)));

    const timeover::Unit unit = timeover::unitOf(type, no);
    _product = timeover::productOf(type, no);
    // The product decides which view is built, not the unit. A product that exists but is not on
    // sale leaves _product set and _rebuyable false, so ask isRebuyable() rather than testing
    // getProduct() for null.
    _rebuyable = _product && _product->getIsPurchase();
    if (_rebuyable) {
        Sprite* icon = Sprite::createOrPlaceholder(unit.icon, Size(178, 178));
        // Scaling comes after creation, so it applies to a placeholder as well: 178 x 178 shows as
        // 267 x 267.
        icon->setScale(kRebuyIconScale);
        popupkit::place(this, t, kRebuyIcon, icon);
        popupkit::placeLabel(this, t, kRebuyName, unit.name);
        // A limit of 30 days gives the use-time word followed by " : 30".
        popupkit::placeLabel(
            this, t, kRebuyDays,
            fmtStr("%s : %s", word("timeover_rebuy_usetime").c_str(), commifyStr(unit.days).c_str()));
        popupkit::place(this, t, kRebuyPrice, CostInfoBar::create(_product->getCostInfo()));
    } else {
        popupkit::placeFrame(this, t, kNotForSaleMark, "share_mark_x.png", Size(60, 60));
        popupkit::placeLabel(this, t, kNotForSaleTitle, word("timeover_rebuy_disable_title"));
        popupkit::placeLabel(this, t, kNotForSaleDesc, word("timeover_rebuy_disable_desc"), descWidth);
    }

    // Both buttons go through the pure virtual callbacks, so this body stays the same for either
    // kind and the derived class decides which request is sent.
    _removeButton = popupart::frameButton("popup_btn_remove.png", [this](Ref* s) { menuRemoveCallback(s); });
    _rebuyButton = SpriteMenuItemWithDisabled("popup_btn_rebuy", [this](Ref* s) { menuRebuyCallback(s); });
    objectpopup::addButtons(this, t, {{_removeButton, &kRemove}, {_rebuyButton, &kRebuy}});
    // Only Rebuy depends on the product; Remove stays usable in both views, so a unit that is no
    // longer sold can still be cleared away.
    if (_rebuyButton) _rebuyButton->setEnabled(_rebuyable);
    return true;
}

// Called by the two rebuy reply handlers after the reply was accepted, never at the tap, so a
// refused request costs the player nothing here. Without a product neither the price nor the
// analytics calls happen. It does not compare the price with the player's balance.
void TimeOverRebuyPopupLayer::chargeRebuy() {
    if (!_product) return;
    PlayerUser::getInstance()->minusCost(_product->getCostInfo());
    AdjustManager::getInstance()->retentionProductRebuy(_product->getNo());
    IgawManager::getInstance()->retentionProductRebuy(_product->getNo());
}

// ---- the object kind ----

TimeOverRebuyObjectPopupLayer* TimeOverRebuyObjectPopupLayer::create(FixedObject* object) {
    return createWithInit<TimeOverRebuyObjectPopupLayer>(object);
}

// The null test must stay first: the arguments of the base init already read the object's number
// and end time. _object is set only after the window was built.
bool TimeOverRebuyObjectPopupLayer::init(FixedObject* object) {
    if (!object || !TimeOverRebuyPopupLayer::init(timeover::kObject, object->getNo(),
                                                  static_cast<long>(object->getEndTime())))
        return false;
    _object = object;
    return true;
}

// The sound answers the tap and plays whatever becomes of the request. Price, end time and closing
// wait for onRecvDataRebuyObject.
void TimeOverRebuyObjectPopupLayer::menuRebuyCallback(Ref*) {
    sendDataRebuyObject(_object);
    SoundManager::getInstance()->playSoundByNo(kSoundRebuy, false);
}

void TimeOverRebuyObjectPopupLayer::menuRemoveCallback(Ref*) {
    sendDataRemoveObject(_object);
}

// When no handler can be created nothing is sent, and the window stays open with the object
// unchanged.
void TimeOverRebuyObjectPopupLayer::sendDataRebuyObject(FixedObject* object) {
    if (auto* handler = TimeOverRebuyObjectHandler::create(
            object, controlrow::replyTo(this, &TimeOverRebuyObjectPopupLayer::onRecvDataRebuyObject)))
        handler->requestWithBlock();
}

void TimeOverRebuyObjectPopupLayer::sendDataRemoveObject(FixedObject* object) {
    if (auto* handler = TimeOverRemoveObjectHandler::create(
            object, controlrow::replyTo(this, &TimeOverRebuyObjectPopupLayer::onRecvDataRemoveObject)))
        handler->requestWithBlock();
}

// A reply that is not accepted ends here, before the charge, the new end time and the close. The
// object is taken from the handler that made the request, not from _object.
void TimeOverRebuyObjectPopupLayer::onRecvDataRebuyObject(TimeOverRebuyObjectHandler* sender) {
    if (!popupkit::replyAccepted(sender, this)) return;
    FixedObject* object = sender->getObject();
    const long endTime = newEndTime(sender->getResponseData());
    chargeRebuy();
    if (object) {
        object->setEndTime(endTime);
        // A touch-reward or batch-harvest object stands complete at once.
        const long now = static_cast<long>(Clock::now());
        if (object->getFunctionType() == kFunctionTouchReward) {
            object->setTouchProduce(now);
        } else if (object->getFunctionType() == kFunctionBatchHarvest) {
            // The cast guards against an object whose function type says batch harvest while its
            // class is another one; such an object keeps its produce time.
            if (auto* batch = dynamic_cast<FixedObjectBuildingBatchHarvest*>(object)) batch->setProduce(now);
        }
        // The area is refreshed last, so that it sees both the new end time and the produce time
        // set above.
        if (Area* area = object->getArea()) area->refreshArea();
    }
    closeWithAnim();
}

void TimeOverRebuyObjectPopupLayer::onRecvDataRemoveObject(TimeOverRemoveObjectHandler* sender) {
    if (!popupkit::replyAccepted(sender, this)) return;
    FixedObject* object = sender->getObject();
    // The area must be read before the object is taken off it, because the refresh below still
    // needs the area when the object may no longer be usable.
    Area* area = object ? object->getArea() : nullptr;
    // Cleared before the area lets go of the object it owns, so getObject() does not hand out a
    // stale pointer while the closing animation runs.
    _object = nullptr;
    if (area) {
        area->unplaceObject(object);
        area->refreshArea();
    }
    closeWithAnim();
}

// ---- the inventory kind ----

TimeOverRebuyInvenPopupLayer* TimeOverRebuyInvenPopupLayer::create(int type, int no, long endTime) {
    return createWithInit<TimeOverRebuyInvenPopupLayer>(type, no, endTime);
}

// Type, number and end time together name the stack the offer is about, since units with the same
// number but different end times are counted apart. They are kept because the requests are built
// from them later.
bool TimeOverRebuyInvenPopupLayer::init(int type, int no, long endTime) {
    if (!TimeOverRebuyPopupLayer::init(type, no, endTime)) return false;
    _type = type;
    _no = no;
    _endTime = endTime;
    return true;
}

void TimeOverRebuyInvenPopupLayer::menuRebuyCallback(Ref*) {
    sendDataRebuyInven(_type, _no, _endTime);
    SoundManager::getInstance()->playSoundByNo(kSoundRebuy, false);
}

void TimeOverRebuyInvenPopupLayer::menuRemoveCallback(Ref*) {
    sendDataRemoveInven(_type, _no, _endTime);
}

// The handler carries type, number and end time through the request; the reply handler reads them
// back from it instead of from this window's fields.
void TimeOverRebuyInvenPopupLayer::sendDataRebuyInven(int type, int no, long endTime) {
    if (auto* handler = TimeOverRebuyInvenObjectHandler::create(
            type, no, endTime,
            controlrow::replyTo(this, &TimeOverRebuyInvenPopupLayer::onRecvDataRebuyInven)))
        handler->requestWithBlock();
}

void TimeOverRebuyInvenPopupLayer::sendDataRemoveInven(int type, int no, long endTime) {
    if (auto* handler = TimeOverRemoveInvenObjectHandler::create(
            type, no, endTime,
            controlrow::replyTo(this, &TimeOverRebuyInvenPopupLayer::onRecvDataRemoveInven)))
        handler->requestWithBlock();
}

// The new end time is read from the reply first, then the price is charged, then the counts
// change. All three are skipped when the reply is not accepted.
void TimeOverRebuyInvenPopupLayer::onRecvDataRebuyInven(TimeOverRebuyInvenObjectHandler* sender) {
    if (!popupkit::replyAccepted(sender, this)) return;
    const long endTime = newEndTime(sender->getResponseData());
    chargeRebuy();
    // One unit of the stack moves to the new end time.
    if (InvenUnitManager* inventory = timeover::inventoryOf(sender->getType())) {
        // The old end time must be used for the decrease and the new one for the increase. With 3
        // units ending at 1000 and a reply of 5000, 2 remain at 1000 and 1 stands at 5000.
        inventory->addNum(sender->getNo(), static_cast<long>(sender->getEndTime()), -1);
        inventory->addNum(sender->getNo(), endTime, 1);
    }
    closeWithAnim();
}

// Takes one unit off the stack with this end time, not the whole stack: 3 units become 2. Removing
// charges nothing and sends no analytics event.
void TimeOverRebuyInvenPopupLayer::onRecvDataRemoveInven(TimeOverRemoveInvenObjectHandler* sender) {
    if (!popupkit::replyAccepted(sender, this)) return;
    if (InvenUnitManager* inventory = timeover::inventoryOf(sender->getType()))
        inventory->addNum(sender->getNo(), static_cast<long>(sender->getEndTime()), -1);
    closeWithAnim();
}
