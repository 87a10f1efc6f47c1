/*
 * Runs the main game scene: it owns the areas, shows one of them at a time, and hides or shows the
 * HUD around it. The constructor registers the scene with the managers, whose callbacks then add
 * areas, switch the current one and wake the HUD. The first onEnter() puts up the loading layer
 * and defers the heavy setup to rateInit(), which creates the map and HUD layers; code that can
 * run earlier therefore checks those pointers. Per-frame work starts with onLogin().
 */
#include "scene/MyGame.h"

#include <cstdlib>
#include <ctime>
#include <vector>

#include "app/SceneManager.h"
#include "base/ui/PreLoadingLayer.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextureCache.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/area/Area.h"
#include "game/manager/AlbaManager.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/manager/CaptureManager.h"
#include "game/manager/GMKeyBackManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectFactory.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/ExitPopupLayerMoreGame.h"
#include "game/user/PlayerUser.h"
#include "network/HttpClientHelper.h"
#include "network/NetworkTimeoutManager.h"
#include "platform/AdManager.h"
#include "platform/IgawManager.h"
#include "platform/ShareManager.h"

using namespace engine;

namespace {

// Loaded by rateInit() for each new scene, through getUiPath(), which turns these relative names
// into the paths to read.
const char* const kSheets[] = {
    "ui_image/ui_shop.plist",          "ui_image/ui_shop_lang.plist",  "ui_image/ui_jpevent.plist",
    "ui_image/ui_jpevent_lang.plist",  "ui_image/ui_main.plist",       "ui_image/ui_main_lang.plist",
    "ui_image/ui_popup.plist",         "ui_image/ui_popup_lang.plist", "ui_image/ui_popupetc.plist",
    "ui_image/ui_popupetc_lang.plist", "ui_image/ui_share.plist",      "ui_image/ui_toast.plist",
    "ui_image/ui_inven.plist",         "ui_image/ui_inven_lang.plist",
};

const char* const kStepKey = "MyGame::step";
const char* const kRateInitKey = "MyGame::rateInit";

// The process-wide count of deferred setups since the last armature clear.
struct ArmatureClearCount : public Singleton<ArmatureClearCount> {
    // Kept outside MyGame because it has to outlive the single scene; a member would start at 0
    // with each new one.
    int count = 0;
};

// Text that is not a number reads as 0, which clearArmatures() relies on for its interval.
int dictInt(const char* key) {
    return std::atoi(DownDic::getInstance()->get(key));
}

}  // namespace

// Each registration here has its counterpart in the destructor. The control observer is the
// exception: it follows onEnter() and onExit(), so it is attached only while the scene is entered.
MyGame::MyGame() {
    AreaManager::getInstance()->attach(this);
    GameManager::getInstance()->attachAreaTouched(this);
    InvenItemManager::getInstance()->attach(this);
    PlayerUser::getInstance()->attachAlba(this);
    GameManager::getInstance()->setCurrentGame(this);
}

MyGame::~MyGame() {
    AreaManager* areas = AreaManager::getInstance();
    areas->detach(this);
    // The areas go with the scene: none stays listed or current.
    for (Area* area : _areas) areas->forget(area);
    GameManager::getInstance()->detachAreaTouched(this);
    InvenItemManager::getInstance()->detach(this);
    PlayerUser::getInstance()->detachAlba(this);
    // A scene destroyed without a scene change must not stay reachable as the current game.
    if (GameManager::getInstance()->getCurrentGame() == this)
        GameManager::getInstance()->setCurrentGame(nullptr);
    // Comes after the loop above, which still needs the areas alive to have the manager forget
    // them.
    _areas.clear();
}

bool MyGame::init() {
    return TouchBlockLayer::initWithColor(Color4B(0, 0, 0, 255));
}

void MyGame::onEnter() {
    TouchBlockLayer::onEnter();
    GameManager::getInstance()->attachControl(this);
    NetworkTimeoutManager::getInstance()->reset();
    // The scene can be entered again, for instance when another scene pushed over it is popped.
    // The observer and the timeout manager are set up each time, the loading layer and rateInit()
    // only once.
    if (_entered) return;
    showLoadingLayer();
    // The delay lets the loading layer reach the screen before rateInit() blocks the thread with
    // loading.
    scheduleOnce([this](float) { rateInit(); }, 0.5f, kRateInitKey);
    _entered = true;
}

void MyGame::onExit() {
    HttpClientHelper::getInstance()->clear();
    NetworkTimeoutManager::getInstance()->stop();
    GameManager::getInstance()->detachControl(this);
    GMKeyBackManager::getInstance()->clearKeyBackLayers();
    TouchBlockLayer::onExit();
}

int MyGame::getArmatureClearCount() {
    return ArmatureClearCount::getInstance()->count;
}

// A missing, 0 or negative interval clears nothing in the counted branch.
void MyGame::clearArmatures() {
    const int interval = dictInt("constvalue_anim_clear_per");
    const int percent = dictInt("constvalue_anim_clear_pct");
    int& count = ArmatureClearCount::getInstance()->count;
    // A full clear ignores the interval and restarts the count. The counted branch leaves the
    // count running: with an interval of 3 it clears at 3, 6, 9 and so on.
    if (_fullArmatureClear) {
        count = 0;
        ArmatureDataPoolManager::getInstance()->removeArmatureFileInfosByPercent(percent);
        return;
    }
    ++count;
    // The interval test must come first, since a remainder by 0 is undefined.
    if (interval > 0 && count % interval == 0)
        ArmatureDataPoolManager::getInstance()->removeArmatureFileInfosByPercent(percent);
}

void MyGame::rateInit() {
    clearArmatures();
    // Frames go before textures, because a cached frame keeps its texture in use. Both purges
    // precede the loading below: newly loaded frames have no user yet and would be thrown out
    // again.
    SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();
    for (const char* sheet : kSheets)
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            DownFileUtils::getInstance()->getUiPath(sheet));
    AreaManager::getInstance()->clear();

    // The map is added before the HUD so that the HUD draws over it. Within the HUD the state menu
    // (2) lies above the main menu (1).
    _mapLayer = Layer::create();
    addChild(_mapLayer);
    _hudLayer = Layer::create();
    addChild(_hudLayer);
    _mainMenuLayer = Layer::create();
    _hudLayer->addChild(_mainMenuLayer, 1);
    _stateMenuLayer = Layer::create();
    _hudLayer->addChild(_stateMenuLayer, 2);
    buildRefreshBar();
}

// Builds the bar hidden; showRefreshBar() reveals it. The label decides the width: a 300 wide
// label gives a bar of 432, with the text from 96 to 396 and 36 left at the right.
void MyGame::buildRefreshBar() {
    const Size win = Director::getInstance()->getWinSize();
    Label* label = LabelFactory::create(29, DownDic::getInstance()->get("sync_error"), Size::ZERO,
                                        TextHAlignment::LEFT, TextVAlignment::CENTER);
    const float labelWidth = label ? label->getContentSize().width : 0;
    _refreshBar = Scale9Sprite::createWithSpriteFrameName("share_warningtable9.png");
    // An empty sprite stands in when the frame is missing, so the lines below always have a bar to
    // work on.
    if (!_refreshBar) _refreshBar = Scale9Sprite::create();
    _refreshBar->setContentSize(Size(labelWidth + 132, 112));
    _refreshBar->setPosition(Vec2(win.width * 0.5f, win.height - 220));
    addChild(_refreshBar);
    _refreshBar->setVisible(false);
    const Size bar = _refreshBar->getContentSize();
    if (Sprite* mark = Sprite::createWithSpriteFrameName("share_mark_warning.png")) {
        mark->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
        mark->setPosition(Vec2(48, 12));
        _refreshBar->addChild(mark);
    }
    if (label) {
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        label->setPosition(Vec2(96, bar.height * 0.5f));
        _refreshBar->addChild(label);
    }
    if (MenuItemSprite* button =
            SpriteMenuItem("btn_refresh_sync", [this](Ref* sender) { menuRefreshCallback(sender); })) {
        // The button sits outside the bar, its left edge 16 past the right end: for a bar of 432
        // and a button 80 wide, the centre is at 432 + 16 + 40 = 488.
        button->setPosition(Vec2(bar.width + 16 + button->getContentSize().width / 2, bar.height / 2));
        Menu* menu = Menu::createWithItem(button);
        menu->setPosition(Vec2::ZERO);
        _refreshBar->addChild(menu);
    }
}

void MyGame::onLogin() {
    _logined = true;
    schedule([this](float dt) { step(dt); }, kStepKey);
    schedule([this](float dt) { serverStateCheckStep(dt); }, kServerCheckSeconds, kServerCheckKey);
}

void MyGame::step(float dt) {
    // Iterates over a copy, so an area whose step changes the manager's list does not invalidate
    // the loop.
    const std::vector<Area*> areas = AreaManager::getInstance()->getList();
    for (Area* area : areas) area->step(dt);

    // Idle time builds up only in state 0 with the HUD visible and the keyboard enabled. Once
    // hideUI() has run, the visibility test stops further calls until showUI() restores the HUD
    // and zeroes the time.
    if (_hudLayer && _hudLayer->isVisible() && _state == 0 && isKeyboardEnabled()) {
        _hudIdleTime += dt;
        if (_hudIdleTime >= kHudIdleSeconds) hideUI();
    }

    // Handles a time away once: the value is copied and zeroed before acting on it, so the next
    // frame does not repeat the reaction. 299 refreshes the factories in place, 300 to 599 reloads
    // the user game, and 600 or more goes back to login.
    if (_elapsedTime > 0) {
        const long away = _elapsedTime;
        _elapsedTime = 0;
        if (away < 300) {
            if (_logined) updateFactoryInfo();
        } else if (away < 600) {
            // Set before the scene change, so the flag is already in place when the user game is
            // rebuilt.
            if (edition::is(edition::KoreaFree)) AdManager::getInstance()->setWillEnterForegroundAd(true);
            SceneManager::getInstance()->goUserGame();
        } else {
            SceneManager::getInstance()->goLogin();
        }
    }
}

void MyGame::setState(int state) {
    _state = state;
}

void MyGame::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code != EventKeyboard::KeyCode::KEY_BACK) return;
    IgawManager* igaw = IgawManager::getInstance();
    igaw->protectSessionTracking();
    // A waiting ending ad takes the place of the exit popup; the two are not shown by the same key
    // press.
    if (igaw->isAd()) {
        igaw->showEndingAd();
        return;
    }
    Node* popup = nullptr;
    if (edition::is(edition::KoreaFree))
        popup = ExitPopupLayerMoreGame::create(DownDic::getInstance()->get("krfree_moregame_url_aos"));
    else
        popup = BasePopupLayer::createWithDB(5001);
    // The popup goes on the running scene, not on this layer, so the HUD's visibility does not
    // affect it.
    if (Scene* running = Director::getInstance()->getRunningScene())
        if (popup) running->addChild(popup);
}

void MyGame::showLoadingLayer() {
    GAME_ASSERT(!_loadingLayer, "showLoadingLayer: a loading layer is shown already");
    LoadingLayer* layer = createLoadingLayer();
    if (!layer) return;
    layer->setPosition(Vec2::ZERO);
    addChild(layer, kLoadingLayerZOrder);
    _loadingLayer = layer;
}

void MyGame::hideLoadingLayer() {
    if (!_loadingLayer) return;
    _loadingLayer->removeFromParent();
    // Cleared so that later hide or progress calls do nothing and showLoadingLayer() can be used
    // again.
    _loadingLayer = nullptr;
}

void MyGame::hideLoadingLayerProgress() {
    if (_loadingLayer) _loadingLayer->hideProgress();
}

void MyGame::addArea(Area* area) {
    if (!area) return;
    // Areas start hidden; setCurrArea() is what reveals one, which keeps a single area on screen.
    area->setVisible(false);
    if (_mapLayer) _mapLayer->addChild(area);
    _areas.pushBack(area);
}

void MyGame::onAreaUpdate(Area* added, Area*, Area*, Area* current) {
    // Adding comes first: an area can arrive as both added and current, and setCurrArea() asserts
    // that it is already listed.
    if (added) addArea(added);
    if (current) {
        endObjectStateBar();
        setCurrArea(current);
    }
}

void MyGame::setCurrArea(Area* area) {
    // Read before _currArea is cleared below; it decides between the entering effect for the first
    // area and the replacing effect for later ones.
    const bool first = !_currArea;
    if (_currArea) {
        _currArea->setVisible(false);
        _currArea = nullptr;
    }
    GAME_ASSERT(_areas.contains(area), "setCurrArea: the area is not one of the scene's");
    _currArea = area;
    if (!area) return;
    area->setVisible(true);
    // An area at its minimum scale is shown without the HUD, matching the refusal in showUI().
    if (area->isMinScale())
        hideUI();
    else
        showUI();
    if (first)
        area->effectEnter();
    else
        area->effectReplace();
}

void MyGame::showUI() {
    Area* area = AreaManager::getInstance()->getCurrArea();
    // Returning here keeps touches and control updates from bringing the HUD back while the area
    // is at minimum scale. With no current area the HUD is still shown.
    if (area && area->isMinScale()) return;
    if (_hudLayer) _hudLayer->setVisible(true);
    if (area) area->limitBalloon(false);
    _hudIdleTime = 0;
}

void MyGame::hideUI() {
    endObjectStateBar();
    if (_hudLayer) _hudLayer->setVisible(false);
    if (Area* area = AreaManager::getInstance()->getCurrArea()) area->limitBalloon(true);
}

void MyGame::setKeyboardEnabled(bool enabled) {
    TouchBlockLayer::setKeyboardEnabled(enabled);
    // Restarts the idle count, so time gathered before the keyboard was switched off does not hide
    // the HUD soon after it comes back.
    _hudIdleTime = 0;
}

void MyGame::onControlUpdate(Node* node) {
    showUI();
    // The object state bar stays open when the update comes from the current area itself; another
    // node, or null while an area is current, closes it.
    if (node != AreaManager::getInstance()->getCurrArea()) endObjectStateBar();
}

void MyGame::onAreaTouchedUpdate(bool, bool flag2, bool flag3) {
    showUI();
    if (flag2) endObjectStateBar();
    if (flag3) endObjectStateBar();
}

void MyGame::showRefreshBar() {
    if (_refreshBar) _refreshBar->setVisible(true);
}

FixedObject* MyGame::createObjectWithUser(int objectNo, int gameType, bool fromStorage, long endTime) {
    return FixedObjectFactory::create(objectNo, gameType, fromStorage, endTime);
}

void MyGame::updateAlba() {
    // Requests are enabled only while the count is 0 or less; a single counted object turns them
    // off.
    AlbaManager::getInstance()->setRequestEnable(AreaManager::getInstance()->getAlbaObjectNumMine() <= 0);
}

void MyGame::onPlayerAlbaUpdate(int, int) {
    updateAlba();
}

void MyGame::onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) {
    // Each of the three may be null. Only item number 5002 leads to a recheck, and other inventory
    // changes are ignored.
    for (InvenItem* item : {added, modified, removed})
        if (item && item->getNo() == 5002) updateAlba();
}

void MyGame::captureScreenForShare() {
    // Hidden before the capture so that the HUD and the state bar stay out of the picture; the
    // callback brings the HUD back.
    hideUI();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 2 is written as 03. The padding
    // keeps the date at eight digits.
    const std::string date = fmtStr("%d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const std::string name =
        fmtStr("%s_%s.png", DownDic::getInstance()->get("screenshot_name"), date.c_str());
    // Kept alive until the capture answers (the next frame).
    retain();
    CaptureManager::getInstance()->captureScreen(
        [this](bool success, const std::string& path) {
            aftarCapturedScreenForShare(success, path);
            // Must stay last: it balances the retain() above and may destroy the scene, after
            // which no member can be touched.
            release();
        },
        name);
}

void MyGame::aftarCapturedScreenForShare(bool success, const std::string& path) {
    // Runs before the result is looked at, so a failed capture does not leave the HUD hidden.
    showUI();
    if (success) {
        log("MyGame::aftarCapturedForSocial() - succ : %s", path.c_str());
        ShareManager::getInstance()->shareImage(path, "", DownDic::getInstance()->get("jpshare_image"));
    } else {
        log("MyGame::aftarCapturedForSocial() - fail");
    }
}
