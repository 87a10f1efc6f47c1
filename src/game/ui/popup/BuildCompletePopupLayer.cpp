/*
 * Shows what a building's installation costs against what the player holds, and asks the server to
 * complete it. The popup's init reads up to three costs from the building's requirement row, makes
 * a card for each one in use and enables the complete button when none is lacking. Pressing that
 * button sends the request and leaves the window open. Costs are deducted and the building's state
 * changes in onRecvDataCompleteObject, after the server has accepted.
 */
#include "game/ui/popup/BuildCompletePopupLayer.h"

#include <utility>

#include "base/ui/Bar.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/CostInfoWidgets.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/ObjectPopupParts.h"
#include "game/ui/popup/PopupKit.h"
#include "game/user/PlayerUser.h"
#include "network/requests/PlacementRequests.h"

using namespace engine;

namespace {

const Size kPopupSize(1316, 1026);
constexpr int kSoundButton = 32;
constexpr int kStateReady = 1;

// The kinds a card can show. A kind added here also needs a case in holdingOf and a place in the
// card's known test; without the case it would read as 0 held.
constexpr int kKindGold = 2;
constexpr int kKindRuby = 4;
constexpr int kKindIngredient = 8;
constexpr int kKindItem = 10;

constexpr float kListHeight = 641;
constexpr float kRowHeight = 533;
constexpr float kCardIconHeight = 280;

using popupkit::fromMid;
using popupkit::fromOrigin;
using popupkit::Placement;
namespace anchor = popupkit::anchor;

const Placement kList{"list_table", 0, anchor::kMidBottom, fromMid(0, 231)};
// The cards, 533 high, run from y 279 to 812 inside the list table, which runs from 231 to 872
// (231 + 641). The left inset of 88 is mirrored by the 176 taken off the row's width in init.
const Placement kRow{"card_row", 0, anchor::kBottomLeft, fromOrigin(88, 279)};
const Placement kClose{"popup_btn_close", 0, anchor::kCentre, fromMid(-260, 92)};
const Placement kComplete{"popup_btn_complete", 0, anchor::kCentre, fromMid(260, 92)};

// What the player holds of a cost's kind.
long long holdingOf(const CostInfo& cost) {
    // Gold and ruby are single balances, so cost.no matters just for ingredients and items, which
    // are counted by number.
    switch (cost.type) {
        case kKindGold:
            return PlayerUser::getInstance()->getGold();
        case kKindRuby:
            return PlayerUser::getInstance()->getRuby();
        case kKindIngredient:
            return InvenMaterialManager::getInstance()->getNum(cost.no, 0);
        case kKindItem:
            return InvenItemManager::getInstance()->getNum(cost.no, 0);
        default:
            return 0;
    }
}

// May give null, for a null object as well as for missing data, so callers test the result before
// reading costs.
ObjectInstallRequireData* requirementOf(FixedObject* object) {
    return object ? DataDB::getInstance()->getObjectInstallRequireData(object->getPropertyNo()) : nullptr;
}

}  // namespace

// ---- BuildCompleteListItem ----

BuildCompleteListItem* BuildCompleteListItem::create(const CostInfo& cost) {
    return createWithInit<BuildCompleteListItem>(cost);
}

bool BuildCompleteListItem::init(const CostInfo& cost) {
    if (!objectpopup::initCard(this, "shop_producttable_533.png", Size(340, 533))) return false;
    // Kind and number together tell cards apart: ingredient 15 gives 8_15, item 15 gives 10_15.
    NamedButton(this, "shop_producttable_533.png", std::to_string(cost.type) + "_" + std::to_string(cost.no));
    const bool known = cost.type == kKindGold || cost.type == kKindRuby || cost.type == kKindIngredient ||
                       cost.type == kKindItem;
    // Install costs are only gold, ruby, ingredients and items: any other kind leaves an empty card.
    if (!GAME_ASSERT(known, "an install cost of another kind")) return true;
    const Size s = getContentSize();

    const std::string name = cost.getName();
    // An empty name is reported but does not stop the card from being built.
    GAME_ASSERT(!name.empty(), "an install cost without a name");
    objectpopup::addNameAndIcon(this, name, CostInfoIcon::create(cost), 51, kCardIconHeight, 257);

    // The label and the gauge share this one reading, so they agree. It is not capped at the cost:
    // 80 held of 50 needed reads 80/50.
    const long long holding = holdingOf(cost);
    if (Label* amount = popupkit::iconFontLabel(
            fmtStr("%s/%s", commifyStr(holding).c_str(), commifyStr(cost.count).c_str()))) {
        amount->setName("amount");
        amount->setAnchorPoint(anchor::kCentre);
        amount->setPosition(Vec2(s.width / 2, 96));
        addChild(amount);
    }

    // Like the label, the gauge is optional: if it cannot be made, the card stays valid without
    // it.
    if (GaugeBar* gauge = GaugeBar::create("shop_itemtable_gaugetable.png", "shop_itemtable_gauge.png",
                                           holding, cost.count, nullptr)) {
        gauge->setName("gauge");
        gauge->setPosition(Vec2(s.width / 2, 44));
        addChild(gauge);
    }
    return true;
}

// ---- BuildCompletePopupLayer ----

BuildCompletePopupLayer* BuildCompletePopupLayer::create(FixedObject* object) {
    return createWithInit<BuildCompletePopupLayer>(object);
}

bool BuildCompletePopupLayer::init(FixedObject* object) {
    if (!object) return false;
    ObjectPropertyData* property = object->getPropertyData();
    // A building without property data still gets its window, with an empty title.
    if (!PopupLayer::init(kPopupSize, property ? property->getName() : std::string(), false)) return false;
    _object = object;
    const Rect t = getTableRect();

    popupkit::place(this, t, kList,
                    albapopup::table9("popup_listtable9.png", Size(t.size.width - 60, kListHeight)));

    ObjectInstallRequireData* requirement = requirementOf(object);
    // Without a requirement row each slot falls back to CostInfo::ZERO, so the loop below needs no
    // null test.
    const CostInfo costs[] = {requirement ? requirement->getCostInfo1() : CostInfo::ZERO,
                              requirement ? requirement->getCostInfo2() : CostInfo::ZERO,
                              requirement ? requirement->getCostInfo3() : CostInfo::ZERO};
    bool anyLack = false;
    for (const CostInfo& cost : costs) {
        if (cost.type <= 0) continue;
        // Worked out before the card is made, so a lacking cost disables the button even if its
        // card cannot be built. Once one lack is found, the remaining costs are no longer queried.
        anyLack = anyLack || PlayerUser::getInstance()->isCostLack(cost);
        if (BuildCompleteListItem* card = BuildCompleteListItem::create(cost)) _cards.pushBack(card);
    }
    extension::ScrollView* row = popupkit::cardRow(Size(t.size.width - 176, kRowHeight), _cards, 0);
    popupkit::place(this, t, kRow, row);

    _closeButton = popupart::frameButton("popup_btn_close.png", [this](Ref* s) { menuCloseCallback(s); });
    _completeButton =
        SpriteMenuItemWithDisabled("popup_btn_complete", [this](Ref* s) { menuCompleteCallback(s); });
    objectpopup::addButtons(this, t, {{_closeButton, &kClose}, {_completeButton, &kComplete}});
    // Decided once, from the holdings at the time the window is built.
    if (_completeButton) _completeButton->setEnabled(!anyLack);
    return true;
}

void BuildCompletePopupLayer::menuCloseCallback(Ref*) {
    closeWithAnim();
}

// Does not close the window: that is left to the reply, so a refused request returns the player to
// the same costs.
void BuildCompletePopupLayer::menuCompleteCallback(Ref*) {
    sendDataCompleteObject(_object);
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
}

void BuildCompletePopupLayer::sendDataCompleteObject(FixedObject* object) {
    // The reply keeps the window alive until it is handled.
    if (auto* handler = CompletObjecteHandler::create(
            object, controlrow::replyTo(this, &BuildCompletePopupLayer::onRecvDataCompleteObject)))
        handler->requestWithBlock();
}

void BuildCompletePopupLayer::onRecvDataCompleteObject(RequestHandler* sender) {
    // A refusal spends nothing and leaves the window open.
    if (!popupkit::replyAccepted(sender, this)) return;
    // Looked up again: the costs spent are those of the data at the moment of the reply.
    if (ObjectInstallRequireData* requirement = requirementOf(_object)) {
        PlayerUser* user = PlayerUser::getInstance();
        user->minusCost(requirement->getCostInfo1());
        user->minusCost(requirement->getCostInfo2());
        user->minusCost(requirement->getCostInfo3());
    }
    if (_object) {
        // Changed here and not at the press, so a refused building keeps its old state. The state
        // is set first, then the completion effect runs.
        _object->setState(kStateReady);
        _object->effectBuildComplete();
    }
    closeWithAnim();
}
