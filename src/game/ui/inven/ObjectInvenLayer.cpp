/*
 * Builds the storage window for one area kind and carries out what its cards' buttons ask for. A
 * button carries its unit's id as its name, so each card action first looks the unit up again in
 * the object or background inventory and quietly does nothing when it has gone. Placing and
 * shopping are passed to the delegate and then remove the window, while enchanting and selling
 * open popups over it. Applying a background is the one action here that sends a request, and
 * stock and area change only in its reply. The enchant popup reports back to this window, which
 * swaps the stored units.
 */
#include "game/ui/inven/ObjectInvenLayer.h"

#include <string>
#include <vector>

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/Award.h"
#include "game/manager/AwardManager.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/FullScreenFrame.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/control/InvenSellLayer.h"
#include "game/ui/inven/ObjectEnchantLayer.h"
#include "game/ui/inven/ObjectInvenItemLayer.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/shop/ProductSelectLayer.h"
#include "network/requests/ShopRequests.h"
#include "platform/ProgressManager.h"

using namespace engine;

namespace {
constexpr int kTapSound = 32;
// Measured from the right edge of the visible area to the button's right edge, since the button is
// anchored at its bottom-right corner.
constexpr float kShopButtonSide = 57;
constexpr float kShopButtonY = 23;

// Pairs each tab's image number with its category. The lists are static, so the returned reference
// stays valid after the call. The background variants only append one row, 141 or 142, which
// leaves the other tabs in the same places. An area type that is neither farm nor store gets an
// empty list.
const std::vector<invenstorage::TabRow>& tabsOf(int areaType, bool backgrounds) {
    static const std::vector<invenstorage::TabRow> kFarm = {{0, 101}, {1, 102}, {2, 103}};
    static const std::vector<invenstorage::TabRow> kFarmBg = {{0, 101}, {1, 102}, {2, 103}, {3, 141}};
    static const std::vector<invenstorage::TabRow> kStore = {{4, 121}, {5, 122}, {6, 123}, {7, 124}};
    static const std::vector<invenstorage::TabRow> kStoreBg = {
        {4, 121}, {5, 122}, {6, 123}, {7, 124}, {8, 142}};
    static const std::vector<invenstorage::TabRow> kNone;
    if (areaType == ObjectInvenLayer::kFarm) return backgrounds ? kFarmBg : kFarm;
    if (areaType == ObjectInvenLayer::kStore) return backgrounds ? kStoreBg : kStore;
    return kNone;
}

// The name is returned as a copy, so it outlives the button. A sender that is null or not a node
// gives an empty string.
std::string idOf(Ref* sender) {
    auto* button = dynamic_cast<Node*>(sender);
    return button ? button->getName() : std::string();
}

void playTap() {
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
}

}  // namespace

ObjectInvenLayer* ObjectInvenLayer::create(InvenDelegate* delegate, int areaType) {
    return createWithInit<ObjectInvenLayer>(delegate, areaType);
}

bool ObjectInvenLayer::init(InvenDelegate* delegate, int areaType) {
    const bool backgrounds = std::string(DownDic::getInstance()->get("is_product_bg")) == "1";
    GAME_ASSERT(areaType == kFarm || areaType == kStore, ("area type " + std::to_string(areaType)).c_str());
    const auto makeTab = [this](int category) -> ProductListTabLayer* {
        // The tens decide the kind of tab: 141 / 10 and 142 / 10 are 14, so those become
        // background tabs, while 101 to 103 give 10 and 121 to 124 give 12 and become object tabs.
        // A new background category has to stay within 140 to 149 to be wired to the background
        // callbacks. Their enchant callback is null because background cards offer no enchanting.
        if (category / 10 == 14)
            return ObjectInvenTabLayer::create(
                category, [this](Ref* s) { menuBackgroundEquipCallback(s); }, nullptr,
                [this](Ref* s) { menuBackgroundSellCallback(s); });
        return ObjectInvenTabLayer::create(
            category, [this](Ref* s) { menuObjectPlaceCallback(s); },
            [this](Ref* s) { menuObjectEnchantCallback(s); }, [this](Ref* s) { menuObjectSellCallback(s); });
    };
    if (!invenstorage::initWindow(this, tabsOf(areaType, backgrounds), makeTab)) return false;
    _delegate = delegate;

    if ((_shopButton = SpriteMenuItem("inven_btn_shop", [this](Ref* s) { menuShopCallback(s); }))) {
        _shopButton->setAnchorPoint(Vec2(1, 0));
        _shopButton->setPosition(
            Vec2(Director::getInstance()->getVisibleSize().width - kShopButtonSide, kShopButtonY));
        Menu* menu = Menu::createWithItem(_shopButton);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
    }
    return true;
}

// Looks through all pages for the sub-tab before switching anything, so an unknown number cannot
// leave the window on a half-changed tab. The number holds both levels: 14102 / 100 is 141, the
// page's tag, and 14102 itself is the tag of the list inside that page.
void ObjectInvenLayer::focusCategory(int subCategory) {
    const Vector<Layer*>& pages = tabs().layers();
    bool known = false;
    for (Layer* page : pages)
        if (page->getTag() == subCategory / 100)
            for (Layer* list : static_cast<ProductListTabLayer*>(page)->tabs().layers())
                known = known || list->getTag() == subCategory;
    if (!known) {
        log("[ObjectInvenLayer] no sub-tab %d in this window", subCategory);
        return;
    }
    switchTabByTag(subCategory / 100);
    // The page just switched to is now the current layer, so the outer switch has to come before
    // the inner one.
    if (auto* page = dynamic_cast<ProductListTabLayer*>(tabs().currentLayer()))
        page->switchTabByTag(subCategory);
}

// The refusal check returns true when placement is refused, hence the negation. Without a property
// record or a current area the answer is also no, with a log line instead of a box.
bool ObjectInvenLayer::checkPlacement(int objectNo) {
    ObjectPropertyData* property = DataDB::getInstance()->getObjectPropertyDataByObjectNo(objectNo);
    Area* area = AreaManager::getInstance()->getCurrArea();
    if (!property || !area) {
        log("[ObjectInvenLayer] object %d cannot be placed: no record or no area", objectNo);
        return false;
    }
    // A cook station whose food award the player does not hold counts as level 0.
    return !ProductSelectLayer::refusePlacement(*property, area, true);
}

// A refused placement returns before the delegate is told, so the window stays open and the unit
// remains selectable. The id is held in a local string because the button it came from goes away
// with the window. Removal comes last, as it may destroy this layer and nothing may touch members
// after it.
void ObjectInvenLayer::menuObjectPlaceCallback(Ref* sender) {
    const std::string id = idOf(sender);
    InvenUnit* unit = InvenObjectManager::getInstance()->getById(id);
    if (!unit || !checkPlacement(unit->getNo())) return;
    if (_delegate) _delegate->invenObjectItemCallback(id);
    playTap();
    removeFromParent();
}

void ObjectInvenLayer::menuObjectEnchantCallback(Ref* sender) {
    InvenUnit* unit = InvenObjectManager::getInstance()->getById(idOf(sender));
    if (!unit) return;
    // This window is passed as the enchant popup's delegate, so a success comes back through
    // invenObjectEnchantSuccess while the window is still open underneath.
    albapopup::addToRunningScene(ObjectEnchantLayer::createWithInvenObject(this, unit));
    playTap();
}

void ObjectInvenLayer::menuObjectSellCallback(Ref* sender) {
    InvenUnit* unit = InvenObjectManager::getInstance()->getById(idOf(sender));
    if (!unit) return;
    // Number and end time together identify the stack being sold, since units of one number may be
    // stored with different end times.
    albapopup::addToRunningScene(
        ObjectSellLayer::create(unit->getNo(), static_cast<long>(unit->getEndTime())));
    playTap();
}

// Only sends the request; the stored count and the area's background stay as they are until the
// reply is accepted.
void ObjectInvenLayer::menuBackgroundEquipCallback(Ref* sender) {
    InvenUnit* unit = InvenBackgroundManager::getInstance()->getById(idOf(sender));
    Area* area = AreaManager::getInstance()->getCurrArea();
    if (!unit || !area) return;
    sendDataBackgroundEquip(unit->getNo(), unit->getEndTime(), area->getNo());
    playTap();
}

void ObjectInvenLayer::menuBackgroundSellCallback(Ref* sender) {
    InvenUnit* unit = InvenBackgroundManager::getInstance()->getById(idOf(sender));
    if (!unit) return;
    albapopup::addToRunningScene(
        BackgroundSellLayer::create(unit->getNo(), static_cast<long>(unit->getEndTime())));
    playTap();
}

void ObjectInvenLayer::menuShopCallback(Ref*) {
    if (_delegate) _delegate->invenShopCallback();
    playTap();
    runAction(RemoveSelf::create(true));
}

// The area number travels with the request, so the reply is applied to the area that was current
// at the tap even if another one is current by then. If no handler can be created, nothing is
// sent.
void ObjectInvenLayer::sendDataBackgroundEquip(int no, int64_t endTime, int areaNo) {
    if (auto* handler = BackgroundEquipHandler::create(
            no, endTime, areaNo, controlrow::replyTo(this, &ObjectInvenLayer::onRecvDataBackgroundEquip)))
        handler->requestWithBlock();
}

void ObjectInvenLayer::onRecvDataBackgroundEquip(BackgroundEquipHandler* handler) {
    // A reply that is not accepted changes nothing: the count, the area and the open window all
    // stay as they were.
    if (!controlrow::accepted(handler)) return;
    const int no = handler->getNo();
    const long endTime = static_cast<long>(handler->getEndTime());
    Area* area = AreaManager::getInstance()->getArea(handler->getAreaNo());
    InvenBackgroundManager::getInstance()->addNum(no, endTime, -1);
    ProgressManager* progress = ProgressManager::getInstance();
    progress->showProgressWheel();
    // The area may be null here, in which case only the stored count has changed. The progress
    // wheel is shown just around the background change.
    if (area) area->setBackground(no, endTime);
    progress->hideProgressWheel();
    runAction(RemoveSelf::create(true));
}

// Example: a unit of number 500 with count 3 becomes 500 with count 2, and the enchanted number
// gains 1 at the same end time. The pointer passed in must not be used afterwards, because a count
// of 1 drops to 0 and the unit is destroyed; use the returned one instead.
InvenUnit* ObjectInvenLayer::swapEnchantedUnit(InvenUnit* unit, int newObjectNo) {
    if (!unit) return nullptr;
    // Read first: taking one out may destroy the unit.
    const int oldNo = unit->getNo();
    const long endTime = static_cast<long>(unit->getEndTime());
    InvenObjectManager* objects = InvenObjectManager::getInstance();
    objects->addNum(oldNo, endTime, -1);
    objects->addNum(newObjectNo, endTime, 1);
    return objects->get(newObjectNo, endTime);
}

void ObjectInvenLayer::invenObjectEnchantSuccess(ObjectEnchantLayer* window, InvenUnit* unit,
                                                 int newObjectNo) {
    if (!unit) return;
    InvenUnit* enchanted = swapEnchantedUnit(unit, newObjectNo);
    // The popup still refers to the old unit, which may no longer exist, so it is given the new
    // one straight after the swap.
    if (window) window->setInvenObject(enchanted);
}

void ObjectInvenLayer::menuCloseCallback(Ref*) {
    fullscreen::close(this, fullscreen::row(fullscreen::Kind::ObjectInven));
}
