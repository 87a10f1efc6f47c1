// The account transfer windows: the code of this account, the code input of the global and Korean free
// editions, and the confirmation of the found account. Their requests go out without a touch block, so
// a reply may come after its window closed: each request holds its window until the reply, a reply
// that only shows something is dropped then, and one that confirms what the server did still applies.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/SceneManager.h"
#include "base/ui/UserPhoto.h"
#include "base/util/Countdown.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/DeviceConnectCodeCreatePopupLayerGl.h"
#include "game/ui/popup/DeviceConnectCodeInputPopupLayerGl.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/popup/UserLoadCheckPopupLayerGl.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "network/requests/GlOptionRequests.h"

using namespace engine;
using popupkit::fromMid;
using popupkit::fromTopMid;
using popupkit::Placement;
namespace anchor = popupkit::anchor;

namespace {

const Size kSize(1000, 766);
const Size kCodeBox(752, 86);
constexpr float kMessageMargin = 250;
constexpr float kButtonDx = 200;
constexpr float kUserBarHeight = 228;
constexpr int kSoundButton = 32;
constexpr int kUserTypeNormal = 1;
constexpr int kRelationEach = 3;
constexpr const char* kCountdownKey = "deviceconnect_remain";

// The code window.
const Placement kCreateMessage{"row_message", 58, anchor::kCentre, fromTopMid(0, 221)};
const Placement kCreatePrompt{"prompt", 58, anchor::kCentre, fromTopMid(0, 347)};
const Placement kCreateCodeBox{"code_box", 0, anchor::kCentre, fromTopMid(0, 439)};
const Placement kCreateTime{"time", 58, anchor::kCentre, fromTopMid(0, 536)};
const Placement kCreateWarning{"warning", 70, anchor::kCentre, fromTopMid(0, 666)};
// The input window.
const Placement kInputMessage{"row_message", 58, anchor::kCentre, fromTopMid(0, 224)};
const Placement kInputCodeBox{"code_box", 0, anchor::kCentre, fromTopMid(0, 324)};
const Placement kInputOk{"popup_btn_ok", 0, anchor::kCentre, fromMid(0, 137)};
const Placement kInputCode{"code", 71, anchor::kCentre, fromTopMid(0, 324)};
const Placement kInputHint{"hint", 71, anchor::kCentre, fromTopMid(0, 324)};
const Placement kInputAchieveHint{"achieve_hint", 58, anchor::kCentre, fromTopMid(0, 451)};
// The confirmation.
const Placement kCheckUserBar{"user_bar", 0, anchor::kCentre, fromTopMid(0, 265)};
const Placement kCheckMessage{"row_message", 58, anchor::kCentre, fromTopMid(0, 472)};
const Placement kCheckCancel{"popup_btn_cancel", 0, anchor::kCentre, fromMid(-kButtonDx, 137)};
const Placement kCheckOk{"popup_btn_ok", 0, anchor::kCentre, fromMid(kButtonDx, 137)};

std::string dic(const char* key) {
    const char* text = DownDic::getInstance()->get(key);
    return text ? text : "";
}

void playButtonSound() {
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
}

Scale9Sprite* codeBoxPicture() {
    Scale9Sprite* box = Scale9Sprite::createWithSpriteFrameName("popup_listtable9.png");
    if (!box) box = Scale9Sprite::createOrPlaceholder("popup_listtable9.png");
    box->setContentSize(kCodeBox);
    return box;
}

// A message-styled label: wrapped at the table width less the margin, aligned by edition.
Label* placeMessage(Node* popup, const Rect& t, const Placement& p, const std::string& text) {
    return popupkit::placeLabel(popup, t, p, text, t.size.width - kMessageMargin);
}

// The frame of a popup-table row: title, close button as asked; false when the row or frame fails.
bool initRowFrame(PopupLayer* popup, int row, bool closable, PopupData*& data) {
    data = popupkit::rowOf(row, __func__);
    return data && popup->PopupLayer::init(kSize, data->getTitle(), closable);
}

// A window that has left the scene (closed, or its scene replaced) is not shown anything any more.
bool isShowing(const Node* window) {
    return window->isRunning();
}

void addToRunningScene(Node* node) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && node) scene->addChild(node);
}

Menu* menuAtOrigin(MenuItem* a, MenuItem* b) {
    Menu* menu = Menu::create(a, b, nullptr);
    menu->setPosition(Vec2::ZERO);
    return menu;
}

}  // namespace

// ---- the code of this account ----

DeviceConnectCodeCreatePopupLayerGl* DeviceConnectCodeCreatePopupLayerGl::create() {
    return createWithInit<DeviceConnectCodeCreatePopupLayerGl>();
}

bool DeviceConnectCodeCreatePopupLayerGl::init() {
    PopupData* row = nullptr;
    if (!initRowFrame(this, kRow, true, row)) return false;
    _popupNo = kRow;
    const Rect t = getTableRect();
    placeMessage(this, t, kCreateMessage, row->getMsg());
    placeMessage(this, t, kCreatePrompt, dic("deviceconnect_code_input"));
    _codeBox = popupkit::place(this, t, kCreateCodeBox, codeBoxPicture());
    _codeLabel = LabelFactory::create(71, "", Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
    _codeLabel->setName("code");
    _codeLabel->setAnchorPoint(anchor::kCentre);
    _codeLabel->setPosition(Vec2(kCodeBox.width / 2, kCodeBox.height / 2));
    _codeBox->addChild(_codeLabel);
    _timeLabel = popupkit::placeLabel(this, t, kCreateTime, "");
    placeMessage(this, t, kCreateWarning, dic("deviceconnect_code_warning"));
    return true;
}

void DeviceConnectCodeCreatePopupLayerGl::onEnter() {
    PopupLayer::onEnter();
    sendDataCodeCreate();
}

void DeviceConnectCodeCreatePopupLayerGl::sendDataCodeCreate() {
    if (auto* request = GlOptionLinkCodeHandler::create(
            controlrow::replyTo(this, &DeviceConnectCodeCreatePopupLayerGl::onRecvDataCodeCreate)))
        request->request();
}

void DeviceConnectCodeCreatePopupLayerGl::onRecvDataCodeCreate(GlOptionLinkCodeHandler* request) {
    if (!popupkit::replyAccepted(request, nullptr)) {
        if (isShowing(this)) runAction(RemoveSelf::create());
        return;
    }
    // The code only shows: a closed window drops it.
    if (!isShowing(this)) return;
    const Json::Value& reply = request->getResponseData();
    const long serverExpiry = std::atol(replyval::textOf(reply, "linkage_time").c_str());
    reset(replyval::textOf(reply, "linkage_code"), ServerManager::getInstance()->getTime(serverExpiry));
}

void DeviceConnectCodeCreatePopupLayerGl::reset(const std::string& code, long expiry) {
    _codeLabel->setString(code);
    _remainTime = std::max(0.0f, static_cast<float>(expiry - static_cast<long>(Clock::now())));
    setRemainTimeLabel(_remainTime);
    if (_remainTime > 0) schedule([this](float dt) { remainTimeStep(dt); }, 1.0f, kCountdownKey);
}

void DeviceConnectCodeCreatePopupLayerGl::setRemainTimeLabel(float seconds) {
    std::string rendering;
    GCCommonUtil::splitRemainTimeData(static_cast<int>(seconds), rendering);
    _timeLabel->setString(GCCommonUtil::fmtStr("%s : %s", dic("deviceconnect_code_expiration_date").c_str(),
                                               rendering.c_str()));
}

void DeviceConnectCodeCreatePopupLayerGl::remainTimeStep(float dt) {
    _remainTime = countdownLeft(_remainTime, dt);
    setRemainTimeLabel(_remainTime);
    if (_remainTime > 0) return;
    unschedule(kCountdownKey);
    timeOver();
}

void DeviceConnectCodeCreatePopupLayerGl::timeOver() {
    addToRunningScene(BasePopupLayer::createWithDB(kRowExpired));
    runAction(RemoveSelf::create());
}

// ---- the code input ----

template <class LinkRequest>
bool DeviceConnectCodeInputPopupLayer<LinkRequest>::init() {
    PopupData* row = nullptr;
    if (!initRowFrame(this, kRow, true, row)) return false;
    _popupNo = kRow;
    _gcInfo = GCInfo::getInstance();
    const Rect t = getTableRect();
    placeMessage(this, t, kInputMessage, row->getMsg());
    _codeBox = NamedButton(
        MenuItemSprite::create(codeBoxPicture(), nullptr, [this](Ref* s) { menuInputCallback(s); }),
        "popup_listtable9.png");
    popupkit::place(nullptr, t, kInputCodeBox, _codeBox);
    _okItem = popupart::frameButton("popup_btn_ok.png", [this](Ref* s) { menuOkCallback(s); });
    popupkit::place(nullptr, t, kInputOk, _okItem);
    addChild(menuAtOrigin(_codeBox, _okItem));
    _codeLabel = popupkit::placeLabel(this, t, kInputCode, "");
    _hintLabel = popupkit::placeLabel(this, t, kInputHint, dic("deviceconnect_code_guide"));
    placeMessage(this, t, kInputAchieveHint, dic("deviceconnect_code_achieve_hint"));
    return true;
}

template <class LinkRequest>
void DeviceConnectCodeInputPopupLayer<LinkRequest>::menuInputCallback(Ref*) {
    playButtonSound();
    // Hidden for good once the player has tapped the box.
    _hintLabel->setVisible(false);
    GCEditBoxLayer::createEditBox(this, _codeLabel->getString(), 0);
}

template <class LinkRequest>
void DeviceConnectCodeInputPopupLayer<LinkRequest>::complete(int, const std::string& text) {
    _codeLabel->setString(text);
}

template <class LinkRequest>
void DeviceConnectCodeInputPopupLayer<LinkRequest>::cancel(int) {}

template <class LinkRequest>
void DeviceConnectCodeInputPopupLayer<LinkRequest>::menuOkCallback(Ref*) {
    playButtonSound();
    sendDataCodeFind(_codeLabel->getString());
}

template <class LinkRequest>
void DeviceConnectCodeInputPopupLayer<LinkRequest>::sendDataCodeFind(const std::string& code) {
    if (auto* request = GlOptionLinkUserHandler::create(
            code, controlrow::replyTo(this, &DeviceConnectCodeInputPopupLayer::onRecvDataCodeFind)))
        request->request();
}

template <class LinkRequest>
void DeviceConnectCodeInputPopupLayer<LinkRequest>::onRecvDataCodeFind(GlOptionLinkUserHandler* request) {
    // A refusal keeps the typed code for another try.
    if (!popupkit::replyAccepted(request, nullptr)) return;
    // The confirmation would only show: a closed window drops it.
    if (!isShowing(this)) return;
    const Json::Value& reply = request->getResponseData();
    _userId = replyval::textOf(reply, "linkage_id");
    userLoadCheck(_userId, replyval::textOf(reply, "linkage_nickname"),
                  std::atoi(replyval::textOf(reply, "linkage_level").c_str()));
}

template <class LinkRequest>
void DeviceConnectCodeInputPopupLayer<LinkRequest>::userLoadCheck(const std::string& userId,
                                                                  const std::string& nickname, int level) {
    // The confirmation's answers keep this window alive while they run.
    retain();
    std::shared_ptr<DeviceConnectCodeInputPopupLayer> keep(this, [](Node* w) { w->release(); });
    addToRunningScene(UserLoadCheckPopupLayerGl::create(
        userId, nickname, level, [keep] { keep->userLoadCheckYes(); }, [keep] { keep->userLoadCheckNo(); }));
}

template <class LinkRequest>
void DeviceConnectCodeInputPopupLayer<LinkRequest>::userLoadCheckYes() {
    sendDataLinkUserAssign(_userId, _codeLabel->getString());
}

template <class LinkRequest>
void DeviceConnectCodeInputPopupLayer<LinkRequest>::userLoadCheckNo() {
    if (isShowing(this)) closeWithAnim();
}

template <class LinkRequest>
void DeviceConnectCodeInputPopupLayer<LinkRequest>::sendDataLinkUserAssign(const std::string& userId,
                                                                           const std::string& code) {
    if (auto* request = LinkRequest::create(
            userId, code,
            controlrow::replyTo(this, &DeviceConnectCodeInputPopupLayer::onRecvDataLinkUserAssign)))
        request->request();
}

template <class LinkRequest>
void DeviceConnectCodeInputPopupLayer<LinkRequest>::onRecvDataLinkUserAssign(LinkRequest* request) {
    if (!popupkit::replyAccepted(request, nullptr)) return;
    // The server has tied the device to the account: applied even when the window has closed.
    _gcInfo->setUserId(_userId);
    SceneManager::getInstance()->goLogin();
}

template class DeviceConnectCodeInputPopupLayer<GlOptionLinkAssignHandler>;
template class DeviceConnectCodeInputPopupLayer<KrFreeOptionLinkAssignHandler>;

DeviceConnectCodeInputPopupLayerGl* DeviceConnectCodeInputPopupLayerGl::create() {
    return createWithInit<DeviceConnectCodeInputPopupLayerGl>();
}

DeviceConnectCodeInputPopupLayerKrFree* DeviceConnectCodeInputPopupLayerKrFree::create() {
    return createWithInit<DeviceConnectCodeInputPopupLayerKrFree>();
}

// ---- the confirmation ----

UserLoadCheckPopupLayerGl* UserLoadCheckPopupLayerGl::create(const std::string& userId,
                                                             const std::string& nickname, int level,
                                                             const Callback& okCallback,
                                                             const Callback& cancelCallback) {
    return createWithInit<UserLoadCheckPopupLayerGl>(userId, nickname, level, okCallback, cancelCallback);
}

bool UserLoadCheckPopupLayerGl::init(const std::string& userId, const std::string& nickname, int level,
                                     const Callback& okCallback, const Callback& cancelCallback) {
    PopupData* row = nullptr;
    if (!initRowFrame(this, kRow, false, row)) return false;
    _popupNo = kRow;
    _okCallback = okCallback;
    _cancelCallback = cancelCallback;
    const Rect t = getTableRect();
    UserBar* bar = UserBar::create(userId, nickname, kUserTypeNormal, kRelationEach, level, nullptr);
    if (bar) FitNodeByHeight(bar, kUserBarHeight);
    _userBar = popupkit::place(this, t, kCheckUserBar, bar);
    placeMessage(this, t, kCheckMessage, row->getMsg());
    MenuItem* cancel =
        popupart::frameButton("popup_btn_cancel.png", [this](Ref* s) { menuCancelCallback(s); });
    popupkit::place(nullptr, t, kCheckCancel, cancel);
    MenuItem* ok = popupart::frameButton("popup_btn_ok.png", [this](Ref* s) { menuOkCallback(s); });
    popupkit::place(nullptr, t, kCheckOk, ok);
    addChild(menuAtOrigin(cancel, ok));
    return true;
}

void UserLoadCheckPopupLayerGl::answer(Callback callback, bool withSound) {
    if (withSound) playButtonSound();
    retain();
    if (callback) callback();
    closeWithAnim();
    release();
}

void UserLoadCheckPopupLayerGl::menuOkCallback(Ref*) {
    answer(_okCallback, true);
}

void UserLoadCheckPopupLayerGl::menuCancelCallback(Ref*) {
    answer(_cancelCallback, true);
}

void UserLoadCheckPopupLayerGl::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK && _closeItem && _closeItem->isVisible())
        answer(_cancelCallback, false);
}
