/*
 * Shows one toggle per part-timer type, of which at most one is on, and an OK button that sends
 * the choice to the server. The pending choice lives in _type and _userId, with _selectedToggle as
 * its visible side, and the station is untouched until the reply. Pressing the reserved toggle
 * starts a detour: a yes/no question, a check of the player's ruby, then the buddy popup, which
 * reports back through onBuddySelected. OK compares the choice with the station, and the reply
 * handler applies ruby, station and delegate in that order.
 */
#include "game/ui/popup/AlbaTypeSelectPopupLayer.h"

#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/CostInfo.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/manager/ConstValueManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupKit.h"
#include "game/user/PlayerUser.h"
#include "network/requests/HelpRequests.h"

using namespace engine;

namespace {

const Size kPopupSize(1000, 766);
// Cost type of ruby, the same 4 for which createWithCostLack picks its ruby box.
constexpr int kKindRuby = 4;
constexpr int kSoundAssigned = 32;
// Used only by the column layout; the grid has fixed spots.
constexpr float kColumnGap = 17;

// The Japanese edition's two-by-two grid of toggle centres, the other editions' column centre, and OK.
const popupkit::Spot kGridSpots[] = {popupkit::fromMid(-238, 509), popupkit::fromMid(238, 509),
                                     popupkit::fromMid(-238, 341), popupkit::fromMid(238, 341)};
const popupkit::Spot kColumnSpot = popupkit::fromMid(0, 400);
const popupkit::Placement kOk{"popup_btn_ok", 0, popupkit::anchor::kMidBottom, popupkit::fromMid(0, 26)};

// Accepts null, so the result of a popup creator can be passed straight in. The popups become
// children of the scene and not of this one.
void addToRunningScene(Node* node) {
    if (!node) return;
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->addChild(node);
}

// One source for the price in the question, the check of the player's ruby and the comparison with
// the server's reply.
int reserveCost() {
    return ConstValueManager::getInstance()->getAlbaReserveCostRuby();
}

}  // namespace

AlbaTypeSelectPopupLayer* AlbaTypeSelectPopupLayer::create(AlbaTypeSelectDelegate* delegate,
                                                           FixedObjectCook* station, int type,
                                                           const std::string& userId) {
    return createWithInit<AlbaTypeSelectPopupLayer>(delegate, station, type, userId);
}

// A null station is refused at once, because OK reads the station without a further test. The
// delegate may be null. A type without a toggle is accepted and leaves all toggles off.
bool AlbaTypeSelectPopupLayer::init(AlbaTypeSelectDelegate* delegate, FixedObjectCook* station, int type,
                                    const std::string& userId) {
    if (!GAME_ASSERT(station, "part-timer type select without its station")) return false;
    if (!PopupLayer::init(kPopupSize, DownDic::getInstance()->get("albatypeselect_popup_title"), true))
        return false;
    _delegate = delegate;
    _station = station;
    _type = type;
    _userId = userId;
    const Rect r = getTableRect();

    // The grid has toggles 0 to 3, the column only 0 to 2, so type 3, nobody, can be chosen only
    // in the Japanese edition.
    const bool grid = edition::is(edition::Japan);
    const char* family = grid ? "popup_checkbtn_albaselect2_" : "popup_checkbtn_albaselect_";
    const int count = grid ? 4 : 3;
    Vector<MenuItem*> items;
    for (int i = 0; i < count; ++i) {
        // The toggle's number is part of its image names: in the grid, i = 2 gives
        // popup_checkbtn_albaselect2_2 and, for the pressed state, the same name with _p.
        const std::string normal = family + std::to_string(i);
        MenuItemToggle* toggle =
            ToggleMenuItem(normal, normal + "_p", [this](Ref* s) { menuToggleCallback(s); });
        // One failed toggle fails the whole popup. Skipping it would move the later ones down a
        // place, and their index is their type.
        if (!toggle) return false;
        _toggles.push_back(toggle);
        items.pushBack(toggle);
    }
    // The menu gives each toggle its position as z-order: that is the toggle's type.
    _toggleMenu = Menu::createWithArray(items);
    // Grid toggles are placed one by one in popup coordinates, so their menu stays at zero. The
    // column is aligned around the menu's own origin, so there the menu itself is moved.
    if (grid) {
        _toggleMenu->setPosition(Vec2::ZERO);
        for (int i = 0; i < count; ++i) _toggles[i]->setPosition(kGridSpots[i].in(r));
    } else {
        _toggleMenu->alignItemsVerticallyWithPadding(kColumnGap);
        _toggleMenu->setPosition(kColumnSpot.in(r));
    }
    for (MenuItemToggle* toggle : _toggles) toggle->setSelectedIndex(0);
    addChild(_toggleMenu);

    // OK has a menu of its own, so it takes no place in the numbering of the toggles.
    Menu* okMenu = Menu::create();
    okMenu->setPosition(Vec2::ZERO);
    addChild(okMenu);
    _okButton = static_cast<MenuItem*>(
        popupkit::place(okMenu, r, kOk, SpriteMenuItem(kOk.element, [this](Ref* s) { menuOkCallback(s); })));
    if (!_okButton) return false;

    selectType(_type);
    return true;
}

// Changes only what is seen; callers set _type themselves. The range check turns -1, or 3 in the
// three-toggle column, into no selection.
void AlbaTypeSelectPopupLayer::selectType(int type) {
    if (_selectedToggle) _selectedToggle->setSelectedIndex(0);
    _selectedToggle = type >= 0 && type < static_cast<int>(_toggles.size()) ? _toggles[type] : nullptr;
    if (_selectedToggle) _selectedToggle->setSelectedIndex(1);
}

// A toggle item flips its own state before it calls back, so pressing the one already on would
// turn it off. Setting the index to 1 afterwards keeps exactly the pressed toggle on.
void AlbaTypeSelectPopupLayer::menuToggleCallback(Ref* sender) {
    auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
    if (!toggle) return;
    MenuItemToggle* previous = _selectedToggle;
    const int previousType = _type;
    if (_selectedToggle) _selectedToggle->setSelectedIndex(0);
    _selectedToggle = toggle;
    _selectedToggle->setSelectedIndex(1);
    _type = toggle->getLocalZOrder();
    // Cleared for the reserved type too, and not restored below. If type 2 was already selected,
    // it comes back without an id, and OK then closes without sending unless a buddy is picked.
    _userId.clear();
    if (_type != kTypeReserved) return;

    // The reserved type is selected only by choosing a buddy: the previous toggle comes back.
    toggle->setSelectedIndex(0);
    _selectedToggle = previous;
    if (_selectedToggle) _selectedToggle->setSelectedIndex(1);
    _type = previousType;
    PopupData* row = DataDB::getInstance()->getPopupData(kRowReserveCost);
    if (!GAME_ASSERT(row, "no popup row for the part-timer reserve cost")) return;
    // The row's message is a format that takes the price with digit grouping. Answering no needs
    // no work, since the earlier toggle is already back.
    addToRunningScene(BasePopupLayer::createWithYesNo(
        row->getTitle(), fmtChecked(row->getMsg(), commifyStr(reserveCost()).c_str()), row->getIconFullPath(),
        [this](Ref* s) { buddySelectCheckYesCallback(s); }, [](Ref*) {}));
}

void AlbaTypeSelectPopupLayer::buddySelectCheckYesCallback(Ref*) {
    // Only asked here: the server charges the ruby when it accepts the reservation.
    const CostInfo cost(kKindRuby, 0, reserveCost());
    if (PlayerUser::getInstance()->isCostLack(cost)) {
        addToRunningScene(BasePopupLayer::createWithCostLack(cost, nullptr));
        return;
    }
    addToRunningScene(BuddySelectPopupLayer::create(this, 3));
}

// Sets both halves of the choice before moving the highlight. This is the only place where the
// popup itself enters type 2 with an id.
void AlbaTypeSelectPopupLayer::onBuddySelected(const std::string& userId) {
    _type = userId.empty() ? kTypeAll : kTypeReserved;
    _userId = userId;
    selectType(_type);
}

void AlbaTypeSelectPopupLayer::menuOkCallback(Ref*) {
    // Type and id are both compared: changing the reservation from one buddy to another keeps type
    // 2 but still has to be sent.
    const bool unchanged =
        _type == _station->getAlbaTaye() && _userId == _station->getAlbaReservedUserInfo().id;
    // A reservation for nobody is never sent: the station keeps what it has.
    const bool reservedForNobody = _type == kTypeReserved && _userId.empty();
    if (unchanged || reservedForNobody) {
        closeWithAnim();
        return;
    }
    sendDataAlbaAssign(_station, _type, _userId);
}

void AlbaTypeSelectPopupLayer::sendDataAlbaAssign(FixedObjectCook* station, int type,
                                                  const std::string& userId) {
    // The reply keeps the popup alive until it is handled.
    if (auto* handler = AlbaAssignHandler::create(
            station, type, userId,
            controlrow::replyTo(this, &AlbaTypeSelectPopupLayer::onObjectRecvDataAlbaAssign)))
        handler->requestWithBlock();
}

void AlbaTypeSelectPopupLayer::onObjectRecvDataAlbaAssign(AlbaAssignHandler* request) {
    // A refusal leaves the popup open with its choice.
    if (!popupkit::replyAccepted(request, this)) return;
    const Json::Value& reply = request->getResponseData();
    // Station, type and id are taken from the request, so what is applied is what was sent and not
    // the popup's present choice.
    auto* station = dynamic_cast<FixedObjectCook*>(request->getObject());
    const int type = request->getAssignType();
    const std::string userId = request->getAssignId();
    if (type == kTypeReserved) {
        const int cost = replyval::intOf(reply, "cost");
        // The comparison does not steer the code: the amount taken from the player is the one in
        // the reply. A reply cost of 10 adds -10 ruby.
        GAME_ASSERT(cost == reserveCost(), "the reserve cost charged differs from the constant");
        PlayerUser::getInstance()->addRuby(-cost);
    }
    if (station) station->assignAlba(type, userId);
    SoundManager::getInstance()->playSoundByNo(kSoundAssigned, false);
    // Told after the station has changed, so the delegate can already read the new type from it,
    // and before the closing animation starts.
    if (_delegate) _delegate->onAlbaTypeSelected(station, type, userId);
    closeWithAnim();
}
