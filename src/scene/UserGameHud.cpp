// The own shop's deferred build: the managers reset, the main-screen HUD, and the first login request.
#include "adaptor/GameCenterAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "game/manager/AwardManager.h"
#include "game/manager/BuddyManager.h"
#include "game/manager/CashBonusManager.h"
#include "game/manager/ClientAwardManager.h"
#include "game/manager/EventCouponManager.h"
#include "game/manager/GiftBonusManager.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/InvenPackageManager.h"
#include "game/manager/LevelUpShopManager.h"
#include "game/manager/ObjectAdManager.h"
#include "game/manager/PackageAndLevelUpShopManager.h"
#include "game/mission/DailyMissionManager.h"
#include "game/mission/EventMissionManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/mission/LevelMissionManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/buddy/BuddyMenuBar.h"
#include "game/ui/main/AreaMenuBar.h"
#include "game/ui/main/BonusEventsBar.h"
#include "game/ui/main/GameAddedMenuBar.h"
#include "game/ui/main/GameMenuBar.h"
#include "game/ui/main/JpEventsBar.h"
#include "game/ui/main/PlayerMaterialBar.h"
#include "game/ui/main/PlayerProfileBar.h"
#include "game/ui/main/PlayerStatusBars.h"
#include "game/ui/main/ShopEventsBar.h"
#include "game/ui/mission/MissionMenu.h"
#include "game/ui/mission/MissionMenuDaily.h"
#include "game/user/PlayerUser.h"
#include "platform/PushManager.h"
#include "scene/UserGame.h"

using namespace engine;

namespace {
// Gap between two bars of the top row.
const float kBarGap = 58;

// A bar's right end placed kBarGap left of the left end of the bar to its right.
float leftOf(Node* right) {
    // Takes the node's x as its right end, so the node must be anchored at its right side and
    // already placed. A bar 200 wide at x = 1268 gives 1268 - (200 + 58) = 1010 as the right end
    // of the next one.
    return right->getPositionX() - (right->getContentSize().width + kBarGap);
}
}  // namespace

// Wraps a member in a lambda that calls it on this scene. The lambda holds a bare this and no
// reference, so a bar or button made with it must not fire after the scene is gone.
#define USERGAME_CALLBACK(member) [this](Ref* sender) { member(sender); }

// Builds the whole main screen before a login request leaves, so the bars exist when its reply
// arrives. The builders add to _hudLayer and _mainMenuLayer, which must exist once the base call
// returns.
void UserGame::rateInit() {
    MyGame::rateInit();
    PushManager::getInstance()->setDelegate(this);
    // Has to run before the block at the end sets beforeLogin, because resetPlayerManagers reads
    // that flag. With the two swapped, a first pass would skip clearing the player's data.
    resetPlayerManagers();
    buildResourceBars();
    buildMenus();
    buildFreeButtons();
    buildEventBars();
    buildBuddyPanel();

    const std::string userId = GameCenterAdaptor::getUserId();
    UserGameFlags* flags = UserGameFlags::getInstance();
    // The flag lives in a singleton and not in the scene, so a scene built again while it is set
    // goes straight to the game login. It is set when the request is sent, not when the reply
    // arrives.
    if (!flags->beforeLogin) {
        flags->beforeLogin = true;
        sendDataBeforeLogin(userId);
    } else {
        sendDataGameLogin(userId);
    }
}

void UserGame::resetPlayerManagers() {
    // These five keep their contents when the flag is already set, which is the pass that goes
    // straight to the game login. The managers below are emptied on each pass, so the place of a
    // new manager decides whether its data outlives a rebuilt scene.
    if (!UserGameFlags::getInstance()->beforeLogin) {
        PlayerUser::getInstance()->clear();
        InvenPackageManager::getInstance()->clear();
        InvenObjectManager::getInstance()->clear();
        AwardManager::getInstance()->clear();
        ClientAwardManager::getInstance()->clear();
    }
    BuddyManager::getInstance()->clear();
    InvenBackgroundManager::getInstance()->clear();
    InvenEmployeeManager::getInstance()->clear();
    InvenItemManager::getInstance()->clear();
    InvenMaterialManager::getInstance()->clear();
    LevelMissionManager::getInstance()->clear();
    LevelMissionTutorialManager::getInstance()->clear();
    LevelUpShopManager::getInstance()->clear();
    PackageAndLevelUpShopManager::getInstance()->clear();
    DailyMissionManager::getInstance()->clear();
    EventMissionManager::getInstance()->clear();
    CashBonusManager::getInstance()->clear();
    GiftBonusManager::getInstance()->clear();
    EventCouponManager::getInstance()->clear();
    JpEventMissionManager::getInstance()->clear();
    ObjectAdManager::getInstance()->clear();
}

void UserGame::buildResourceBars() {
    const Size win = Director::getInstance()->getWinSize();
    const float w = win.width, h = win.height;
    // A bar that could not be created is skipped. The anchor decides what the position means: bars
    // on the left give their left end, bars of the right-hand row their right end.
    auto place = [this](Node* node, const Vec2& anchor, const Vec2& position) {
        if (!node) return;
        node->setAnchorPoint(anchor);
        node->setPosition(position);
        _hudLayer->addChild(node);
    };
    _profileBar = PlayerProfileBar::createWithCallback(GameCenterAdaptor::getUserId(), "", 0,
                                                       USERGAME_CALLBACK(profileCallback));
    place(_profileBar, Vec2::ANCHOR_TOP_LEFT, Vec2(-13, h + 47));
    _xpBar = PlayerXpBar::createWithCallback(USERGAME_CALLBACK(xpBarCallback));
    place(_xpBar, Vec2::ANCHOR_MIDDLE_LEFT, Vec2(259, h - 41));
    // The purity and popularity bars share one place; the area switch shows the one of the area.
    _purifyBar = PlayerPurifyBar::createWithCallback(USERGAME_CALLBACK(purifyBarCallback));
    place(_purifyBar, Vec2::ANCHOR_MIDDLE_LEFT, Vec2(259, h - 118));
    _popularBar = PlayerPopularBar::createWithCallback(USERGAME_CALLBACK(popularBarCallback));
    place(_popularBar, Vec2::ANCHOR_MIDDLE_LEFT, Vec2(259, h - 118));
    // Hidden from the start, since both bars would otherwise be drawn over each other at (259, h -
    // 118).
    if (_popularBar) _popularBar->setVisible(false);
    _rubyBar = PlayerRubyBar::createWithCallback(USERGAME_CALLBACK(rubyBarCallback));
    place(_rubyBar, Vec2::ANCHOR_MIDDLE_RIGHT, Vec2(w - 12, h - 41));
    // The row is built from right to left: ruby, gold, heart, material. Each bar is placed from
    // its right neighbour, which must have its final position before leftOf reads it, so these
    // steps cannot be reordered.
    _goldBar = PlayerGoldBar::createWithCallback(USERGAME_CALLBACK(goldBarCallback));
    if (_rubyBar) place(_goldBar, Vec2::ANCHOR_MIDDLE_RIGHT, Vec2(leftOf(_rubyBar), h - 41));
    // Held in a local only: it is needed here just to place the material bar.
    PlayerHeartBar* heart = PlayerHeartBar::createWithCallback(USERGAME_CALLBACK(heartBarCallback));
    if (_goldBar) place(heart, Vec2::ANCHOR_MIDDLE_RIGHT, Vec2(leftOf(_goldBar), h - 41));
    _materialBar = PlayerMaterialBar::createWithCallback(USERGAME_CALLBACK(materialBarCallback), true);
    if (heart) place(_materialBar, Vec2::ANCHOR_MIDDLE_RIGHT, Vec2(leftOf(heart), h - 41));
}

void UserGame::buildMenus() {
    auto add = [this](Node* node) {
        if (!node) return;
        node->setPosition(Vec2::ZERO);
        _mainMenuLayer->addChild(node);
    };
    add(AreaMenuBar::create());
    _missionMenu = MissionMenu::create(USERGAME_CALLBACK(levelMissionIconCallback),
                                       USERGAME_CALLBACK(eventMissionIconCallback));
    add(_missionMenu);
    add(MissionMenuDaily::create(USERGAME_CALLBACK(jpEventMissionIconCallback),
                                 USERGAME_CALLBACK(dailyMissionIconCallback)));
    // The callbacks are told apart only by their place in the list, so two swapped ones would
    // still compile.
    _gameMenuBar = GameMenuBar::create(
        USERGAME_CALLBACK(menuShopCallback), USERGAME_CALLBACK(menuInvenCallback),
        USERGAME_CALLBACK(menuEditCallback), USERGAME_CALLBACK(menuCostumeCallback),
        USERGAME_CALLBACK(menuCollectionCallback), USERGAME_CALLBACK(menuAwardCallback),
        USERGAME_CALLBACK(menuNoticeCallback), USERGAME_CALLBACK(menuGiftMailboxCallback),
        USERGAME_CALLBACK(menuOptionCallback), USERGAME_CALLBACK(menuCoolTimeAdCookItemCallback));
    add(_gameMenuBar);
    _gameAddedMenuBar = GameAddedMenuBar::create(USERGAME_CALLBACK(menuFranchiseMapCallback));
    add(_gameAddedMenuBar);
}

void UserGame::buildFreeButtons() {
    const float h = Director::getInstance()->getWinSize().height;
    // The name picks the sprite and also becomes the item's node name. The menu around the item
    // stands at zero, so the position passed in counts from the layer's origin.
    auto button = [this](const char* name, const ccMenuCallback& callback, const Vec2& position) {
        MenuItemSprite* item = SpriteMenuItem(name, callback);
        if (!item) return;
        item->setName(name);
        item->setPosition(position);
        Menu* menu = Menu::createWithItem(item);
        menu->setPosition(Vec2::ZERO);
        _mainMenuLayer->addChild(menu);
    };
    // The buttons stand on a fixed grid with columns 89 apart (293, 382, 471) and rows 82 apart (h
    // - 197, h - 279). A button that is left out leaves its place empty.
    button("main_btn_manageinfo", USERGAME_CALLBACK(menuManageInfoCallback), Vec2(293, h - 197));
    if (edition::is(edition::Japan)) {
        button("main_btn_capture", USERGAME_CALLBACK(captureScreenForShareCallback), Vec2(382, h - 197));
        // The frame is tested with its .png ending, while the button call takes the name without
        // it.
        if (SpriteFrameCache::getInstance()->hasSpriteFrame("main_btn_rakuten.png"))
            button("main_btn_rakuten", USERGAME_CALLBACK(rakutenShopPortalCallback), Vec2(471, h - 197));
        button("main_btn_board", USERGAME_CALLBACK(gameCenterBoardLinkCallback), Vec2(293, h - 279));
    }
    // The dereference tests the first character, so the button appears only when the dictionary
    // holds a non-empty text for the key.
    if (edition::is(edition::KoreaFree) && *DownDic::getInstance()->get("krfree_navercafe_url"))
        button("main_btn_navercafe", USERGAME_CALLBACK(naverCafeCallback), Vec2(382, h - 197));
}

void UserGame::buildEventBars() {
    const Size win = Director::getInstance()->getWinSize();
    // The bars are placed from the top right corner, 155 apart: 456, 611 and 766 below the top
    // edge.
    auto add = [this](Node* node, const Vec2& position) {
        if (!node) return;
        node->setPosition(position);
        _mainMenuLayer->addChild(node);
    };
    _shopEventsBar = ShopEventsBar::create(USERGAME_CALLBACK(shopEventsBarCallback));
    add(_shopEventsBar, Vec2(win.width - 131, win.height - 456));
    _jpEventsBar = JpEventsBar::create(USERGAME_CALLBACK(jpEventsBarCallback));
    add(_jpEventsBar, Vec2(win.width - 131, win.height - 611));
    _bonusEventsBar = BonusEventsBar::create(USERGAME_CALLBACK(bonusEventsBarCallback));
    add(_bonusEventsBar, Vec2(win.width - 131, win.height - 766));
}

void UserGame::buildBuddyPanel() {
    _buddyMenuBar =
        BuddyMenuBar::create(PlayerUser::getInstance()->getID(), USERGAME_CALLBACK(menuBuddyItemCallback),
                             USERGAME_CALLBACK(menuAddBuddyCallback));
    if (!_buddyMenuBar) return;
    _buddyMenuBar->setPosition(Vec2::ZERO);
    // Order 1 draws the panel over children of the layer that have order 0, whichever was added
    // later.
    _mainMenuLayer->addChild(_buddyMenuBar, 1);
}

#undef USERGAME_CALLBACK
