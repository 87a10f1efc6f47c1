#include "game/ui/popup/AlbaRejectPopupLayer.h"

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/text/Label.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/PopupKit.h"
#include "game/user/PlayerUser.h"

using namespace engine;

namespace {

using popupkit::Placement;
namespace anchor = popupkit::anchor;

const Size kPopupSize(1000, 766);
constexpr float kTextMargin = 168;
constexpr int kEditTag = 0;

// The texts are wrapped at the table width less the margin; the buttons are named after their frames.
const Placement kMessage{"message", 41, anchor::kCentre, popupkit::fromTopMid(0, 237)};
const Placement kExplanation{"explanation", 41, anchor::kCentre, popupkit::fromTopMid(0, 521)};
const Placement kEdit{"popup_btn_msgedit", 0, anchor::kCentre, popupkit::fromTopMid(0, 379)};
const Placement kNo{"popup_btn_no", 0, anchor::kMidBottom, popupkit::fromMid(-250, 26)};
const Placement kYes{"popup_btn_yes", 0, anchor::kMidBottom, popupkit::fromMid(250, 26)};

MenuItem* button(Menu* menu, const Rect& table, const Placement& p, const ccMenuCallback& callback) {
    return static_cast<MenuItem*>(popupkit::place(menu, table, p, SpriteMenuItem(p.element, callback)));
}

}  // namespace

AlbaRejectPopupLayer* AlbaRejectPopupLayer::create(FixedObject* station, const ccMenuCallback& yesCallback) {
    return createWithInit<AlbaRejectPopupLayer>(station, yesCallback);
}

bool AlbaRejectPopupLayer::init(FixedObject* station, const ccMenuCallback& yesCallback) {
    DownDic* dic = DownDic::getInstance();
    if (!PopupLayer::init(kPopupSize, dic->get("alba_reject_title"), false)) return false;
    _station = station;
    _yesCallback = yesCallback;
    _message = fmtChecked(dic->get("alba_reject_msg_send"), PlayerUser::getInstance()->getNickName().c_str());

    const Rect r = getTableRect();
    _messageLabel = popupkit::placeLabel(this, r, kMessage, _message, r.size.width - kTextMargin);
    _explanationLabel =
        popupkit::placeLabel(this, r, kExplanation, dic->get("alba_reject_msg"), r.size.width - kTextMargin);

    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    _editButton = button(menu, r, kEdit, [this](Ref* s) { menuChangeMsgCallback(s); });
    _noButton = button(menu, r, kNo, [this](Ref* s) { menuNoCallback(s); });
    _yesButton = button(menu, r, kYes, [this](Ref* s) { menuYesCallback(s); });
    return _editButton && _noButton && _yesButton;
}

void AlbaRejectPopupLayer::onEnter() {
    PopupLayer::onEnter();
    SoundManager::getInstance()->playSoundByNo(kSoundOpen, false);
}

void AlbaRejectPopupLayer::menuChangeMsgCallback(Ref*) {
    GCEditBoxLayer::createEditBox(this, _message, kEditTag);
}

void AlbaRejectPopupLayer::complete(int, const std::string& text) {
    ClientAwardManager* awards = ClientAwardManager::getInstance();
    if (!awards->isCompleted(kAwardEdited)) awards->sendDataAwardComplete(kAwardEdited);
    _message = text;
    if (_messageLabel) _messageLabel->setString(_message);
}

void AlbaRejectPopupLayer::cancel(int) {}

void AlbaRejectPopupLayer::menuNoCallback(Ref*) {
    closeWithAnim();
}

void AlbaRejectPopupLayer::menuYesCallback(Ref*) {
    // A copy: the callback may take the popup off the scene.
    const ccMenuCallback callback = _yesCallback;
    if (callback) callback(this);
    closeWithAnim();
}
