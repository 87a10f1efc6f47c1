/*
 * Takes the player from the terms of use to the game: network check, system notice, app version,
 * data download, platform sign-in, account lookup and app login. There is no central loop: a step
 * ends in a request that is handed this layer, or in a popup or child layer whose callback starts
 * the next step. GCInfo carries the platform type, platform id and user id between steps, so they
 * must be stored before a later step reads them. The edition, reduced to loginMode, decides which
 * buttons appear and which sign-in runs by itself. Failed or declined steps mostly lead back to
 * the platform buttons.
 */
#include "gamecenter/layer/LoginLayer.h"

#include <ctime>
#include <utility>

#include "adaptor/GameAdaptor.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/FileManager.h"
#include "base/util/OutsideUrl.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/InterfaceRecords.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/ConfigManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PurchaseCompleteLayer.h"
#include "game/ui/popup/UserLoadCheckPopupLayerGl.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/dataDownLoad/GCDataVersion.h"
#include "gamecenter/dataDownLoad/GCDataVersionManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/IdChangeLayer.h"
#include "gamecenter/layer/NickNameLayer.h"
#include "gamecenter/layer/NickNameLayerJp.h"
#include "gamecenter/layer/SocialFriendsInviteJoinLayer.h"
#include "gamecenter/layer/TermsLayer.h"
#include "gamecenter/layerUtil/GCAppVersionPopUp.h"
#include "gamecenter/layerUtil/GCNoticeWebViewLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/FacebookManager.h"
#include "platform/GameCenterManager.h"
#include "platform/GuestManager.h"
#include "platform/MyDevice.h"
#include "platform/RidivManager.h"
#include "platform/ShareManager.h"

using engine::EventKeyboard;

namespace {

constexpr const char* kConfirmSound = "gamecenter/sound/fx_ui_button_06_confirm.ogg";
// Large enough to put the exit question above the scene's other children, whatever step is
// showing.
constexpr int kExitPopUpZOrder = 9999999;
// Seconds between entering with the terms already agreed and the network check.
constexpr float kTermsWait = 0.3f;
// The image categories of the login pictures.
constexpr int kSystemImages = 1;
constexpr int kPlatformImages = 8;

// A key that was never stored reads as false, so a fresh install counts as not agreed.
bool termsFlag(const char* key) {
    return engine::UserDefault::getInstance()->getBoolForKey(key, false);
}

}  // namespace

// Relative names only. completeDataVersion turns them into real paths with getUiPath and keeps the
// results in sheetPaths, which is what dropSheets works from.
const char* const LoginLayer::kSheets[3] = {"ui_image/ui_main.plist", "ui_image/ui_popup.plist",
                                            "ui_image/ui_popup_lang.plist"};

LoginLayer* LoginLayer::create() {
    return engine::createWithInit<LoginLayer>();
}

// Does nothing when onExit has already dropped the sheets; it covers a layer that is destroyed
// with them still loaded.
LoginLayer::~LoginLayer() {
    dropSheets();
}

// The sheets go when the layer leaves its scene: the framework's current packet may keep the layer
// alive past the scene change, until after the game scene has loaded the same sheets for itself.
void LoginLayer::dropSheets() {
    // Both onExit and the destructor come here. Without the flag, the later call would remove
    // frames that the game scene has meanwhile loaded under the same paths.
    if (!sheetsLoaded) return;
    sheetsLoaded = false;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // Uses the paths stored at load time and doesn't resolve kSheets again, so exactly the files
    // that were added are removed.
    for (const std::string& path : sheetPaths) cache->removeSpriteFramesFromFile(path);
}

// Sets loginMode, which the later steps test: 1 for Korea, 2 for Japan, 0 for the other editions,
// Global and KoreaFree among them. showPlatFormLogin picks its button set by it and checkUserId
// its automatic route.
bool LoginLayer::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B(130, 120, 200, 255))) return false;
    switch (edition::current()) {
        case edition::Korea:
            loginMode = 1;
            break;
        case edition::Japan:
            loginMode = 2;
            break;
        default:
            loginMode = 0;
            break;
    }
    return true;
}

// The flow starts here and not in init, so no popup or request appears before the scene transition
// is over. setImage draws the background and then sets off the chain of checks.
void LoginLayer::onEnterTransitionDidFinish() {
    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    onKeyBackStack = true;
    engine::LayerColor::onEnterTransitionDidFinish();
    gcInfo = GCInfo::getInstance();
    setImage();
}

void LoginLayer::onExit() {
    leaveKeyBackStack();
    dropSheets();
    engine::LayerColor::onExit();
}

// The flag pairs one pop with one push. goGame and exitGame leave the stack early, and the call
// from onExit that may follow then finds nothing to do.
void LoginLayer::leaveKeyBackStack() {
    if (onKeyBackStack) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
    onKeyBackStack = false;
}

// A missing background picture is skipped and the login goes on without it.
void LoginLayer::setImage() {
    if (engine::Sprite* bg = engine::Sprite::create(GCCommonUtil::gcImageFilePath(kSystemImages, "bg.png"))) {
        GCCommonUtil::fitNode(bg, engine::Director::getInstance()->getVisibleSize());
        bg->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(bg);
    }
    // Comes before checkTerms because showTerms hides the icon, which has to exist by then.
    netWorkImage();
    checkTerms();
}

// Network state 1 gives the Wi-Fi picture and any other value the mobile one, 0 included; being
// offline is dealt with in checkNetwork. The first call creates the sprite, later calls only
// change its texture.
void LoginLayer::netWorkImage() {
    const std::string file = MyDevice::getInstance()->getNetworkState() == 1 ? "Wi-Fi.png" : "3G-LTE.png";
    const std::string path = GCCommonUtil::gcImageFilePath(kSystemImages, file);
    if (networkIcon) {
        networkIcon->setTexture(path);
        networkIcon->setVisible(true);
    } else if ((networkIcon = engine::Sprite::create(path))) {
        // Keeps 20 units free to the left and above. A 60 by 40 icon on a layer 640 high gets its
        // centre at x = 30 + 20 = 50 and y = 640 - 20 - 20 = 600.
        const engine::Size icon = networkIcon->getContentSize();
        networkIcon->setPosition(icon.width / 2 + 20, getContentSize().height - icon.height / 2 - 20);
        addChild(networkIcon);
    }
    // Has to come last, since the branch that reuses the sprite makes it visible again.
    if (networkIcon && edition::is(edition::Japan)) networkIcon->setVisible(false);
}

void LoginLayer::checkTerms() {
    // The terms show until both documents are agreed to: each tick is stored on its own.
    if (!termsFlag("terms_left") || !termsFlag("terms_right")) {
        showTerms();
        return;
    }
    // The terms layer's callback leads to the same checkNetwork, so both ways into the flow meet
    // there.
    runAction(engine::Sequence::create(engine::DelayTime::create(kTermsWait),
                                       engine::CallFunc::create([this] { checkNetwork(); })));
}

void LoginLayer::showTerms() {
    if (networkIcon) networkIcon->setVisible(false);
    if (TermsLayer* terms = TermsLayer::create([this] { checkNetwork(); })) addChild(terms);
}

// State 0 ends the flow: the popup's one callback exits the game. This popup, the version popup
// and the exit question take their words from GCClientTextDb, while the sign-in and guest popups
// use GCTextDb.
void LoginLayer::checkNetwork() {
    if (MyDevice::getInstance()->getNetworkState() == 0) {
        gcShowPopUp(
            GCPopUp::create(GCClientTextDb::getInstance()->getNetWorkText(1), [this] { exitGame(); }));
        return;
    }
    checkSystemNotice();
}

void LoginLayer::checkSystemNotice() {
    GCPacketUtil::getInstance()->requestCheckSystem(this);
}

void LoginLayer::showSystem(const std::string& url, int okButton, int gameButton) {
    if (GCSystemWebViewLayer* page = GCSystemWebViewLayer::create(this, url, okButton, gameButton))
        addChild(page);
}

void LoginLayer::checkAppVersion() {
    engine::log("checkAppVersion");
    GCPacketUtil::getInstance()->requestAppVersion(this);
}

// The address is stored first because goAppStore takes no argument and reads it back from GCInfo
// when the button is pressed. Of the two callbacks, the first exits the game and the second opens
// the store.
void LoginLayer::needUpdateAppVersion(const std::string& url) {
    GCInfo::getInstance()->setAppStoreUrl(url);
    GCClientTextDb* texts = GCClientTextDb::getInstance();
    if (GCAppVersionPopUp* popup = GCAppVersionPopUp::create(
            texts->getGameCenterText(2), texts->getGameCenterText(3), texts->getGameCenterText(5),
            [this] { exitGame(); }, [this] { goAppStore(); }))
        addChild(popup, 1);
}

void LoginLayer::goAppStore() {
    // Only a web address opens.
    const std::string url = GCInfo::getInstance()->getAppStoreUrl();
    if (!outsideurl::isWebAddress(url)) {
        engine::log("LoginLayer: store address refused: %s", url.c_str());
        return;
    }
    MyDevice::getInstance()->openUrl(url);
}

void LoginLayer::exitGame() {
    leaveKeyBackStack();
    GCCommonUtil::exitGame();
}

namespace {

// The packaged data files and their folders, copied on a first run.
constexpr const char* kPackagedData[4][2] = {
    {"downLoadDb/DataVersionDb", "downLoadDb/"},
    {"gc/db/GCDownDb", "gc/db/"},
    {"gm/code_fix/data_db/data_db.sqlite", "gm/code_fix/data_db/"},
    {"gm/code_fix/fran_db/fran_db.sqlite", "gm/code_fix/fran_db/"},
};

}  // namespace

// checkDataVersion reads a value of 0 or less as having no packaged data to copy.
int LoginLayer::packagedDataVersion() const {
    return GCInfo::getInstance()->getClientDbVersion();
}

// Goes through the whole table even after a failure, so the log names each file that failed, and
// returns true only if none did. The first entry, for example, goes from
// download/files/downLoadDb/DataVersionDb to files/downLoadDb/DataVersionDb under the writable
// path.
bool LoginLayer::copyPackagedData() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string root = FileManager::getInstance()->getWritablePath() + "files/";
    bool copied = true;
    for (const auto& entry : kPackagedData) {
        // The target folder has to exist before the copy can write into it.
        files->createDirectory(root + entry[1]);
        if (!GCCommonUtil::copyFile((std::string("download/files/") + entry[0]).c_str(),
                                    (root + entry[0]).c_str())) {
            engine::log("LoginLayer: packaged data not copied: %s", entry[0]);
            copied = false;
        }
    }
    return copied;
}

void LoginLayer::checkDataVersion(const Json::Value& reply) {
    // A first run with data files packaged: they count as current only when all four were copied;
    // otherwise nothing is recorded and every file is downloaded.
    const int packaged = packagedDataVersion();
    // The order of the conditions matters: copyPackagedData writes files, so it runs only after
    // the other two hold. Once downLoadKey is no longer 0, packaged files can't overwrite
    // downloaded ones.
    if (engine::UserDefault::getInstance()->getIntegerForKey("downLoadKey", 0) == 0 && packaged > 0 &&
        copyPackagedData()) {
        if (GCDataVersionCopyManager* copy = GCDataVersionCopyManager::create()) {
            addChild(copy);
            copy->copy(packaged);
        }
    }
    // Created with or without a copy, but after it, so the packaged files are already in place
    // when the manager gets the server's reply.
    if (GCDataVersionManager* manager = GCDataVersionManager::create(this, reply)) addChild(manager);
}

// Loads the interface sheets once the data files are settled, then moves on to the notice. The
// paths are resolved here and not earlier, as getUiPath is asked about files the data step may
// have brought in.
void LoginLayer::completeDataVersion() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    DownFileUtils* files = DownFileUtils::getInstance();
    // A second run would otherwise list each sheet twice and have it removed twice.
    sheetPaths.clear();
    for (const char* sheet : kSheets) {
        sheetPaths.push_back(files->getUiPath(sheet));
        cache->addSpriteFramesWithFile(sheetPaths.back());
    }
    sheetsLoaded = true;
    checkNoticeData();
}

void LoginLayer::checkNoticeData() {
    GCPacketUtil::getInstance()->requestNotice(this);
}

// Key codes other than 6 and 47 are ignored. Declining runs an empty callback, so the step
// underneath stays as it was.
void LoginLayer::onKeyReleased(EventKeyboard::KeyCode code, engine::Event*) {
    const int key = static_cast<int>(code);
    if (key != 6 && key != 47) return;
    GCPopUp* popup = GCPopUp::create(
        GCClientTextDb::getInstance()->getGameCenterText(35), [this] { exitGame(); }, [] {});
    if (!popup) return;
    popup->setBackKeyCancel(true);
    // The popup goes to the running scene and not to this layer, so its order number counts
    // against the scene's own children as well.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(popup, kExitPopUpZOrder);
}

// ----- Platform login and account lookup -----

void LoginLayer::checkUserId() {
    GCInfo* info = GCInfo::getInstance();
    if (info->isLoginCreate()) {
        createProfile();
        return;
    }
    engine::log("-----CHECK USER ID----");
    const std::string userId = info->getUserId();
    const std::string guestId = GuestManager::getInstance()->getCachedGameId();
    // The text "user_is_key" counts as no id at all. A cached guest id leads to the buttons even
    // when a user id is stored.
    if (userId.empty() || userId == "user_is_key" || !guestId.empty()) {
        showPlatFormLogin();
        return;
    }
    // A failed automatic sign-in, or a stored platform without a sign-in route, shows the buttons
    // rather than leaving the screen without a way on.
    auto buttons = [this] { showPlatFormLogin(); };
    const int stored = info->getPlatformType();
    if (loginMode == 1) {
        RidivManager::getInstance()->login([this](const Json::Value& d) { completeRidivLogin(d); }, buttons);
    } else if (loginMode == 2) {
        // Mode 2 has no automatic sign-in; its screen shows the stored account and waits for a
        // press.
        showPlatFormLogin();
    } else if (edition::is(edition::Global)) {
        if (stored == 2 || stored == 3)
            GameCenterManager::getInstance()->login(
                [this](const Json::Value& d) { completeGameCenterLogin(d); }, buttons);
        else if (stored == 6)
            searchUser(6, MyDevice::getInstance()->getUUID());
        else
            showPlatFormLogin();
    } else if (edition::is(edition::KoreaFree)) {
        // Unlike Global, type 6 also tries GameCenterManager first. It still reaches the device id
        // if the answer is type 3, through completeGameCenterLogin and deviceLogin.
        if (stored == 2 || stored == 3 || stored == 6)
            GameCenterManager::getInstance()->login(
                [this](const Json::Value& d) { completeGameCenterLogin(d); }, buttons);
        else
            showPlatFormLogin();
    } else {
        // Reached by mode 0 editions other than Global and KoreaFree.
        userPlatformLogin();
    }
}

// A non-null platformLoginLayer means the buttons are up. Many failure and cancel callbacks end
// here, so a repeated call must do nothing and not stack a second set of buttons.
void LoginLayer::showPlatFormLogin() {
    if (platformLoginLayer || loginMode < 0 || loginMode > 2) return;
    platformLoginLayer = engine::Layer::create();
    if (!platformLoginLayer) return;
    // The button helpers place their nodes by this layer's size, so it is set before they run.
    platformLoginLayer->setContentSize(getContentSize());
    addChild(platformLoginLayer);
    if (loginMode == 0)
        showPlatFormDefaultImage();
    else if (loginMode == 1)
        showPlatFormRiDivImage();
    else
        showPlatFormSelfImage();
}

namespace {

// The picture's file name also becomes the node's name. If the button can't be made, nothing is
// added and null is returned; x and y are in the parent's coordinates.
engine::Node* addLoginButton(engine::Layer* parent, LoginLayer* target, const char* file, float x, float y,
                             engine::extension::Control::Handler handler) {
    engine::extension::ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
        GCCommonUtil::gcImageFilePath(kPlatformImages, file), "", LabelTypeManager::getInstance()->preset(19),
        target, handler);
    if (!button) return nullptr;
    button->setName(file);
    button->setPosition(x, y);
    parent->addChild(button);
    return button;
}

}  // namespace

// One centred button, 143 units up: on a layer 1136 wide it sits at x = 568. The same button file
// in the mode 2 screen leads to loginSelf instead.
void LoginLayer::showPlatFormDefaultImage() {
    addLoginButton(platformLoginLayer, this, "btn_selflogin_startgame.png",
                   platformLoginLayer->getContentSize().width / 2, 143,
                   cccontrol_selector(LoginLayer::loginGameCenter));
}

void LoginLayer::showPlatFormRiDivImage() {
    addLoginButton(platformLoginLayer, this, "btn_ridivlogin.png",
                   platformLoginLayer->getContentSize().width / 2, 143,
                   cccontrol_selector(LoginLayer::loginRidiv));
}

// The account lines appear only when a platform id is stored; the four buttons are added either
// way.
void LoginLayer::showPlatFormSelfImage() {
    GCInfo* info = GCInfo::getInstance();
    const engine::Size size = platformLoginLayer->getContentSize();
    if (!info->getPlatformId().empty()) {
        DownDic* dic = DownDic::getInstance();
        const std::string lines[2] = {std::string(dic->get("platform_id")) + ": " + info->getPlatformId(),
                                      std::string(dic->get("nickname")) + ": " + info->getUserNickName()};
        // Labels hang from their top left corner, and top moves down by the label's height plus 8.
        // On a layer 640 high the first starts at 624; if it is 70 high, the second starts at 546.
        float top = size.height - 16;
        for (const std::string& line : lines) {
            engine::Label* label = LabelFactory::create(
                64, line, engine::Size(0, 0), engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
            if (!label) continue;
            label->setAnchorPoint(engine::Vec2(0, 1));
            label->setPosition(16, top);
            platformLoginLayer->addChild(label);
            top -= label->getContentSize().height + 8;
        }
    }
    addLoginButton(platformLoginLayer, this, "btn_selflogin_resetdata.png", 198, 262,
                   cccontrol_selector(LoginLayer::resetData));
    addLoginButton(platformLoginLayer, this, "btn_selflogin_changeuser.png", 198, 134,
                   cccontrol_selector(LoginLayer::changeUser));
    // Mirrors the left-hand buttons: 198 from the right edge of the window, so x = 938 when the
    // window is 1136 wide.
    addLoginButton(platformLoginLayer, this, "btn_selflogin_question.png",
                   engine::Director::getInstance()->getWinSize().width - 198, 134,
                   cccontrol_selector(LoginLayer::question));
    addLoginButton(platformLoginLayer, this, "btn_selflogin_startgame.png", size.width / 2, 143,
                   cccontrol_selector(LoginLayer::loginSelf));
}

// The pointer must go back to null along with the layer, or showPlatFormLogin would take the
// buttons to be still up and refuse to build them.
void LoginLayer::removePlatFormLogin() {
    if (!platformLoginLayer) return;
    platformLoginLayer->removeFromParentAndCleanup(true);
    platformLoginLayer = nullptr;
}

// With a null sender no sound plays. The buttons stay up while the platform is working: signedIn
// removes them on success, and on failure showPlatFormLogin finds them still there.
void LoginLayer::loginRidiv(engine::Ref* sender, EventType) {
    if (sender) GameAdaptor::playEffectSound(kConfirmSound);
    RidivManager::getInstance()->login([this](const Json::Value& d) { completeRidivLogin(d); },
                                       [this] { showPlatFormLogin(); });
}

// With the Game Center setting off, the device id is used instead. deviceToPlatformLogoutCompleted
// switches the setting off, so after such a logout this button leads to the device account.
void LoginLayer::loginGameCenter(engine::Ref* sender, EventType) {
    if (sender) GameAdaptor::playEffectSound(kConfirmSound);
    if (ConfigManager::getInstance()->isGameCenterConnect())
        GameCenterManager::getInstance()->login([this](const Json::Value& d) { completeGameCenterLogin(d); },
                                                [this] { showPlatFormLogin(); });
    else
        deviceLogin();
}

// Asks before signing in as a guest. Declining does nothing, and the buttons are still up behind
// the question.
void LoginLayer::loginGuest(engine::Ref* sender, EventType) {
    if (sender) GameAdaptor::playEffectSound(kConfirmSound);
    gcShowPopUp(GCPopUp::create(
        GCTextDb::getInstance()->getGameCenterText(349), [this] { loginGuestYes(); }, [] {}));
}

void LoginLayer::loginGuestYes() {
    GuestManager::getInstance()->login([this](const Json::Value& d) { completeGuestLogin(d); },
                                       [this] { showPlatFormLogin(); });
}

void LoginLayer::loginFaceBook(engine::Ref* sender, EventType) {
    if (sender) GameAdaptor::playEffectSound(kConfirmSound);
    FacebookManager::getInstance()->login([this](const Json::Value& d) { completeFacebookLogin(d); },
                                          [this] { showPlatFormLogin(); });
}

namespace {

// A platform answered: the buttons go, the platform is stored and its account looked up.
void signedIn(LoginLayer* layer, int platformType, const std::string& platformId) {
    layer->removePlatFormLogin();
    // Stored before the request goes out, because the account moves that may follow the lookup
    // read the platform type from GCInfo.
    layer->setPlatformData(platformType, platformId);
    GCPacketUtil::getInstance()->requestSearchUserId(layer, platformType, platformId);
}

// A reply that is no object, lacks "type" or holds one that can't become an int counts as 0. The
// tests come before asInt, which jsoncpp doesn't allow on an unfit value. Callers compare only
// with 3, so 0 takes the same way as the other types.
int answerType(const Json::Value& data, const char* what) {
    const int type = data.isObject() && data.isMember("type") && data["type"].isConvertibleTo(Json::intValue)
                         ? data["type"].asInt()
                         : 0;
    engine::log("%s complete %d", what, type);
    return type;
}

}  // namespace

// Calls no platform manager: the platform id already in GCInfo is looked up again under type 5.
void LoginLayer::loginSelf(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    signedIn(this, 5, GCInfo::getInstance()->getPlatformId());
}

void LoginLayer::completeRidivLogin(const Json::Value& data) {
    if (answerType(data, "ridiv") == 3) {
        showPlatFormLogin();
        return;
    }
    signedIn(this, 4, RidivManager::getInstance()->getUserId());
}

// Answer 3 falls back to the device id here, where the Ridiv and Facebook versions return to the
// buttons.
void LoginLayer::completeGameCenterLogin(const Json::Value& data) {
    if (answerType(data, "gamecenter") == 3) {
        deviceLogin();
        return;
    }
    signedIn(this, 2, GameCenterManager::getInstance()->getUserId());
}

void LoginLayer::completeFacebookLogin(const Json::Value& data) {
    if (answerType(data, "faceboock") == 3) {
        showPlatFormLogin();
        return;
    }
    signedIn(this, 1, FacebookManager::getInstance()->getUserId());
}

// The answer's type is only logged; there is no branch for 3 as in the other three.
void LoginLayer::completeGuestLogin(const Json::Value& data) {
    answerType(data, "guest");
    signedIn(this, 0, GuestManager::getInstance()->getUserId());
}

// Platform types as this class stores them: 0 guest, 1 Facebook, 2 Game Center, 4 Ridiv, 5 the
// mode 2 start button, 6 device. Type 3 is handled like 2 wherever it is read.
void LoginLayer::setPlatformData(int platformType, const std::string& platformId) {
    GCInfo* info = GCInfo::getInstance();
    info->setPlatformType(platformType);
    info->setPlatformId(platformId);
}

// Goes on to the app login without an account lookup, relying on the user id already stored.
// Stored types 2 and 3 sign in to Game Center first, and a failure there shows the buttons.
void LoginLayer::userPlatformLogin() {
    if (loginMode == 0) {
        const int stored = GCInfo::getInstance()->getPlatformType();
        if (stored == 2 || stored == 3)
            GameCenterManager::getInstance()->login(
                [this](const Json::Value& d) { completePlatformLogin(d); }, [this] { showPlatFormLogin(); });
        else
            login();
    } else if (loginMode == 1) {
        login();
    }
}

void LoginLayer::completePlatformLogin(const Json::Value&) {
    if (loginMode == 0 || loginMode == 1) login();
}

// Only asks the server. Unlike signedIn, it leaves the stored platform and any buttons as they
// are.
void LoginLayer::searchUser(int platformType, const std::string& platformId) {
    GCPacketUtil::getInstance()->requestSearchUserId(this, platformType, platformId);
}

void LoginLayer::deviceLogin() {
    signedIn(this, 6, MyDevice::getInstance()->getUUID());
}

// ----- New player, purchases, app login -----

void LoginLayer::createProfile() {
    removePlatFormLogin();
    auto cancel = [this] { showPlatFormLogin(); };
    auto consent = [this] { checkEventPushAccept(); };
    engine::Node* screen = nullptr;
    switch (edition::current()) {
        case edition::Japan:
            screen = NickNameLayerJp::create(consent, cancel);
            break;
        case edition::Global:
            // In Global the invite screen comes between nickname and push consent, unless IsPlayed
            // reports it as done.
            if (SocialFriendsInviteJoinLayer::IsPlayed())
                screen = NickNameLayer::create(consent, cancel);
            else
                screen = NickNameLayer::create([this] { checkInviteJosin(); }, cancel);
            break;
        default:
            screen = NickNameLayer::create(consent, cancel);
            break;
    }
    if (screen) addChild(screen);
}

void LoginLayer::checkInviteJosin() {
    if (engine::Node* join = SocialFriendsInviteJoinLayer::create([this] { checkEventPushAccept(); }))
        addChild(join);
}

void LoginLayer::checkEventPushAccept() {
    if (GCEventPushAcceptPopUp* popup = GCEventPushAcceptPopUp::create([this] { login(); })) addChild(popup);
}

// Account moves pass through here on their way to login; new players come through
// checkEventPushAccept instead.
void LoginLayer::checkPurchaseComplete() {
    if (PurchaseCompleteLayer* purchases = PurchaseCompleteLayer::create([this] { login(); }))
        addChild(purchases);
}

void LoginLayer::login() {
    GCPacketUtil::getInstance()->requestAppLogin(this);
}

// Leaves the back key stack before the scene change starts, without waiting for onExit.
void LoginLayer::goGame() {
    leaveKeyBackStack();
    GameAdaptor::GoGame();
}

// ----- Account moves -----

namespace {

// The platform's own user id for a platform type 1 to 4; empty for the others.
std::string platformUserOf(int platformType) {
    switch (platformType) {
        case 1:
            return FacebookManager::getInstance()->getUserId();
        case 2:
        case 3:
            return GameCenterManager::getInstance()->getUserId();
        case 4:
            return RidivManager::getInstance()->getUserId();
        default:
            return std::string();
    }
}

// Guests (0), type 5 and the device (6) have no platform account that a user could be attached to.
bool movable(int platformType) {
    return platformType >= 1 && platformType <= 4;
}

PopupData* popupRow(int no) {
    return DataDB::getInstance()->getPopupData(no);
}

}  // namespace

// Ties the given user to the platform signed in last. With type 2, for example, the request
// carries the user id, 2 and Game Center's own id. Other types than 1 to 4 send nothing. KoreaFree
// sends a different request with the same values.
void LoginLayer::assignPlatform(const std::string& userId) {
    const int type = GCInfo::getInstance()->getPlatformType();
    if (!movable(type)) return;
    GCPacketUtil* packets = GCPacketUtil::getInstance();
    if (edition::is(edition::KoreaFree))
        packets->requestAddPlatform(this, userId, type, platformUserOf(type));
    else
        packets->requestAssignPlatform(this, userId, type, platformUserOf(type));
}

// Offers to attach the cached guest account to the platform just chosen: signedIn has replaced the
// stored type by then, while GuestManager still holds the guest's id.
void LoginLayer::guestToPlatform() {
    gcShowPopUp(GCPopUp::create(
        GCTextDb::getInstance()->getGameCenterText(350), [this] { guestToPlatformYes(); },
        [this] { guestToPlatformNo(); }));
}

void LoginLayer::guestToPlatformYes() {
    assignPlatform(GuestManager::getInstance()->getCachedGameId());
}

void LoginLayer::guestToPlatformNo() {
    showPlatFormLogin();
}

void LoginLayer::setJsonGuestToPlatformData(const Json::Value&) {
    // The guest is logged out only once the reply is in, because guestToPlatformYes needs the
    // cached id for its request. A guest id left in the cache would also make checkUserId show the
    // buttons next time.
    GuestManager::getInstance()->logOut(nullptr, nullptr);
    checkPurchaseComplete();
}

void LoginLayer::guestWithdraw() {
    gcShowPopUp(GCPopUp::create(
        GCTextDb::getInstance()->getGameCenterText(351), [this] { guestWithdrawYes(); },
        [this] { guestWithdrawNo(); }));
}

// Sends the cached guest id, so here too the logout waits for the reply.
void LoginLayer::guestWithdrawYes() {
    GCPacketUtil::getInstance()->requestWithDrawUser(this, GuestManager::getInstance()->getCachedGameId());
}

void LoginLayer::guestWithdrawNo() {
    showPlatFormLogin();
}

void LoginLayer::setJsonGuestWithdrawData(const Json::Value&) {
    GuestManager::getInstance()->logOut(nullptr, nullptr);
    checkPurchaseComplete();
}

void LoginLayer::deviceToPlatform() {
    PopupData* row = popupRow(7011);
    if (!row) return;
    gcShowPopUp(BasePopupLayer::createWithYesNo(
        row->getTitle(), row->getMsg(), row->getIconFullPath(),
        [this](engine::Ref* b) { deviceToPlatformYes(b); },
        [this](engine::Ref* b) { deviceToPlatformNo(b); }));
}

// The device's user becomes the current user before the request that ties it to the platform.
void LoginLayer::deviceToPlatformYes(engine::Ref*) {
    const std::string device = GCInfo::getInstance()->getDeviceUserId();
    GCInfo::getInstance()->setUserId(device);
    assignPlatform(device);
}

// Refusing the move also signs out of the platform, which returns the player to the device
// account.
void LoginLayer::deviceToPlatformNo(engine::Ref*) {
    deviceToPlatformLogout();
}

// Offers no choice: its single button takes the same way as a refusal in deviceToPlatform.
void LoginLayer::deviceToPlatformFull() {
    PopupData* row = popupRow(7014);
    if (!row) return;
    gcShowPopUp(BasePopupLayer::createWithOk(row->getTitle(), row->getMsg(), row->getIconFullPath(),
                                             [this](engine::Ref* b) { deviceToPlatformFullOk(b); }));
}

void LoginLayer::deviceToPlatformFullOk(engine::Ref*) {
    deviceToPlatformLogout();
}

void LoginLayer::deviceToPlatformByPlatformUser(const std::string& userId, const std::string& nick,
                                                int level) {
    // Kept in a member because the popup answers later and its callbacks carry no arguments.
    platformUserToLoad = userId;
    gcShowPopUp(UserLoadCheckPopupLayerGl::create(
        userId, nick, level, [this] { deviceToPlatformByPlatformUserYes(); },
        [this] { deviceToPlatformByPlatformUserNo(); }));
}

// KoreaFree switches to the chosen user without a request; the other editions ask the server to
// assign the platform first.
void LoginLayer::deviceToPlatformByPlatformUserYes() {
    const int type = GCInfo::getInstance()->getPlatformType();
    if (edition::is(edition::KoreaFree)) {
        GCInfo::getInstance()->setUserId(platformUserToLoad);
        // The null value stands in for a server reply: it is no object, so
        // setJsonDeviceToPlatformData keeps the user id set just above.
        if (movable(type)) setJsonDeviceToPlatformData(Json::Value());
    } else if (movable(type)) {
        GCPacketUtil::getInstance()->requestAssignPlatform(this, platformUserToLoad, type,
                                                           platformUserOf(type));
    }
}

void LoginLayer::deviceToPlatformByPlatformUserNo() {
    deviceToPlatformLogout();
}

void LoginLayer::setJsonDeviceToPlatformData(const Json::Value& reply) {
    MyDevice::getInstance()->unsetLocalPushAll();
    // A reply without a text "user_id" leaves the current user id unchanged, and the flow goes on
    // with it.
    if (reply.isObject() && reply.isMember("user_id") && reply["user_id"].isString())
        GCInfo::getInstance()->setUserId(reply["user_id"].asString());
    checkPurchaseComplete();
}

// Signs out of the platform whose type is stored. Types without a logout here, such as 0, 5 and 6,
// go straight to the buttons.
void LoginLayer::deviceToPlatformLogout() {
    // A failed logout shows the buttons rather than leaving the screen without a way on.
    auto done = [this](const Json::Value& d) { deviceToPlatformLogoutCompleted(d); };
    auto buttons = [this] { showPlatFormLogin(); };
    switch (GCInfo::getInstance()->getPlatformType()) {
        case 1:
            FacebookManager::getInstance()->logOut(done, buttons);
            break;
        case 2:
        case 3:
            GameCenterManager::getInstance()->logOut(done, buttons);
            break;
        case 4:
            RidivManager::getInstance()->logOut(done, buttons);
            break;
        default:
            showPlatFormLogin();
            break;
    }
}

// Turns the stored state back into that of a device player. If the device already has a user, that
// user goes on to purchases and login; otherwise a new profile is made.
void LoginLayer::deviceToPlatformLogoutCompleted(const Json::Value&) {
    GCInfo* info = GCInfo::getInstance();
    info->setPlatformId("");
    info->setPlatformType(6);
    // Without this, the start button would go to Game Center again and not to the device id.
    ConfigManager::getInstance()->setGameCenterConnect(false);
    info->setPlatformUserId("");
    const std::string device = info->getDeviceUserId();
    if (device.empty()) {
        createProfile();
        return;
    }
    info->setUserId(device);
    checkPurchaseComplete();
}

// The buttons go before the question is shown, so declining has to build them again.
void LoginLayer::resetData(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    removePlatFormLogin();
    gcShowPopUp(GCPopUp::create(
        GCTextDb::getInstance()->getGameCenterText(722), [this] { resetDataYes(); },
        [this] { showPlatFormLogin(); }));
}

void LoginLayer::resetDataYes() {
    if (GCDataVersionResetManager* reset = GCDataVersionResetManager::create()) {
        addChild(reset);
        reset->reset();
    }
    GameAdaptor::GoLogin();
}

// A successful change goes on through push consent to login, with no account lookup in between;
// cancelling restores the buttons.
void LoginLayer::changeUser(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    removePlatFormLogin();
    if (IdChangeLayer* idLogin =
            IdChangeLayer::create([this] { checkEventPushAccept(); }, [this] { showPlatFormLogin(); }))
        gcShowPopUp(idLogin);
}

std::time_t LoginLayer::mailTime() const {
    return std::time(nullptr);
}

// Builds a support mail from the player's and device's details and hands it to ShareManager. The
// headings, subject and address come from DownDic.
void LoginLayer::question(engine::Ref*, EventType) {
    const std::time_t now = mailTime();
    std::tm local{};
    localtime_r(&now, &local);
    DownDic* dic = DownDic::getInstance();
    MyDevice* device = MyDevice::getInstance();
    GCInfo* info = GCInfo::getInstance();
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 are printed as 2000 and 1.
    const std::string date = fmtStr("%d/%d/%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const std::pair<const char*, std::string> blocks[8] = {
        {"mail_msg_desc", ""},
        {"mail_msg_error_date", ""},
        {"mail_msg_nick", info->getUserNickName()},
        {"mail_msg_platform_id", info->getPlatformId()},
        {"mail_msg_model", device->getModel()},
        {"mail_msg_platform", device->getPlatformName()},
        {"mail_msg_appversion", device->getAppVersionName()},
        {"mail_msg_date", date},
    };
    std::string body;
    for (const auto& block : blocks) {
        // The body is empty only before the first block, so a blank line separates the blocks and
        // none stands at the top.
        if (!body.empty()) body += "\n\n";
        body += std::string(dic->get(block.first)) + "\n" + block.second;
    }
    // The subject's format is a downloaded text: a mismatch is logged and the text used as it is.
    const std::string subject = fmtChecked(std::string(dic->get("mail_title")), device->getAppName());
    ShareManager::getInstance()->shareMail(dic->get("mail_address"), subject, body);
}
