// The three part-timer result notices over one body.
#include "app/SceneManager.h"
#include "base/ui/UserPhoto.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "common/RewardInfo.h"
#include "common/RewardInfoWidgets.h"
#include "db/DataDB.h"
#include "db/ObjectPropertyData.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/AlbaCanceledPopupLayer.h"
#include "game/ui/popup/AlbaCompletedPopupLayer.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/AlbaRejectedPopupLayer.h"
#include "game/ui/popup/AlbaResultNotice.h"

using namespace engine;
using albapopup::place;

namespace {

const Size kNoticeSize(1000, 766);
constexpr int kNameStyle = 23;
constexpr int kTextStyle = 41;
constexpr int kHeadingStyle = 39;
constexpr float kPictureScale = 1.5f;
constexpr int kRewardGold = 2;
constexpr int kRewardXp = 1;
constexpr float kMarkFontSize = 24;

const Vec2 kCentre(0.5f, 0.5f);

}  // namespace

namespace albanotice {

bool build(PopupLayer* notice, const std::string& titleKey, const std::string& userId,
           const std::string& nickname, int level, int objectNo, const ccMenuCallback& visitCallback,
           const ccMenuCallback& okCallback) {
    DataDB* db = DataDB::getInstance();
    ObjectData* object = db->getObjectData(objectNo);
    ObjectPropertyData* property = object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
    if (!object || !property) return false;
    if (!notice->init(kNoticeSize, DownDic::getInstance()->get(titleKey), false)) return false;
    const Rect r = notice->getTableRect();
    const float x = r.origin.x, top = r.origin.y + r.size.height, midX = x + r.size.width / 2;

    place(notice, UserBar::create(albapopup::otherPlayer(userId, nickname, level), ccMenuCallback()),
          "user_bar", kCentre, Vec2(x + 273, top - 277));
    place(notice, albapopup::table9("popup_listtable9.png", Size(394, 275)), "object_panel", kCentre,
          Vec2(x + 656, top - 277));
    place(notice,
          LabelFactory::create(kNameStyle, property->getName(), Size::ZERO, TextHAlignment::CENTER,
                               TextVAlignment::CENTER),
          "object_name", kCentre, Vec2(x + 656, top - 168));
    if (Sprite* picture = Sprite::createOrPlaceholder(object->getIconFullPath())) {
        picture->setScale(kPictureScale);
        place(notice, picture, "object_picture", kCentre, Vec2(x + 656, top - 298));
    }
    MenuItem* visit = popupart::frameButton("popup_btn_visit_yellow.png", visitCallback);
    visit->setAnchorPoint(Vec2(0.5f, 0));
    visit->setPosition(Vec2(midX - 250, r.origin.y + 26));
    MenuItem* ok = popupart::frameButton("popup_btn_ok.png", okCallback);
    ok->setAnchorPoint(Vec2(0.5f, 0));
    ok->setPosition(Vec2(midX + 250, r.origin.y + 26));
    Menu* menu = Menu::create(visit, ok, nullptr);
    menu->setPosition(Vec2::ZERO);
    notice->addChild(menu);
    return true;
}

Label* addText(PopupLayer* notice, const std::string& text) {
    const Rect r = notice->getTableRect();
    Label* label = LabelFactory::create(kTextStyle, text, Size(r.size.width - 168, 0),
                                        albapopup::longTextAlignment(), TextVAlignment::CENTER);
    place(notice, label, "message", kCentre,
          Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height - 504));
    return label;
}

void visit(PopupLayer* notice, const std::string& userId) {
    notice->retain();
    SceneManager::getInstance()->goBuddyGame(userId);
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
    notice->removeFromParent();
    notice->release();
}

void ok(PopupLayer* notice) {
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
    notice->closeWithAnim();
}

}  // namespace albanotice

// ---- AlbaRejectedPopupLayer ----

AlbaRejectedPopupLayer* AlbaRejectedPopupLayer::create(const std::string& userId, const std::string& nickname,
                                                       int level, int objectNo, const std::string& message) {
    return createWithInit<AlbaRejectedPopupLayer>(userId, nickname, level, objectNo, message);
}

bool AlbaRejectedPopupLayer::init(const std::string& userId, const std::string& nickname, int level,
                                  int objectNo, const std::string& message) {
    if (!albanotice::build(
            this, "alba_rejected_title", userId, nickname, level, objectNo,
            [this](Ref* s) { menuVisitCallback(s); }, [this](Ref* s) { menuOkCallback(s); }))
        return false;
    _userId = userId;
    // As received: the other player's text is never a format.
    _message = albanotice::addText(this, message);
    return true;
}

void AlbaRejectedPopupLayer::onEnter() {
    PopupLayer::onEnter();
    SoundManager::getInstance()->playSoundByNo(albanotice::kSoundOpen, false);
}

void AlbaRejectedPopupLayer::menuVisitCallback(Ref*) {
    albanotice::visit(this, _userId);
}

void AlbaRejectedPopupLayer::menuOkCallback(Ref*) {
    albanotice::ok(this);
}

// ---- AlbaCanceledPopupLayer ----

AlbaCanceledPopupLayer* AlbaCanceledPopupLayer::create(const std::string& userId, const std::string& nickname,
                                                       int level, int objectNo) {
    return createWithInit<AlbaCanceledPopupLayer>(userId, nickname, level, objectNo);
}

bool AlbaCanceledPopupLayer::init(const std::string& userId, const std::string& nickname, int level,
                                  int objectNo) {
    if (!albanotice::build(
            this, "alba_canceled_title", userId, nickname, level, objectNo,
            [this](Ref* s) { menuVisitCallback(s); }, [this](Ref* s) { menuOkCallback(s); }))
        return false;
    _userId = userId;
    _message = albanotice::addText(
        this, fmtChecked(DownDic::getInstance()->get("alba_canceled_msg"), nickname.c_str()));
    return true;
}

void AlbaCanceledPopupLayer::onEnter() {
    PopupLayer::onEnter();
    SoundManager::getInstance()->playSoundByNo(albanotice::kSoundOpen, false);
}

void AlbaCanceledPopupLayer::menuVisitCallback(Ref*) {
    albanotice::visit(this, _userId);
}

void AlbaCanceledPopupLayer::menuOkCallback(Ref*) {
    albanotice::ok(this);
}

// ---- AlbaCompletedPopupLayer ----

AlbaCompletedPopupLayer* AlbaCompletedPopupLayer::create(const std::string& userId,
                                                         const std::string& nickname, int level, int objectNo,
                                                         int gold, int experience, int cutTime) {
    return createWithInit<AlbaCompletedPopupLayer>(userId, nickname, level, objectNo, gold, experience,
                                                   cutTime);
}

bool AlbaCompletedPopupLayer::init(const std::string& userId, const std::string& nickname, int level,
                                   int objectNo, int gold, int experience, int cutTime) {
    if (!albanotice::build(
            this, "alba_completed_title", userId, nickname, level, objectNo,
            [this](Ref* s) { menuVisitCallback(s); }, [this](Ref* s) { menuOkCallback(s); }))
        return false;
    _userId = userId;
    const Rect r = getTableRect();
    const float midX = r.origin.x + r.size.width / 2, y = r.origin.y;
    DownDic* dic = DownDic::getInstance();
    place(this,
          LabelFactory::create(kHeadingStyle, dic->get("albarequest_popup_rewardtitle"), Size::ZERO,
                               TextHAlignment::CENTER, TextVAlignment::CENTER),
          "reward_title", kCentre, Vec2(midX, y + 318));
    place(this, albapopup::table9("popup_listtable9.png", Size(891, 104)), "reward_panel", kCentre,
          Vec2(midX, y + 234));
    if (gold > 0)
        place(this, RewardInfoBar::create(RewardInfo(kRewardGold, -1, gold)), "reward_gold", kCentre,
              Vec2(midX - 229, y + 234));
    if (experience > 0)
        place(this, RewardInfoBar::create(RewardInfo(kRewardXp, -1, experience)), "reward_xp", kCentre,
              Vec2(midX + 229, y + 234));
    if (cutTime > 0) {
        if (Sprite* mark = albapopup::frameSprite("popup_mark_timereduce.png", Size(380, 86))) {
            const std::string text =
                fmtStr("%s %s", timeStr_simple(cutTime).c_str(), dic->get("shorten_with_exclamation_mark"));
            if (Label* label = albapopup::ttfLabel(text, kMarkFontSize, Color3B(255, 0, 0))) {
                label->setName("text");
                label->setPosition(Vec2(189, 43));
                mark->addChild(label);
            }
            place(this, mark, "time_mark", Vec2(1, 0.5f), Vec2(r.origin.x + 949, y + 329));
        }
    }
    return true;
}

void AlbaCompletedPopupLayer::onEnter() {
    PopupLayer::onEnter();
    SoundManager::getInstance()->playSoundByNo(albanotice::kSoundOpen, false);
}

void AlbaCompletedPopupLayer::menuVisitCallback(Ref*) {
    albanotice::visit(this, _userId);
}

void AlbaCompletedPopupLayer::menuOkCallback(Ref*) {
    albanotice::ok(this);
}
