/*
 * Builds the account tab and runs the sign-in, linking, language and device-transfer flows behind
 * its rows. A tap reaches its flow through menuToggleCallback or menuButtonCallback, and answers
 * return through callbacks wrapped by lifeline. A switch and its ConfigManager flag describe the
 * same state, so the answer handlers change them together. A Game Center sign-in stores platform
 * type and id in GCInfo before it searches for an account, and the link steps read the type from
 * there. The edition decides which rows, sizes and link requests are used.
 */
#include "game/ui/option/OptionAccountPage.h"

#include "adaptor/GameCenterAdaptor.h"
#include "app/SceneManager.h"
#include "base/util/DownFileUtils.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "factory/LabelFactory.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/PictureManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/DeviceConnectCodeCreatePopupLayerGl.h"
#include "game/ui/popup/DeviceConnectCodeInputPopupLayerGl.h"
#include "game/ui/popup/LanguageSelectPopupLayerGl.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/ui/popup/ProfilePicutreChangePopupLayer.h"
#include "game/ui/popup/UserLoadCheckPopupLayerGl.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "network/requests/GlOptionRequests.h"
#include "platform/FacebookManager.h"
#include "platform/GameCenterManager.h"
#include "platform/GuestManager.h"
#include "platform/MyDevice.h"
#include "platform/RidivManager.h"

using namespace engine;
using engine::extension::ScrollView;

namespace {
// Row content reaches 402 to each side of the row's middle, and a title beside an icon starts 116
// further in. In a row 889 wide the content starts at 444.5 - 402 = 42.5 and such a title at
// 158.5.
constexpr float kHalfSpan = 402, kIconRoom = 116;
constexpr int kTitleStyle = 105, kTapSound = 32;
// The language and withdraw buttons share tag 3. Each edition lists just one of them, and
// menuButtonCallback checks the edition to tell them apart.
constexpr int kPictureTag = 2, kLanguageTag = 3, kWithdrawTag = 3;
constexpr int kGameCenterPlatform = 2, kDevicePlatform = 6;
// Values of "type" in the platforms' answers to a sign-in or sign-out.
constexpr int kSignedIn = 1, kSignedOut = 2, kNotSignedIn = 3;
constexpr int kDisconnectRow = 7002, kDeviceConnectRow = 7003, kCarryRow = 7004, kCarryByPlatformRow = 7005;
constexpr int kLinkRow = 7011, kLinkRefusedRow = 7014;
constexpr int kFacebookPlatform = 1, kSecondGameCenterPlatform = 3, kRidivPlatform = 4, kOwnIdPlatform = 5;
// The global list: 889 wide, slots of 124 with 8 between them, panel 520 high from y 96.
constexpr float kSlotListWidth = 889, kSlot = 132, kSlotHalf = 62;
constexpr float kGlobalPanelHeight = 520, kGlobalPanelBottom = 96;
// The stand-alone list: rows stacked 16 apart, panel 586 high from y 30.
constexpr float kStackGap = 16, kStackMargin = 8;
constexpr float kStandAlonePanelHeight = 586, kStandAlonePanelBottom = 30;
// The scroll view is 58 lower than its panel: 520 - 58 = 462 in the global edition, 586 - 58 = 528
// in the stand-alone one.
constexpr float kPanelInset = 30, kViewInset = 58;

// Popups go on the running scene and not on this page, so they are not children of the tab. A null
// popup or no scene shows nothing.
void show(Node* popup) {
    if (!popup) return;
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->addChild(popup);
}

// The message box `make` builds from a popup row's title, message and icon, on the running scene; a
// missing row is logged and shows nothing.
template <class Make>
void showRowBox(int no, Make make) {
    PopupData* row = DataDB::getInstance()->getPopupData(no);
    if (!row) {
        log("OptionAccountPage: no popup row %d", no);
        return;
    }
    // `make` runs before this function returns, so its lambda may capture the caller's locals by
    // reference.
    show(make(row->getTitle(), row->getMsg(), row->getIconFullPath()));
}
using Texts = const std::string&;

// The player's id on the stored platform, for the types that have a platform manager.
bool platformIdOf(int type, std::string* id) {
    // Types 2 and 3 share one manager. A type that returns false leaves *id as it was, so the
    // caller has to test the result before it uses the id.
    switch (type) {
        case kFacebookPlatform:
            *id = FacebookManager::getInstance()->getUserId();
            return true;
        case kGameCenterPlatform:
        case kSecondGameCenterPlatform:
            *id = GameCenterManager::getInstance()->getUserId();
            return true;
        case kRidivPlatform:
            *id = RidivManager::getInstance()->getUserId();
            return true;
        case kOwnIdPlatform:
            return false;
        default:
            GAME_ASSERT(false, "no platform to link: the search offers no move for this platform type");
            return false;
    }
}
}  // namespace

bool OptionAccountPage::init(const Size& size) {
    if (!Layer::init()) return false;
    gcInfo = GCInfo::getInstance();
    // Remembered so that setJsonDeviceToPlatformData can tell whether a link has changed the
    // account, which calls for a new login.
    userIdAtOpen = gcInfo->getUserId();
    setContentSize(size);
    const bool global = edition().global;
    const float panelHeight = global ? kGlobalPanelHeight : kStandAlonePanelHeight;
    const float panelBottom = global ? kGlobalPanelBottom : kStandAlonePanelBottom;
    optionkit::addPanel(this, Rect(kPanelInset, panelBottom, size.width - 2 * kPanelInset, panelHeight));

    // The rows are children of this page, so their callbacks capture it directly. Platform and
    // server answers, which come later, go through lifeline.guard instead.
    auto toggle = [this](Ref* s) { menuToggleCallback(s); };
    auto button = [this](Ref* s) { menuButtonCallback(s); };
    std::vector<Node*> rows;
    Node* hidden = nullptr;
    rows.push_back(createListNodeGameCenterConnect(toggle));
    if (global) {
        rows.push_back(createListNodeFacebookConnect(toggle));
        rows.push_back(createListNodePictureVisible(toggle));
        rows.push_back(createListNodeLanguageSelect(button));
        rows.push_back(createListNodeDeviceConnect(button));
    } else {
        // The stand-alone tab does not list this row but still builds it, which gives
        // facebookSwitch an item for the platform's answers to set.
        hidden = createListNodeFacebookConnect(toggle);
        rows.push_back(createListNodeDeviceConnect(button));
        rows.push_back(optionkit::appInfoListNode());
        rows.push_back(optionkit::withdrawRow(button));
    }
    layOutList(rows, hidden);

    ConfigManager* config = ConfigManager::getInstance();
    // The rows have to be built by now, since switchRow fills in the switch pointers; setSwitch
    // passes over a null one.
    setSwitch(gameCenterSwitch, config->isGameCenterConnect());
    setSwitch(facebookSwitch, config->isFacebookConnect());
    setSwitch(pictureSwitch, config->isPictureVisible());
    return true;
}

void OptionAccountPage::layOutList(const std::vector<Node*>& given, Node* hidden) {
    // A row whose frame could not be made is null. Dropping it here, before anything is measured,
    // keeps it from leaving a gap.
    std::vector<Node*> rows;
    for (Node* row : given)
        if (row) rows.push_back(row);
    const bool global = edition().global;
    Layer* list = Layer::create();
    list->setIgnoreAnchorPointForPosition(false);
    list->setAnchorPoint(Vec2::ZERO);
    float width = kSlotListWidth, height = 0;
    if (global) {
        // Each slot counts 124 plus a gap of 8, and the last one needs no gap: five rows give 5 x
        // 132 - 8 = 652.
        height = rows.empty() ? 0 : kSlot * rows.size() - 8;
    } else {
        // The first row alone sets the width, so the rows are taken to be equally wide.
        width = (rows.empty() ? 0 : rows.front()->getContentSize().width) + kStackMargin;
        // Rows 100, 100 and 80 high add up to 328 with their gaps; taking back the last gap leaves
        // 312.
        for (Node* row : rows) height += row->getContentSize().height + kStackGap;
        if (!rows.empty()) height -= kStackGap;
    }
    list->setContentSize(Size(width, height));
    float top = height;
    for (size_t i = 0; i < rows.size(); ++i) {
        Node* row = rows[i];
        row->setAnchorPoint(Vec2(0.5f, 0.5f));
        if (global) {
            // In a list 652 high the five centres lie at 590, 458, 326, 194 and 62, so the last
            // slot ends exactly at the bottom edge.
            row->setPosition(Vec2(width / 2, height - kSlotHalf - kSlot * i));
        } else {
            const float h = row->getContentSize().height;
            // `top` is the upper edge of the current row. With rows of 100, 100 and 80 in a height
            // of 312, the centres come to 262, 146 and 40.
            row->setPosition(Vec2(width / 2, top - h / 2));
            top -= h + kStackGap;
        }
        list->addChild(row);
    }
    // The hidden row takes no part in the height or the positions. Being a child of the list keeps
    // it, and the switch inside it, alive.
    if (hidden) {
        hidden->setPosition(Vec2::ZERO);
        hidden->setVisible(false);
        list->addChild(hidden);
    }
    const Size page = getContentSize();
    const float panelHeight = global ? kGlobalPanelHeight : kStandAlonePanelHeight;
    const float panelBottom = global ? kGlobalPanelBottom : kStandAlonePanelBottom;
    const Size view(width, panelHeight - kViewInset);
    ScrollView* scroll = ScrollView::create(view, list);
    scroll->setDirection(ScrollView::Direction::VERTICAL);
    scroll->setBounceable(true);
    // Centres the view in the panel: in the global edition y is 96 + 260 - 231 = 125, which is 29
    // above the panel's lower edge.
    scroll->setPosition(Vec2(page.width / 2 - width / 2, panelBottom + panelHeight / 2 - view.height / 2));
    // The content hangs from its lower edge, so the smallest offset is the one that shows the
    // first row: a list of 652 in a view of 462 starts at -190.
    scroll->setContentOffset(scroll->minContainerOffset(), false);
    addChild(scroll);
}

OptionAccountPage::~OptionAccountPage() = default;

void OptionAccountPage::onEnter() {
    Layer::onEnter();
    // A page never built (no switch) has nothing to show the answers on.
    if (platformChecked || !gameCenterSwitch) return;
    // onEnter runs again whenever the page re-enters a scene, and this flag limits the platform
    // checks to the first time.
    platformChecked = true;
    GameCenterAdaptor::checkGameCenterLogin(
        lifeline.guard("the account tab", [this](const Json::Value& data) { onCheckGameCenterLogin(data); }));
    GameCenterAdaptor::checkFacebookLogin(
        lifeline.guard("the account tab", [this](const Json::Value& data) { onCheckFacebookLogin(data); }));
}

// The platform's answer overrides the saved flag that init has shown: a saved true with isLogin
// false turns the switch off and saves false.
void OptionAccountPage::onCheckGameCenterLogin(const Json::Value& data) {
    const bool on = hostval::boolOf(data, "isLogin");
    setSwitch(gameCenterSwitch, on);
    ConfigManager::getInstance()->setGameCenterConnect(on);
}

void OptionAccountPage::onCheckFacebookLogin(const Json::Value& data) {
    const bool on = hostval::boolOf(data, "isLogin");
    // In the stand-alone tab this switch sits in the hidden row, so there the saved flag is the
    // part that counts.
    setSwitch(facebookSwitch, on);
    ConfigManager::getInstance()->setFacebookConnect(on);
}

// Index 1 stands for on and 0 for off, as menuToggleCallback reads them back. Setting the index
// does not activate the item, so no sign-in or sign-out starts from here.
void OptionAccountPage::setSwitch(MenuItemToggle* item, bool on) {
    if (item) item->setSelectedIndex(on ? 1 : 0);
}

void OptionAccountPage::menuToggleCallback(Ref* sender) {
    auto* item = dynamic_cast<MenuItemToggle*>(sender);
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
    if (!item) return;
    // A toggle item flips before it calls back, so the index is already the state the player asked
    // for.
    const bool on = item->getSelectedIndex() > 0;
    switch (item->getTag()) {
        case kGameCenterTag:
            if (on)
                gameCenterConnectOn();
            else if (edition().global)
                gameCenterConnectOff();
            else
                setSwitch(gameCenterSwitch, true);  // the stand-alone tab keeps its sign-in
            break;
        case kFacebookTag:
            if (on)
                facebookConnectOn();
            else
                facebookConnectOff();
            break;
        case kPictureTag:
            if (!edition().global) break;
            // The flag is saved before the notice goes out, so a listener that reads the setting
            // finds the new value.
            ConfigManager::getInstance()->setPictureVisible(on);
            PictureManager::getInstance()->notifyUpdateVisible(on);
            break;
        default:
            break;
    }
}

void OptionAccountPage::menuButtonCallback(Ref* sender) {
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
    auto* item = dynamic_cast<Node*>(sender);
    if (!item) return;
    const int tag = item->getTag();
    // The device-connect tag comes from a method that the row builder uses as well, so the row and
    // this test cannot drift apart.
    if (tag == deviceConnectTag())
        deviceConnectSelect();
    else if (edition().global && tag == kLanguageTag)
        show(LanguageSelectPopupLayerGl::create());
    else if (!edition().global && tag == kWithdrawTag)
        show(GameCenterAdaptor::createWithDraw());
}

void OptionAccountPage::gameCenterConnectOn() {
    // The tap has already flipped the switch to on. It goes back to off until the platform
    // confirms, so an abandoned sign-in leaves the right state on show.
    setSwitch(gameCenterSwitch, false);
    GameCenterManager::getInstance()->login(
        lifeline.guard("the account tab",
                       [this](const Json::Value& data) { gameCenterConnectOnCompleted(data); }),
        [] {});
}

void OptionAccountPage::gameCenterConnectOnCompleted(const Json::Value& data) {
    const int type = hostval::intOf(data, "type");
    log("gamecenter complete %d", type);
    // Type 3 ends the sign-in with switch and flag off; other values go on to the account search.
    if (type == kNotSignedIn) {
        setSwitch(gameCenterSwitch, false);
        ConfigManager::getInstance()->setGameCenterConnect(false);
        return;
    }
    setSwitch(gameCenterSwitch, true);
    ConfigManager::getInstance()->setGameCenterConnect(true);
    const std::string id = GameCenterManager::getInstance()->getUserId();
    // Stored before the search, because the link steps that may follow take the platform type from
    // GCInfo.
    setPlatformData(kGameCenterPlatform, id);
    linkUserId.clear();  // a link refused before this search signs in with nothing
    GCPacketUtil::getInstance()->requestSearchUserId(this, kGameCenterPlatform, id);
}

void OptionAccountPage::gameCenterConnectOff() {
    // The mirror of the sign-in: the switch shows on until the sign-out is confirmed.
    setSwitch(gameCenterSwitch, true);
    GameCenterManager::getInstance()->logOut(
        lifeline.guard("the account tab",
                       [this](const Json::Value& data) { gameCenterConnectOffCompleted(data); }),
        [] {});
}

void OptionAccountPage::gameCenterConnectOffCompleted(const Json::Value& data) {
    // Signing out by the switch and giving up a link end the same way, with the device as the
    // platform again.
    deviceToPlatformLogoutCompleted(data);
}

// Type and id are written as a pair, so that GCInfo does not hold one platform's id under
// another's type.
void OptionAccountPage::setPlatformData(int type, const std::string& id) {
    gcInfo->setPlatformType(type);
    gcInfo->setPlatformId(id);
}

void OptionAccountPage::facebookConnectOn() {
    // Held at off until facebookConnectOnCompleted receives the signed-in type.
    setSwitch(facebookSwitch, false);
    FacebookManager::getInstance()->login(
        lifeline.guard("the account tab",
                       [this](const Json::Value& data) { facebookConnectOnCompleted(data); }),
        [] {});
}

void OptionAccountPage::facebookConnectOnCompleted(const Json::Value& data) {
    facebookSignedInOrOut(data, kSignedIn, true);
}

// The platform's answer to a sign-in or sign-out: the switch and the flag follow it, then the
// server is told.
void OptionAccountPage::facebookSignedInOrOut(const Json::Value& data, int expected, bool connect) {
    // Another type changes nothing, and the switch stays as the tap handler put it back: a sign-in
    // answered with 2 leaves it off and the server is not told.
    if (hostval::intOf(data, "type") != expected) return;
    // Switch and flag change before the server has answered. If it refuses, undoFacebook takes
    // them back.
    setFacebook(connect);
    sendDataFacebookConnect(connect);
}

void OptionAccountPage::setFacebook(bool on) {
    setSwitch(facebookSwitch, on);
    ConfigManager::getInstance()->setFacebookConnect(on);
}

// The server has not taken the change: the switch, the flag and the platform go back.
void OptionAccountPage::undoFacebook(bool connect) {
    setFacebook(!connect);
    // A refused connect signs out again and a refused disconnect signs in again. The callbacks are
    // empty on purpose: the usual ones would send the change to the server once more and could
    // start the cycle again.
    if (connect)
        FacebookManager::getInstance()->logOut([](const Json::Value&) {}, [] {});
    else
        FacebookManager::getInstance()->login([](const Json::Value&) {}, [] {});
}

void OptionAccountPage::facebookConnectOff() {
    // The switch shows on while the box is open. No does nothing, so declining leaves the player
    // connected with the switch already right.
    setSwitch(facebookSwitch, true);
    auto yes = lifeline.guard("the account tab", [this](Ref* s) { facebookConnectOffYes(s); });
    showRowBox(kDisconnectRow, [&](Texts title, Texts msg, Texts icon) {
        return BasePopupLayer::createWithYesNo(title, msg, icon, yes, [](Ref*) {});
    });
}

void OptionAccountPage::facebookConnectOffYes(Ref*) {
    FacebookManager::getInstance()->logOut(
        lifeline.guard("the account tab",
                       [this](const Json::Value& data) { facebookConnectOffCompleted(data); }),
        [] {});
}

void OptionAccountPage::facebookConnectOffCompleted(const Json::Value& data) {
    facebookSignedInOrOut(data, kSignedOut, false);
}

void OptionAccountPage::sendDataFacebookConnect(bool connect) {
    GlOptionFacebookConnectHandler* request = GlOptionFacebookConnectHandler::create(
        FacebookManager::getInstance()->getUserId(), connect,
        lifeline.guard("the account tab", [this](RequestHandler* r) { onRecvDataFacebookConnect(r); }));
    if (request) {
        request->request();
        return;
    }
    // Nothing reached the server: the platform step is undone as a refusal would, without a popup.
    log("OptionAccountPage: the Facebook-connect request could not be made");
    undoFacebook(connect);
}

void OptionAccountPage::onRecvDataFacebookConnect(RequestHandler* request) {
    auto* handler = dynamic_cast<GlOptionFacebookConnectHandler*>(request);
    if (!handler) return;
    // The direction is taken from the request and not from the switch, which another tap may have
    // changed since.
    const bool connect = handler->getIsFlag();
    const int result = replyval::resultOf(handler->getResponseData());
    ConfigManager* config = ConfigManager::getInstance();
    FacebookManager* facebook = FacebookManager::getInstance();
    if (result == 0) {
        setFacebook(connect);
        // The player's platform picture is offered once the server has accepted the connection,
        // and just when pictures are turned on and the platform has given an address for one.
        if (connect && config->isPictureVisible() && !facebook->getPictureUrl().empty())
            show(ProfilePicutreChangePopupLayerFacebook::create(facebook->getUserId(),
                                                                facebook->getPictureUrl()));
        return;
    }
    undoFacebook(connect);
    netFailPopup(result);
}

void OptionAccountPage::sendDataLanguageCode(const std::string& code) {
    if (GlOptionLanguageCodeHandler* request = GlOptionLanguageCodeHandler::create(
            code,
            lifeline.guard("the account tab", [this](RequestHandler* r) { onRecvDataLanguageCode(r); })))
        request->request();
}

void OptionAccountPage::onRecvDataLanguageCode(RequestHandler* request) {
    auto* handler = dynamic_cast<GlOptionLanguageCodeHandler*>(request);
    if (!handler) return;
    const int result = replyval::resultOf(handler->getResponseData());
    // A refusal leaves the stored language alone; the code is saved after a result of 0 and not
    // when it is sent.
    if (result != 0) {
        netFailPopup(result);
        return;
    }
    // Saved before the scene changes, so the login scene can already start in the new language.
    ConfigManager::getInstance()->setLanguageCode(handler->getLanguageCode());
    SceneManager::getInstance()->goLogin();
}

void OptionAccountPage::deviceToPlatform() {
    auto yes = lifeline.guard("the account tab", [this](Ref* s) { deviceToPlatformYes(s); });
    // No does more than close the box. The sign-in has already put the platform into GCInfo, so
    // declining the link signs out again and returns to the device.
    auto no = lifeline.guard("the account tab", [this](Ref* s) { deviceToPlatformNo(s); });
    showRowBox(kLinkRow, [&](Texts title, Texts msg, Texts icon) {
        return BasePopupLayer::createWithYesNo(title, msg, icon, yes, no);
    });
}

void OptionAccountPage::deviceToPlatformYes(Ref*) {
    const std::string device = gcInfo->getDeviceUserId();
    // sendLink has to come before the request, because it fills linkPlatformId, which both
    // requests pass on.
    if (!sendLink(device)) return;
    if (edition().global)
        GCPacketUtil::getInstance()->requestAssignPlatform(this, device, gcInfo->getPlatformType(),
                                                           linkPlatformId);
    else
        GCPacketUtil::getInstance()->requestAddPlatform(this, device, gcInfo->getPlatformType(),
                                                        linkPlatformId);
}

void OptionAccountPage::deviceToPlatformNo(Ref*) {
    deviceToPlatformLogout();
}

void OptionAccountPage::deviceToPlatformByPlatformUser(const std::string& userId, const std::string& nick,
                                                       int level) {
    // Closing either way has an effect: Yes links with the account shown, No signs out of the
    // platform.
    show(UserLoadCheckPopupLayerGl::create(
        userId, nick, level,
        lifeline.guard("the account tab", [this] { deviceToPlatformByPlatformUserYes(); }),
        lifeline.guard("the account tab", [this] { deviceToPlatformByPlatformUserNo(); })));
}

void OptionAccountPage::deviceToPlatformByPlatformUserYes() {
    // This link signs in with the account found for the platform, where deviceToPlatformYes uses
    // the device's own.
    const std::string platformUser = gcInfo->getPlatformUserId();
    if (!sendLink(platformUser)) return;
    if (edition().global) {
        GCPacketUtil::getInstance()->requestAssignPlatform(this, platformUser, gcInfo->getPlatformType(),
                                                           linkPlatformId);
        return;
    }
    // The stand-alone edition loads the platform's account without a request.
    setJsonDeviceToPlatformData(Json::Value());
}

void OptionAccountPage::deviceToPlatformByPlatformUserNo() {
    deviceToPlatformLogout();
}

// Keeps the id the link signs in with and the player's id on the platform; false (nothing to send)
// for a platform type without a manager.
bool OptionAccountPage::sendLink(const std::string& userId) {
    // Cleared before the check, so that a failed attempt leaves no earlier account for
    // setJsonDeviceToPlatformData to take over.
    linkUserId.clear();
    if (!platformIdOf(gcInfo->getPlatformType(), &linkPlatformId)) return false;
    // Held back here and not yet written to GCInfo, so a refused link leaves the current account
    // in place.
    linkUserId = userId;
    return true;
}

void OptionAccountPage::deviceToPlatformFull() {
    auto ok = lifeline.guard("the account tab", [this](Ref* s) { deviceToPlatformFullOk(s); });
    // The box has a single button, and it signs out, since the platform account stays unlinked.
    showRowBox(kLinkRefusedRow, [&](Texts title, Texts msg, Texts icon) {
        return BasePopupLayer::createWithOk(title, msg, icon, ok);
    });
}

void OptionAccountPage::deviceToPlatformFullOk(Ref*) {
    deviceToPlatformLogout();
}

void OptionAccountPage::setJsonDeviceToPlatformData(const Json::Value&) {
    // The account the link signed in with takes over only now that the link has been made.
    if (!linkUserId.empty()) {
        gcInfo->setUserId(linkUserId);
        // Emptied once used, so a later call cannot take over the same account a second time.
        linkUserId.clear();
    }
    // The guest session ends whether or not the account has changed; the callbacks are empty
    // because no later step waits for it.
    GuestManager::getInstance()->logOut([](const Json::Value&) {}, [] {});
    // If the tab opened with user A and the link signs in A, the page stays; if it signs in B, the
    // game goes back to the login.
    if (gcInfo->getUserId() != userIdAtOpen) SceneManager::getInstance()->goLogin();
}

// Picks the manager by the stored platform type, so setPlatformData must not overwrite that type
// before the sign-out has been asked for.
void OptionAccountPage::deviceToPlatformLogout() {
    auto done = lifeline.guard("the account tab",
                               [this](const Json::Value& data) { deviceToPlatformLogoutCompleted(data); });
    switch (gcInfo->getPlatformType()) {
        case kFacebookPlatform:
            FacebookManager::getInstance()->logOut(done, [] {});
            break;
        case kGameCenterPlatform:
        case kSecondGameCenterPlatform:
            GameCenterManager::getInstance()->logOut(done, [] {});
            break;
        case kRidivPlatform:
            RidivManager::getInstance()->logOut(done, [] {});
            break;
        // For a type without a manager there is no session to end, so `done` does not run and
        // switch and stored platform stay as they are.
        default:
            break;
    }
}

// Returns to the device as platform, with type 6 and the device's UUID as id. The platform's user
// id is emptied, so that a later link does not pick up the account of the ended session. The
// answer's content is not read: its arrival counts as signed out.
void OptionAccountPage::deviceToPlatformLogoutCompleted(const Json::Value&) {
    setSwitch(gameCenterSwitch, false);
    ConfigManager::getInstance()->setGameCenterConnect(false);
    gcInfo->setPlatformUserId("");
    setPlatformData(kDevicePlatform, MyDevice::getInstance()->getUUID());
}

// The first button leads through a second choice to a code made on this device. The second asks
// the server first and then opens the box where a code is typed in.
void OptionAccountPage::deviceConnectSelect() {
    auto prev = lifeline.guard("the account tab", [this](Ref* s) { deviceConnectSelectPrev(s); });
    auto next = lifeline.guard("the account tab", [this](Ref* s) { deviceConnectSelectNew(s); });
    showRowBox(kDeviceConnectRow, [&](Texts title, Texts msg, Texts icon) {
        return BasePopupLayer::create(title, msg, icon, "popup_btn_device_prev.png",
                                      "popup_btn_device_new.png", prev, next, true);
    });
}

void OptionAccountPage::deviceConnectSelectPrev(Ref*) {
    deviceConnectTypeSelect();
}

void OptionAccountPage::deviceConnectSelectNew(Ref*) {
    deviceConnectSelectNewCheck();
}

// One button explains carrying over by platform in a notice and changes nothing; the other opens
// the popup that creates a code.
void OptionAccountPage::deviceConnectTypeSelect() {
    auto platform = lifeline.guard("the account tab", [this](Ref* s) { deviceConnectTypeSelectPlatform(s); });
    auto another = lifeline.guard("the account tab", [this](Ref* s) { deviceConnectTypeSelectAnother(s); });
    showRowBox(kCarryRow, [&](Texts title, Texts msg, Texts icon) {
        return BasePopupLayer::create(title, msg, icon, "popup_btn_deviceconnect_aos.png",
                                      "popup_btn_deviceconnect_another.png", platform, another, true);
    });
}

void OptionAccountPage::deviceConnectTypeSelectPlatform(Ref*) {
    // A notice: OK only closes it.
    showRowBox(kCarryByPlatformRow, [](Texts title, Texts msg, Texts icon) {
        return BasePopupLayer::createWithOk(title, msg, icon, nullptr);
    });
}

void OptionAccountPage::deviceConnectTypeSelectAnother(Ref*) {
    show(DeviceConnectCodeCreatePopupLayerGl::create());
}

void OptionAccountPage::deviceConnectSelectNewCheck() {
    sendDataDeviceConnectSelectNewCheck();
}

void OptionAccountPage::sendDataDeviceConnectSelectNewCheck() {
    if (GlOptionLinkCheckHandler* request = GlOptionLinkCheckHandler::create(lifeline.guard(
            "the account tab", [this](RequestHandler* r) { onRecvDataDeviceConnectSelectNewCheck(r); })))
        request->request();
    else
        log("OptionAccountPage: the linkage check could not be made");
}

void OptionAccountPage::onRecvDataDeviceConnectSelectNewCheck(RequestHandler* request) {
    if (!request) return;
    // The server's check comes before the code box opens, so a refusal reaches the player before
    // any code is typed.
    const int result = replyval::resultOf(request->getResponseData());
    if (result == 0)
        deviceConnectSelectNewCheckCompleted();
    else
        netFailPopup(result);
}

void OptionAccountPage::deviceConnectSelectNewCheckCompleted() {
    // The two editions differ in the input popup alone; the check before it is the same.
    if (edition().global)
        show(DeviceConnectCodeInputPopupLayerGl::create());
    else
        show(DeviceConnectCodeInputPopupLayerKrFree::create());
}

// Builds one row and hands its switch back through `slot`. Without the table frame there is no row
// and the result is null; without an icon, title or switch the row still comes back, lacking that
// part. `slot` is written just when a switch was made.
Node* OptionAccountPage::switchRow(const char* icon, const char* titleKey, int tag, bool on,
                                   const ccMenuCallback& callback, MenuItemToggle** slot) {
    Sprite* row = Sprite::createWithSpriteFrameName("option_itemtable.png");
    if (!row) return nullptr;
    const Size size = row->getContentSize();
    const float left = size.width / 2 - kHalfSpan, mid = size.height / 2;
    if (icon) {
        if (Sprite* picture = Sprite::create(DownFileUtils::getInstance()->getUiPath(icon))) {
            picture->setAnchorPoint(Vec2(0, 0.5f));
            picture->setPosition(Vec2(left, mid));
            row->addChild(picture);
        } else {
            log("OptionAccountPage: no icon %s", icon);
        }
    }
    if (Label* title = LabelFactory::createOld(kTitleStyle, DownDic::getInstance()->get(titleKey))) {
        title->setAnchorPoint(Vec2(0, 0.5f));
        // A row without an icon argument starts its title at the content edge. If an icon was
        // asked for but not found, the title keeps its indent, so it still lines up with the other
        // rows.
        title->setPosition(Vec2(icon ? left + kIconRoom : left, mid));
        row->addChild(title);
    }
    MenuItemToggle* item = optionkit::makeSwitch(on, callback);
    if (!item) return row;
    // menuToggleCallback chooses the flow by this tag, so the tags of one tab's switches have to
    // differ.
    item->setTag(tag);
    NamedButton(item, "togglebutton_off.png", std::to_string(tag));
    item->setAnchorPoint(Vec2(1, 0.5f));
    item->setPosition(Vec2(size.width / 2 + kHalfSpan, mid));
    Menu* menu = Menu::createWithItem(item);
    // With the menu at the row's origin, the switch's position counts in row coordinates and its
    // right edge lands 402 right of the middle.
    menu->setPosition(Vec2::ZERO);
    row->addChild(menu);
    *slot = item;
    return row;
}

Node* OptionAccountPage::createListNodeGameCenterConnect(const ccMenuCallback& callback) {
    // Built in the off state; init sets the saved state once the rows exist. The field's address
    // is passed so that switchRow can fill it.
    return switchRow("sns_icon/icon_sns_googleplus.png", "gloption_social_gamecenter_login", kGameCenterTag,
                     false, callback, &gameCenterSwitch);
}

Node* OptionAccountPage::createListNodeFacebookConnect(const ccMenuCallback& callback) {
    return switchRow("sns_icon/icon_sns_facebook.png", "gloption_social_facebook_login", kFacebookTag, false,
                     callback, &facebookSwitch);
}

Node* OptionAccountPage::createListNodePictureVisible(const ccMenuCallback& callback) {
    // The null icon moves the title to the left content edge.
    return switchRow(nullptr, "gloption_social_get_picture", kPictureTag, false, callback, &pictureSwitch);
}

Node* OptionAccountPage::createListNodeLanguageSelect(const ccMenuCallback& callback) {
    const std::string code = ConfigManager::getInstance()->getLanguageCode();
    LanguageData* language = DataDB::getInstance()->getLanguageDataByCode(code);
    if (!language) log("OptionAccountPage: no language row for code \"%s\"", code.c_str());
    // An unknown language code still gives a row, with no name on its button, so the player can
    // choose another language.
    return optionkit::buttonRow(DownDic::getInstance()->get("gloption_social_language"),
                                language ? language->getName() : std::string(), kLanguageTag, callback);
}

Node* OptionAccountPage::createListNodeDeviceConnect(const ccMenuCallback& callback) {
    DownDic* dic = DownDic::getInstance();
    return optionkit::buttonRow(dic->get("gloption_social_device_connect"),
                                dic->get("gloption_social_device_connect_button"), deviceConnectTag(),
                                callback);
}
