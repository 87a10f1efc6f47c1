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

using namespace engine;
using albapopup::place;

namespace {

const Size kPopupSize(1000, 766);
constexpr int kNameStyle = 23;
constexpr int kTimeStyle = 13;
constexpr int kClosenessStyle = 16;
constexpr float kStationScale = 1.5f;
constexpr float kCostumeScale = 3.0f;
constexpr float kMarkFontSize = 30;
constexpr int kSoundDeny = 28;
constexpr int kSoundAccept = 32;

Label* styled(int style, const std::string& text) {
    return LabelFactory::create(style, text, Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
}

const Vec2 kCentre(0.5f, 0.5f);

}  // namespace

AlbaAcceptPopupLayer* AlbaAcceptPopupLayer::create(FixedObject* station, int rateView, int rateReal,
                                                   const ccMenuCallback& denyCallback,
                                                   const ccMenuCallback& acceptCallback) {
    return createWithInit<AlbaAcceptPopupLayer>(station, rateView, rateReal, denyCallback, acceptCallback);
}

long AlbaAcceptPopupLayer::timeWithAlba(long remain, int albaProduceTime, int rateReal) {
    return std::min<long>(remain, AlbaRequestPopupLayer::workTime(albaProduceTime, rateReal));
}

bool AlbaAcceptPopupLayer::init(FixedObject* station, int rateView, int rateReal,
                                const ccMenuCallback& denyCallback, const ccMenuCallback& acceptCallback) {
    auto* cook = dynamic_cast<FixedObjectCook*>(station);
    if (!cook) {
        GAME_ASSERT(false, "the part-timer offer needs a cook station");
        return false;
    }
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
    const Rect r = getTableRect();
    const float x = r.origin.x, y = r.origin.y, midX = x + r.size.width / 2;

    place(this, albapopup::table9("popup_listtable9.png", Size(394, 275)), "station_panel", kCentre,
          Vec2(x + 246, y + 488));
    place(this, styled(kNameStyle, property->getName()), "station_name", kCentre, Vec2(x + 246, y + 597));
    if (Sprite* icon = Sprite::createOrPlaceholder(data->getIconFullPath())) {
        icon->setScale(kStationScale);
        place(this, icon, "station_picture", kCentre, Vec2(x + 246, y + 467));
    }
    const UserInfo& alba = cook->getAlbaUserInfo();
    _userBar = UserBar::create(albapopup::otherPlayer(alba.id, alba.nickName, alba.level), ccMenuCallback());
    place(this, _userBar, "user_bar", kCentre, Vec2(x + 570, y + 488));
    if (Sprite* picture = Sprite::createOrPlaceholder(costume->getIconFullPath())) {
        picture->setScale(kCostumeScale);
        place(this, picture, "costume_picture", Vec2(0.5f, 0), Vec2(x + 838, y + 229));
    }
    _bonus.build(this, Vec2(x + 920, y + 292), costume);
    if (Node* panel = _bonus.getPanel()) panel->setName("bonus_panel");

    const long remain = static_cast<long>(cook->getProduceRemainTime());
    const long withAlba = timeWithAlba(remain, property->getAlbaProduceTime(), rateReal);
    place(this, styled(kTimeStyle, dic->get("albarequest_popup_remaintime")), "time_now_title", kCentre,
          Vec2(x + 246, y + 318));
    place(this, styled(kTimeStyle, timeStr(remain)), "time_now", kCentre, Vec2(x + 246, y + 275));
    Label* heading = styled(kTimeStyle, dic->get("alba_accept_remaintime"));
    place(this, heading, "time_alba_title", kCentre, Vec2(x + 570, y + 318));
    place(this, styled(kTimeStyle, timeStr(withAlba)), "time_alba", kCentre, Vec2(x + 570, y + 275));
    if (rateView > 0) {
        if (Sprite* mark = albapopup::frameSprite("popup_mark_time_reduce.png", Size(108, 108))) {
            if (Label* rate = albapopup::ttfLabel(fmtStr("-%d%%", rateView), kMarkFontSize, Color3B::BLACK)) {
                rate->setName("rate");
                rate->setPosition(Vec2(54, 54));
                mark->addChild(rate);
            }
            const float headingHalf = heading ? heading->getContentSize().width / 2 : 0;
            place(this, mark, "time_reduce_mark", kCentre, Vec2(x + 570 + headingHalf + 64, y + 296));
        }
    }
    const std::string closeness = dic->get("closeness");
    place(this, styled(kClosenessStyle, closeness + " " + commifyStr(property->getAlbaClosenessReject())),
          "closeness_lost", kCentre, Vec2(midX - 250, y + 176));
    place(this, styled(kClosenessStyle, closeness + " " + commifyStr(property->getAlbaClosenessAccept())),
          "closeness_gained", kCentre, Vec2(midX + 250, y + 176));

    MenuItem* deny =
        popupart::frameButton("popup_btn_alba_deny.png", [this](Ref* s) { menuRejectCallback(s); });
    deny->setAnchorPoint(Vec2(0.5f, 0));
    deny->setPosition(Vec2(midX - 250, y + 26));
    MenuItem* accept =
        popupart::frameButton("popup_btn_alba_accept.png", [this](Ref* s) { menuAcceptCallback(s); });
    accept->setAnchorPoint(Vec2(0.5f, 0));
    accept->setPosition(Vec2(midX + 250, y + 26));
    Menu* menu = Menu::create(deny, accept, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

void AlbaAcceptPopupLayer::menuRejectCallback(Ref*) {
    if (_denyCallback) {
        _denyCallback(this);
        SoundManager::getInstance()->playSoundByNo(kSoundDeny, false);
    }
    closeWithAnim();
}

void AlbaAcceptPopupLayer::menuAcceptCallback(Ref*) {
    if (_acceptCallback) {
        _acceptCallback(this);
        SoundManager::getInstance()->playSoundByNo(kSoundAccept, false);
    }
    closeWithAnim();
}
