// The own shop's frame: life, key input, play states, the area switch and the object state bar.
#include "scene/UserGame.h"

#include "app/SceneManager.h"
#include "base/ui/Bar.h"
#include "base/ui/PreLoadingLayer.h"
#include "base/util/NodeHelper.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "game/area/Area.h"
#include "game/area/StoreArea.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/SoundManager.h"
#include "game/mission/LevelMissionManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/ui/buddy/BuddyMenuBar.h"
#include "game/ui/main/GameAddedMenuBar.h"
#include "game/ui/main/GameSelectMenuBar.h"
#include "game/ui/main/ObjectStateBar.h"
#include "game/ui/main/PlayerStatusBars.h"
#include "game/ui/manito/ManitoLayer.h"
#include "game/ui/mission/MissionMenu.h"
#include "game/ui/shop/AreaShop.h"
#include "game/user/PlayerUser.h"
#include "platform/PushManager.h"

using namespace engine;

namespace {
const int kAwardAreaSwitch = 2020;
const int kButtonSound = 32;
}  // namespace

// If UserGame::create gives null, the scene is still returned, only without the game in it, so a
// non-null result does not prove that the shop was built.
Scene* UserGame::createScene() {
    Scene* scene = Scene::create();
    if (UserGame* game = UserGame::create()) scene->addChild(game);
    return scene;
}

UserGame* UserGame::create() {
    return createWithInit<UserGame>();
}

// Both managers are handed this scene as an observer, so each attach here needs its detach in the
// destructor; without it they would go on notifying a destroyed scene.
UserGame::UserGame() {
    LogoutManager::getInstance()->attach(this);
    PlayerUser::getInstance()->attachFranchise(this);
}

UserGame::~UserGame() {
    // The scene holds a reference of its own on each kept window and gives it back here. Entries
    // are released without a null test, so a null window must not be stored in the map.
    for (auto& entry : _areaShops) entry.second->release();
    _areaShops.clear();
    if (_manitoLayer) _manitoLayer->release();
    PushManager::getInstance()->deletePushManager();
    LogoutManager::getInstance()->detach(this);
    PlayerUser::getInstance()->detachFranchise(this);
    _duplicatedObjects.clear();
}

bool UserGame::init() {
    if (!MyGame::init()) return false;
    _fullArmatureClear = true;
    UserGameFlags* flags = UserGameFlags::getInstance();
    // The flag lives in the process-wide singleton and onLogout leaves it alone, so a second own
    // shop in the same process skips this check.
    if (!flags->dataChecked) {
        DataDB::getInstance()->replaceErrorToImage();
        flags->dataChecked = true;
    }
    return true;
}

LoadingLayer* UserGame::createLoadingLayer() {
    return LoadingLayer::create(0);
}

FixedObject* UserGame::createObject(int objectNo, bool fromStorage, long endTime) {
    return createObjectWithUser(objectNo, 1, fromStorage, endTime);
}

void UserGame::menuRefreshCallback(Ref*) {
    SceneManager::getInstance()->goUserGame();
}

void UserGame::updateFactoryInfo() {
    sendDataFactoryInfo(PlayerUser::getInstance()->getID(), AreaManager::getInstance()->getCurrArea());
}

void UserGame::onLogin() {
    MyGame::onLogin();
    schedule([this](float dt) { sellSaveStep(dt); }, kSellSaveSeconds, kSellSaveKey);
}

// Does more than switch the input: each enabling after the login also restarts the music if it has
// stopped, and the first one ever stored in the settings opens the first mission. Before the
// login, or when disabling, only the base's part runs.
void UserGame::setKeyboardEnabled(bool enabled) {
    MyGame::setKeyboardEnabled(enabled);
    if (!isLogined() || !enabled) return;
    SoundManager* sound = SoundManager::getInstance();
    if (!sound->isMusicPlaying()) sound->playMusic("sound/bgm/bgm_game.ogg", true);
    UserDefault* settings = UserDefault::getInstance();
    if (!settings->getBoolForKey("gm_first_mission", false)) {
        // Stored first: the quest's start turns the key input off and on again, which comes back here.
        settings->setBoolForKey("gm_first_mission", true);
        settings->flush();
        // The setting is already stored at this point, so the mission gets a single try: with an
        // empty list, no data record, an unlock level other than 1 or no mission menu, nothing
        // opens now or on a later call.
        const auto& missions = LevelMissionManager::getInstance()->getMissions();
        if (!missions.empty()) {
            const int first = missions.front()->getNo();
            LevelMissionData* data = DataDB::getInstance()->getLevelMissionData(first);
            if (data && data->getUnlockLevel() == 1 && _missionMenu) _missionMenu->activeItem(first);
        }
    }
}

// Keys other than back stop here and do not reach the base. With the buddy bar expanded, the first
// back press only folds it, and the next one goes on to the base.
void UserGame::onKeyReleased(EventKeyboard::KeyCode code, Event* event) {
    if (code != EventKeyboard::KeyCode::KEY_BACK) return;
    if (_buddyMenuBar && _buddyMenuBar->isExpanded()) {
        _buddyMenuBar->foldSubNoAnim();
        return;
    }
    MyGame::onKeyReleased(code, event);
}

// Clears before it builds: whatever the new state, the state layer is emptied, the main menu
// hidden and the focus dropped, and the switch then adds only what that state needs. An unknown
// state therefore ends with neither set of controls.
void UserGame::setState(int state) {
    MyGame::setState(state);
    if (_stateMenuLayer) _stateMenuLayer->removeAllChildren();
    if (_mainMenuLayer) _mainMenuLayer->setVisible(false);
    Area* area = AreaManager::getInstance()->getCurrArea();
    if (area) area->unfocusObject();
    const Size win = Director::getInstance()->getWinSize();
    // The outer lambda may capture by reference because it runs only within this call. The tap
    // handler inside it runs later, so it copies `this` and the member pointer.
    auto returnButton = [&](void (UserGame::*callback)(Ref*)) {
        MenuItemSprite* item =
            SpriteMenuItem("gameedit_btn_return", [this, callback](Ref* s) { (this->*callback)(s); });
        if (!item || !_stateMenuLayer) return;
        item->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
        item->setPosition(Vec2(win.width, 0));
        Menu* menu = Menu::createWithItem(item);
        menu->setPosition(Vec2::ZERO);
        _stateMenuLayer->addChild(menu);
    };
    switch (state) {
        case kStateNormal:
            // The previous state is not looked at, so both an inserted and an edited object are
            // let go here, whichever of the two was in use.
            if (area) {
                area->uninsertObject();
                area->uneditObject();
                area->setEditType(0);
                area->hideFlat();
            }
            if (_mainMenuLayer) _mainMenuLayer->setVisible(true);
            break;
        case kStateInsert:
            returnButton(&UserGame::insertMenuReturnCallback);
            break;
        case kStateSelectMenu: {
            GameSelectMenuBar* bar = GameSelectMenuBar::create(
                [this](Ref* s) { selectMenuReturnCallback(s); },
                [this](Ref* s) { selectMenuShopCallback(s); }, [this](Ref* s) { selectMenuInvenCallback(s); },
                [this](Ref* s) { selectMenuLayerSelectCallback(s); },
                [this](Ref* s) { selectMenuViewTypeSelectCallback(s); });
            if (bar && _stateMenuLayer) {
                _stateMenuLayer->addChild(bar);
                // The bar is built anew on each entry into this state, so its selection has to be
                // copied back from the area's edit type.
                if (area) bar->setLayerSelectIndex(area->getEditType());
            }
            if (Sprite* desc = Sprite::createWithSpriteFrameName("gamestate_edit_descbar.png")) {
                desc->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
                desc->setPosition(Vec2(8, 8));
                if (_stateMenuLayer) _stateMenuLayer->addChild(desc);
            }
            break;
        }
        case kStateEdit:
            returnButton(&UserGame::editMenuReturnCallback);
            break;
        default:
            break;
    }
    if (!area) return;
    area->limitBalloon(state != kStateNormal);
    // Type 2 has to mean a StoreArea, since the cast is unchecked. Guest insertion is set before
    // the guests are cleared: for kStateEdit (3) it goes off and the store is emptied, and a
    // return to kStateNormal (0) turns it on again without clearing.
    if (area->getType() == 2) {
        auto* store = static_cast<StoreArea*>(area);
        store->setIsGuestInsertEnable(state == kStateNormal);
        if (state != kStateNormal) store->clearGuest();
    }
}

void UserGame::setCurrArea(Area* area) {
    ClientAwardManager* awards = ClientAwardManager::getInstance();
    // Has to run before the base call, as it asks for the area held until now: the first area a
    // scene is given finds none and reports nothing, and a later call reports the award unless it
    // is already completed.
    if (_currArea && !awards->isCompleted(kAwardAreaSwitch)) awards->sendDataAwardComplete(kAwardAreaSwitch);
    MyGame::setCurrArea(area);
    if (!area) return;
    // Type 1 shows the purify bar and type 2 the popular bar, each hiding the other. An area of
    // another type leaves both bars and the guest warning as they were.
    if (area->getType() == 1) {
        if (_purifyBar) _purifyBar->setVisible(true);
        if (_popularBar) _popularBar->setVisible(false);
        hideWarningGuestBlocked();
    } else if (area->getType() == 2) {
        if (_purifyBar) _purifyBar->setVisible(false);
        if (_popularBar) {
            _popularBar->setVisible(true);
            _popularBar->setValue(area->getPopular());
        }
        refreshGuestBlockedWarning(area);
    }
    sendDataFactoryInfo(PlayerUser::getInstance()->getID(), area);
}

void UserGame::setButtonVisibleManito(bool visible) {
    if (_gameAddedMenuBar) _gameAddedMenuBar->setVisibleManito(visible);
}

void UserGame::setButtonVisibleMiniLottery(bool visible) {
    if (_gameAddedMenuBar) _gameAddedMenuBar->setVisibleMiniLottery(visible);
}

// `visible` governs only the franchise menu. The map button follows the player's franchise id, so
// with an id set the map stays shown even when `visible` is false.
void UserGame::setButtonVisibleFranchise(bool visible) {
    if (!_gameAddedMenuBar) return;
    _gameAddedMenuBar->setVisibleFranchiseMenu(visible);
    _gameAddedMenuBar->setVisibleFranchiseMap(!PlayerUser::getInstance()->getFranchiseId().empty());
}

// An object outside the running scene gets no bar; the old one is closed either way.
void UserGame::startObjectStateBar(FixedObject* object) {
    endObjectStateBar();
    if (!object || !object->isRunning()) return;
    PlayerObjectStateBar* bar = PlayerObjectStateBar::create(this, object);
    if (!bar) return;
    _objectStateBar = bar;
    _objectStateBarObject = object;
    GLView* view = Director::getInstance()->getOpenGLView();
    bar->setAnchorPoint(Vec2(0.5f, 0));
    // With the anchor at the middle of its lower edge, the bar is centred and rests on the bottom
    // safe inset: a window 1280 wide puts it at x 640. Without a view the inset counts as 0.
    bar->setPosition(
        Vec2(Director::getInstance()->getWinSize().width / 2, view ? view->getBottomSafeInset() : 0));
    addChild(bar);
}

// May be called with no bar open, as startObjectStateBar does before each new bar. A material
// object whose current balloon has tag 1 gets that balloon ended first, while the object is still
// known.
void UserGame::endObjectStateBar() {
    if (!_objectStateBar) return;
    FixedObject* object = _objectStateBarObject;
    if (object) {
        Node* balloon = object->getCurrBalloon();
        if (balloon && balloon->getTag() == 1)
            if (auto* material = dynamic_cast<FixedObjectMaterial*>(object)) material->endProduceBalloon();
    }
    _objectStateBar->removeFromParent();
    // Both pointers are reset together, so a second call returns at the first test and does not
    // touch the removed bar or its object.
    _objectStateBar = nullptr;
    _objectStateBarObject = nullptr;
}

void UserGame::onLogout() {
    UserGameFlags* flags = UserGameFlags::getInstance();
    // Only these two flags follow the login; review, shopMark and dataChecked keep their values
    // for the rest of the process.
    flags->beforeLogin = false;
    flags->firstEntry = false;
}

// setState empties the layer that holds the tapped button, so code added after that call must not
// rely on the sender.
void UserGame::insertMenuReturnCallback(Ref*) {
    setState(kStateNormal);
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

void UserGame::selectMenuReturnCallback(Ref*) {
    setState(kStateNormal);
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}

// The edited object is let go by the normal branch of setState, not here.
void UserGame::editMenuReturnCallback(Ref*) {
    setState(kStateNormal);
    SoundManager::getInstance()->playSoundByNo(kButtonSound, false);
}
