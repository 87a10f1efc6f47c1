/*
 * Shows a cook station's part-timer offer and reports the player's choice. All game data is looked
 * up before anything is built, so a missing row makes init fail with no half-made popup. The init
 * method then fills the left side with the station and its present remaining time, and the right
 * side with the helper and the shortened time. Each button runs its own callback, if set, and then
 * closes the popup.
 */
#include "game/ui/popup/AlbaAcceptPopupLayer.h"

#include <algorithm>

#include "base/ui/UserPhoto.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObjectCook.h"
#include "game/ui/popup/AlbaRequestPopupLayer.h"
#include "game/ui/popup/PopupKit.h"

using namespace engine;

namespace {

const Size kPopupSize(1000, 766);
constexpr int kNameStyle = 23;
constexpr int kTimeStyle = 13;
constexpr int kClosenessStyle = 16;
constexpr float kStationScale = 1.5f;
constexpr float kCostumeScale = 3.0f;
constexpr int kSoundDeny = 28;
constexpr int kSoundAccept = 32;

}  // namespace

AlbaAcceptPopupLayer* AlbaAcceptPopupLayer::create(FixedObject* station, int rateView, int rateReal,
                                                   const ccMenuCallback& denyCallback,
                                                   const ccMenuCallback& acceptCallback) {
    return createWithInit<AlbaAcceptPopupLayer>(station, rateView, rateReal, denyCallback, acceptCallback);
}

// Help can only shorten the wait: with 600 left and a work time of 900 the result is 600, with a
// work time of 400 it is 400.
long AlbaAcceptPopupLayer::timeWithAlba(long remain, int albaProduceTime, int rateReal) {
    return std::min<long>(remain, AlbaRequestPopupLayer::workTime(albaProduceTime, rateReal));
}

bool AlbaAcceptPopupLayer::init(FixedObject* station, int rateView, int rateReal,
                                const ccMenuCallback& denyCallback, const ccMenuCallback& acceptCallback) {
    // The helper and the employee number come from the cook class, so any other kind of object is
    // refused, as is null.
    auto* cook = dynamic_cast<FixedObjectCook*>(station);
    if (!cook) {
        GAME_ASSERT(false, "the part-timer offer needs a cook station");
        return false;
    }
    // These three are used without further checks below, so all must be present before the popup
    // is built.
    ObjectData* data = cook->getData();
    ObjectPropertyData* property = cook->getPropertyData();
    CostumeData* costume = DataDB::getInstance()->getCostumeData(cook->getEmployeeNo());
    if (!data || !property || !costume) {
        GAME_ASSERT(false, "the part-timer offer lacks the station's or the costume's row");
        return false;
    }
    DownDic* dic = DownDic::getInstance();
    if (!PopupLayer::init(kPopupSize, dic->get("alba_accept_title"), true)) return false;
    _station = station;
    _denyCallback = denyCallback;
    _acceptCallback = acceptCallback;
    // Read after PopupLayer::init, which is given the popup's size; every placement below is
    // relative to this rectangle.
    const Rect r = getTableRect();
    using namespace popupkit;
    using namespace popupkit::anchor;

    place(this, r, {"station_panel", 0, kCentre, fromOrigin(246, 488)},
          albapopup::table9("popup_listtable9.png", Size(394, 275)));
    placeLabel(this, r, {"station_name", kNameStyle, kCentre, fromOrigin(246, 597)}, property->getName());
    // The picture may be missing, so it is scaled only when there is one.
    if (Node* icon = placeFile(this, r, {"station_picture", 0, kCentre, fromOrigin(246, 467)},
                               data->getIconFullPath(), Size(100, 100)))
        icon->setScale(kStationScale);
    const UserInfo& alba = cook->getAlbaUserInfo();
    // The bar gets an empty callback, so it only displays the other player.
    _userBar = UserBar::create(albapopup::otherPlayer(alba.id, alba.nickName, alba.level), ccMenuCallback());
    place(this, r, {"user_bar", 0, kCentre, fromOrigin(570, 488)}, _userBar);
    if (Node* picture = placeFile(this, r, {"costume_picture", 0, kMidBottom, fromOrigin(838, 229)},
                                  costume->getIconFullPath(), Size(64, 64)))
        picture->setScale(kCostumeScale);
    // The bonus object takes a point and not a placement, so the table offset is first turned into
    // a layer position with in(r).
    _bonus.build(this, fromOrigin(920, 292).in(r), costume);
    if (Node* panel = _bonus.getPanel()) panel->setName("bonus_panel");

    // Read once, so that both times shown come from the same moment.
    const long remain = static_cast<long>(cook->getProduceRemainTime());
    const long withAlba = timeWithAlba(remain, property->getAlbaProduceTime(), rateReal);
    placeLabel(this, r, {"time_now_title", kTimeStyle, kCentre, fromOrigin(246, 318)},
               dic->get("albarequest_popup_remaintime"));
    placeLabel(this, r, {"time_now", kTimeStyle, kCentre, fromOrigin(246, 275)}, timeStr(remain));
    Label* heading = placeLabel(this, r, {"time_alba_title", kTimeStyle, kCentre, fromOrigin(570, 318)},
                                dic->get("alba_accept_remaintime"));
    placeLabel(this, r, {"time_alba", kTimeStyle, kCentre, fromOrigin(570, 275)}, timeStr(withAlba));
    // The two rates have separate jobs: rateReal shortens the time shown, rateView is only the
    // figure on the mark. A rateView of 0 hides the mark even if the time is reduced.
    if (rateView > 0) {
        // The mark follows the translated heading's width: a heading 200 wide puts it at x 570 +
        // 100 + 64 = 734. Without a heading the half width counts as 0.
        const float headingHalf = heading ? heading->getContentSize().width / 2 : 0;
        albapopup::placeTimeReduceMark(this, r, Vec2(570 + headingHalf + 64, 296), rateView);
    }
    const std::string closeness = dic->get("closeness");
    // The loss stands on the left above the deny button and the gain on the right above the accept
    // button, both pairs at 250 from the middle.
    placeLabel(this, r, {"closeness_lost", kClosenessStyle, kCentre, fromMid(-250, 176)},
               closeness + " " + commifyStr(property->getAlbaClosenessReject()));
    placeLabel(this, r, {"closeness_gained", kClosenessStyle, kCentre, fromMid(250, 176)},
               closeness + " " + commifyStr(property->getAlbaClosenessAccept()));

    MenuItem* deny =
        popupart::frameButton("popup_btn_alba_deny.png", [this](Ref* s) { menuRejectCallback(s); });
    // Positioned without a parent, since the menu below becomes the parent of both buttons.
    place(nullptr, r, {"popup_btn_alba_deny", 0, kMidBottom, fromMid(-250, 26)}, deny);
    MenuItem* accept =
        popupart::frameButton("popup_btn_alba_accept.png", [this](Ref* s) { menuAcceptCallback(s); });
    place(nullptr, r, {"popup_btn_alba_accept", 0, kMidBottom, fromMid(250, 26)}, accept);
    Menu* menu = Menu::create(deny, accept, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

// The callback receives this popup, not the tapped button, and runs before the closing starts. The
// sound belongs to the callback: without one the popup closes silently.
void AlbaAcceptPopupLayer::menuRejectCallback(Ref*) {
    if (_denyCallback) {
        _denyCallback(this);
        SoundManager::getInstance()->playSoundByNo(kSoundDeny, false);
    }
    closeWithAnim();
}

// Follows the same order as the refusal. Nothing about the station is changed here, so taking on
// the helper is entirely the callback's work.
void AlbaAcceptPopupLayer::menuAcceptCallback(Ref*) {
    if (_acceptCallback) {
        _acceptCallback(this);
        SoundManager::getInstance()->playSoundByNo(kSoundAccept, false);
    }
    closeWithAnim();
}
