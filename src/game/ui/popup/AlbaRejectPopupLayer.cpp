#include "game/ui/popup/AlbaRejectPopupLayer.h"

#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/SoundManager.h"
#include "game/user/PlayerUser.h"

using namespace engine;

namespace {

const Size kPopupSize(1000, 766);
constexpr int kTextStyle = 41;
constexpr float kTextMargin = 168;
constexpr int kEditTag = 0;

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
    const float midX = r.origin.x + r.size.width / 2;
    const float top = r.origin.y + r.size.height;
    const TextHAlignment align = edition::is(edition::Japan) ? TextHAlignment::LEFT : TextHAlignment::CENTER;
    auto text = [&](const std::string& s, float y) {
        Label* l = LabelFactory::create(kTextStyle, s, Size(r.size.width - kTextMargin, 0), align,
                                        TextVAlignment::CENTER);
        if (l) {
            l->setAnchorPoint(Vec2(0.5f, 0.5f));
            l->setPosition(Vec2(midX, y));
            addChild(l);
        }
        return l;
    };
    _messageLabel = text(_message, top - 237);
    _explanationLabel = text(dic->get("alba_reject_msg"), top - 521);

    _editButton = SpriteMenuItem("popup_btn_msgedit", [this](Ref* s) { menuChangeMsgCallback(s); });
    _noButton = SpriteMenuItem("popup_btn_no", [this](Ref* s) { menuNoCallback(s); });
    _yesButton = SpriteMenuItem("popup_btn_yes", [this](Ref* s) { menuYesCallback(s); });
    if (!_editButton || !_noButton || !_yesButton) return false;
    _editButton->setPosition(Vec2(midX, top - 379));
    _noButton->setAnchorPoint(Vec2(0.5f, 0));
    _noButton->setPosition(Vec2(midX - 250, r.origin.y + 26));
    _yesButton->setAnchorPoint(Vec2(0.5f, 0));
    _yesButton->setPosition(Vec2(midX + 250, r.origin.y + 26));
    Menu* menu = Menu::create(_editButton, _noButton, _yesButton, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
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
