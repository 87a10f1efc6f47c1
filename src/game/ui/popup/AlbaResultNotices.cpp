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
#include "game/ui/popup/PopupKit.h"

using namespace engine;

namespace {

// Handed to the frame by build, so the rejected, cancelled and completed notices have one size and
// one set of offsets fits them.
const Size kNoticeSize(1000, 766);
constexpr int kNameStyle = 23;
constexpr int kTextStyle = 41;
constexpr int kHeadingStyle = 39;
constexpr float kPictureScale = 1.5f;
// Kind numbers for the first argument of RewardInfo. Gold is also cost type 2 in the cost-lack box
// of BasePopupLayer.
constexpr int kRewardGold = 2;
constexpr int kRewardXp = 1;
constexpr float kMarkFontSize = 24;

}  // namespace

namespace albanotice {

// Both data rows are looked up before the frame is made, so a missing object or property returns
// false with nothing built. The callbacks belong to the notice that calls, because each class has
// its own menu methods. Code that adds more to the body must run after a true result.
bool build(PopupLayer* notice, const std::string& titleKey, const std::string& userId,
           const std::string& nickname, int level, int objectNo, const ccMenuCallback& visitCallback,
           const ccMenuCallback& okCallback) {
    DataDB* db = DataDB::getInstance();
    ObjectData* object = db->getObjectData(objectNo);
    // The property row is found through the object, so a missing object skips the second lookup
    // and the test below covers both cases.
    ObjectPropertyData* property = object ? db->getObjectPropertyData(object->getPropertyNo()) : nullptr;
    if (!object || !property) return false;
    if (!notice->init(kNoticeSize, DownDic::getInstance()->get(titleKey), false)) return false;
    // Read after init has built the frame, since the spots below are resolved against this table.
    const Rect r = notice->getTableRect();
    using namespace popupkit;
    using namespace popupkit::anchor;
    // Anchor fraction of the table's top left corner. Offsets then count right and, with y
    // pointing up, negative downwards: (273, -277) lies 273 right of the left edge and 277 below
    // the top edge.
    const Vec2 fromTopLeft(0, 1);

    // The user bar gets an empty callback; leaving for the other player's shop goes through the
    // visit button below.
    place(notice, r, {"user_bar", 0, kCentre, {fromTopLeft, Vec2(273, -277)}},
          UserBar::create(albapopup::otherPlayer(userId, nickname, level), ccMenuCallback()));
    place(notice, r, {"object_panel", 0, kCentre, {fromTopLeft, Vec2(656, -277)}},
          albapopup::table9("popup_listtable9.png", Size(394, 275)));
    // The panel is 275 high around -277, so it reaches from about -139 to -414. The name at -168
    // sits just inside its top edge and the picture at -298 below the name.
    placeLabel(notice, r, {"object_name", kNameStyle, kCentre, {fromTopLeft, Vec2(656, -168)}},
               property->getName());
    // The picture may be null. The notice is then shown without it, and the result of build does
    // not change.
    if (Node* picture = placeFile(notice, r, {"object_picture", 0, kCentre, {fromTopLeft, Vec2(656, -298)}},
                                  object->getIconFullPath(), Size(100, 100)))
        picture->setScale(kPictureScale);
    MenuItem* visit = popupart::frameButton("popup_btn_visit_yellow.png", visitCallback);
    // No parent is given here: the two buttons are only positioned, and become children of the
    // menu created below. A node can have just one parent, so adding them to the notice first
    // would clash with that.
    place(nullptr, r, {"popup_btn_visit_yellow", 0, kMidBottom, fromMid(-250, 26)}, visit);
    MenuItem* ok = popupart::frameButton("popup_btn_ok.png", okCallback);
    place(nullptr, r, {"popup_btn_ok", 0, kMidBottom, fromMid(250, 26)}, ok);
    // The null pointer ends the variable argument list and has to stay last.
    Menu* menu = Menu::create(visit, ok, nullptr);
    // The button positions were worked out in the notice's coordinates, so the menu must sit at
    // zero; any other position would shift both buttons.
    menu->setPosition(Vec2::ZERO);
    notice->addChild(menu);
    return true;
}

// Needs a notice that build has already framed, since it measures the table again. The line may
// use the table's width less 168, which leaves 84 free on each side of the centred text.
Label* addText(PopupLayer* notice, const std::string& text) {
    const Rect r = notice->getTableRect();
    return popupkit::placeLabel(
        notice, r, {"message", kTextStyle, popupkit::anchor::kCentre, popupkit::fromTopMid(0, 504)}, text,
        r.size.width - 168);
}

// The id comes in as a reference to the notice's own member, so it lives only as long as the
// notice. The retain keeps both alive through the scene change and the removal, and the release at
// the end may destroy the notice; nothing may touch it after that.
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

// The buttons' callbacks capture this without retaining it. They are held by menu items below the
// notice in the node tree, so the notice does not keep itself alive through them.
bool AlbaRejectedPopupLayer::init(const std::string& userId, const std::string& nickname, int level,
                                  int objectNo, const std::string& message) {
    if (!albanotice::build(
            this, "alba_rejected_title", userId, nickname, level, objectNo,
            [this](Ref* s) { menuVisitCallback(s); }, [this](Ref* s) { menuOkCallback(s); }))
        return false;
    // Copied, because the visit button is pressed long after the arguments of init are gone.
    _userId = userId;
    // As received: the other player's text is never a format.
    _message = albanotice::addText(this, message);
    return true;
}

// Played on entering the scene and not in init, so a notice that is created but not shown stays
// silent.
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
    // Here the dictionary text is the format and the nickname its argument, so a percent sign in
    // the nickname is plain text.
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

// Builds the shared body, then the reward area in place of a text line. Heading and panel are
// always added; the two rewards and the time mark appear only for amounts above zero.
bool AlbaCompletedPopupLayer::init(const std::string& userId, const std::string& nickname, int level,
                                   int objectNo, int gold, int experience, int cutTime) {
    if (!albanotice::build(
            this, "alba_completed_title", userId, nickname, level, objectNo,
            [this](Ref* s) { menuVisitCallback(s); }, [this](Ref* s) { menuOkCallback(s); }))
        return false;
    _userId = userId;
    const Rect r = getTableRect();
    DownDic* dic = DownDic::getInstance();
    using namespace popupkit;
    using namespace popupkit::anchor;
    placeLabel(this, r, {"reward_title", kHeadingStyle, kCentre, fromMid(0, 318)},
               dic->get("albarequest_popup_rewardtitle"));
    place(this, r, {"reward_panel", 0, kCentre, fromMid(0, 234)},
          albapopup::table9("popup_listtable9.png", Size(891, 104)));
    // Each bar has a fixed half of the panel, gold at -229 and experience at +229 from the middle.
    // With gold 0 and experience 50 the right bar stays where it is and the left half is empty.
    if (gold > 0)
        place(this, r, {"reward_gold", 0, kCentre, fromMid(-229, 234)},
              RewardInfoBar::create(RewardInfo(kRewardGold, -1, gold)));
    if (experience > 0)
        place(this, r, {"reward_xp", 0, kCentre, fromMid(229, 234)},
              RewardInfoBar::create(RewardInfo(kRewardXp, -1, experience)));
    if (cutTime > 0) {
        // Anchored at its right middle, so the mark's right edge is at x 949; at 380 wide it
        // begins at 569.
        Node* mark = placeFrame(this, r, {"time_mark", 0, kMidRight, fromOrigin(949, 329)},
                                "popup_mark_timereduce.png", Size(380, 86));
        const std::string text =
            fmtStr("%s %s", timeStr_simple(cutTime).c_str(), dic->get("shorten_with_exclamation_mark"));
        // No label is made without the mark, because the label becomes its child and is placed in
        // its coordinates.
        if (Label* label = mark ? albapopup::ttfLabel(text, kMarkFontSize, Color3B(255, 0, 0)) : nullptr) {
            label->setName("text");
            // Practically the middle of the 380 by 86 mark, which is (190, 43).
            label->setPosition(Vec2(189, 43));
            mark->addChild(label);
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
