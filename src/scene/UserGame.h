// The player's own shop, the main scene: its frame and play states, the HUD it builds behind the
// loading layer, the login chain, the part-timer messages and the windows it keeps, and the scene
// side of every delegate its windows report to.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/Singleton.h"
#include "game/area/AreaDelegate.h"
#include "game/manager/LogoutManager.h"
#include "network/RequestHandler.h"
#include "platform/AdManagerRewardVideoAdDelegate.h"
#include "platform/PushDelegate.h"
#include "scene/MyGame.h"
#include "scene/SceneDelegates.h"

class AreaShop;
class BonusEventsBar;
class BuddyMenuBar;
class GameAddedMenuBar;
class GameMenuBar;
class JpEventsBar;
class ManitoLayer;
class MissionMenu;
class PlayerGoldBar;
class PlayerMaterialBar;
class PlayerPopularBar;
class PlayerProfileBar;
class PlayerPurifyBar;
class PlayerRubyBar;
class PlayerXpBar;
class ShopEventsBar;

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// The own shop's process-wide flags (false at process start).
struct UserGameFlags : public engine::Singleton<UserGameFlags> {
    // Set when the before-login request is sent; cleared by a logout.
    bool beforeLogin = false;
    // The notice, daily popups, beginner package and partner popup of the first entry; cleared by a logout.
    bool firstEntry = false;
    // The store-review popup and the shops' new mark, once per process.
    bool review = false;
    bool shopMark = false;
    // The resource check of the data records has run.
    bool dataChecked = false;
};

// One running bonus event of the HUD's bonus events bar.
class BonusEventData : public engine::Ref {
public:
    BonusEventData(int type, int value, const std::string& url, long startTime, long endTime)
        : type(type), value(value), url(url), startTime(startTime), endTime(endTime) {}
    BonusEventData(const BonusEventData& other)
        : engine::Ref(),
          type(other.type),
          value(other.value),
          url(other.url),
          startTime(other.startTime),
          endTime(other.endTime) {}
    ~BonusEventData() override = default;

    int type;
    int value;
    std::string url;
    long startTime;
    long endTime;
};

class UserGame : public MyGame,
                 public AreaDelegate,
                 public ObjectStateBarDelegate,
                 public ObjectEnchantDelegate,
                 public ShopDelegate,
                 public InvenDelegate,
                 public LevelMissionDescLayerDelegate,
                 public EventMissionDescLayerDelegate,
                 public JpEventMissionDescLayerDelegate,
                 public BatchHarvestCheckPopupLayerDelegate,
                 public PushDelegate,
                 public IPlayerFranchiseObserver,
                 public ILogoutObserver,
                 public AdManagerRewardVideoAdDelegate {
public:
    // Play states.
    enum { kStateNormal = 0, kStateInsert = 1, kStateSelectMenu = 2, kStateEdit = 3 };

    static engine::Scene* createScene();
    static UserGame* create();

    UserGame();
    ~UserGame() override;

    // ----- The base's operations -----
    LoadingLayer* createLoadingLayer() override;
    void menuRefreshCallback(engine::Ref* sender) override;
    void setState(int state) override;
    void setCurrArea(Area* area) override;
    void updateFactoryInfo() override;
    void startObjectStateBar(FixedObject* object) override;
    void endObjectStateBar() override;
    FixedObject* createObject(int objectNo, bool fromStorage, long endTime) override;
    void onRecvDataBuddyList(RequestHandler* sender) override;
    void rateInit() override;
    void onLogin() override;
    bool init() override;
    void setKeyboardEnabled(bool enabled) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    // ----- AreaDelegate -----
    void areaRefreshed(Area* area) override;
    void areaScaled(Area* area, float scale) override;
    void areaFixedObjectMenuCallback(Area* area, FixedObject* object, int tag) override;
    void areaObjectTouched(Area* area, FixedObject* object) override;
    void areaObjectTouchedLongPressed(Area* area, FixedObject* object) override;
    void areaObjectPlaced(Area* area, FixedObject* object) override;
    void areaObjectUnplaced(Area* area, FixedObject* object) override;
    void areaInnerBottomTouched(Area* area) override;
    void areaInnerWallTouched(Area* area) override;
    void areaOuterWallTouched(Area* area) override;
    void areaBackgroundTouched(Area* area) override;
    void areaCharacterTouched(Area* area, Character* character) override;
    void areaObjectLateReply(Area* area, FixedObject* object) override;

    // ----- ObjectStateBarDelegate -----
    void objectStateBarEnchantCallback(ObjectStateBar* bar, FixedObject* object) override;
    void objectStateBarInstantlyCompleteCallback(ObjectStateBar* bar, FixedObject* object) override;
    void objectStateBarInstantlySellFoodCallback(ObjectStateBar* bar, FixedObject* object) override;
    void objectStateBarCookFastCallback(ObjectStateBar* bar, FixedObject* object, int itemNo) override;
    void objectStateBarProfileCallback(ObjectStateBar* bar, const std::string& userId) override;
    void objectStateBarAlbaTypeCallback(ObjectStateBar* bar, int albaType,
                                        const std::string& reservedUserId) override;
    void objectStateBarInstantlyCompleteByAdCallback(ObjectStateBar* bar, FixedObject* object) override;
    void objectStateBarInstantlySellFoodByAdCallback(ObjectStateBar* bar, FixedObject* object) override;

    // ----- ObjectEnchantDelegate -----
    void farmObjectEnchantSuccess(ObjectEnchantLayer* window, FixedObject* object, int newObjectNo, int state,
                                  int64_t growStart, int64_t growEnd, int helpState) override;
    void storeObjectEnchantSuccess(ObjectEnchantLayer* window, FixedObject* object, int newObjectNo) override;
    // Does nothing in the own shop.
    void invenObjectEnchantSuccess(ObjectEnchantLayer* window, InvenUnit* unit, int newObjectNo) override;

    // ----- Mission description windows -----
    void levelMissionDescLayerLinkTouched(LevelMissionDescLayer* window, int linkType, int linkNo) override;
    void eventMissionDescLayerLinkTouched(EventMissionDescLayer* window, int linkType, int linkNo) override;
    void jpEventMissionDescLayerLinkTouched(JpEventMissionDescLayer* window, int linkType,
                                            int linkNo) override;
    void jpEventMissionDescLayerPointRewarded(JpEventMissionDescLayer* window, int points) override;

    // ----- Shops and inventory -----
    void shopObjectItemCallback(int productNo, int objectNo) override;
    void shopInvenCallback() override;
    void invenObjectItemCallback(int unitId) override;
    void invenShopCallback() override;

    void batchHarvestCheckPopupLayerHarvest(BatchHarvestCheckPopupLayer* popup, FixedObject* object) override;
    void pushData(const Json::Value& message) override;
    void onPlayerFranchiseUpdate(const std::string& franchiseId) override;
    // Clears the before-login and first-entry flags, so the next own shop logs in from the start.
    void onLogout() override;
    void adManagerRewardVideoAdRewarded(int type, FixedObject* object) override;

    // ----- HUD buttons that follow the placed objects -----
    void setButtonVisibleManito(bool visible);
    void setButtonVisibleFranchise(bool visible);
    void setButtonVisibleMiniLottery(bool visible);

    // ----- Login chain (UserGameLogin.cpp) -----
    void sendDataBeforeLogin(const std::string& userId);
    void onRecvDataBeforeLogin(engine::Ref* sender);
    void sendDataGameLogin(const std::string& userId);
    void onRecvDataGameLogin(engine::Ref* sender);
    // The parts of the game-login reply, in the order it is applied.
    void applyGameLoginPlayer(const Json::Value& reply);
    void applyGameLoginInventories(const Json::Value& reply);
    void applyGameLoginAreas(const Json::Value& reply);
    void applyGameLoginObjects(const Json::Value& reply);
    void applyGameLoginMissions(const Json::Value& reply);
    void applyGameLoginEvents(const Json::Value& reply);
    void applyGameLoginOffers(const Json::Value& reply);
    void openGameLoginEntryPopups(const Json::Value& reply);
    // Commands the login reply calls (filled by the actions on the own shop).
    void facebookLogout();
    void sendDataKeepObjectDuplicated();
    void popupEvaluateCallback(engine::Ref* sender);

    // ----- Part-timer messages and small services -----
    void sendDataMsgAlba();
    void onRecvDataMsgAlba(RequestHandler* sender);
    void showWarningGuestBlocked();
    void hideWarningGuestBlocked();
    void showTutorialImage(const std::string& path);
    void hideTutorialImage();
    // One window per area type, made once per scene and reused; null while the shop is not built.
    AreaShop* createAreaShop(int areaType);
    ManitoLayer* createManitoLayer();

    // ----- Controls of the play states -----
    void insertMenuReturnCallback(engine::Ref* sender);
    void selectMenuReturnCallback(engine::Ref* sender);
    void editMenuReturnCallback(engine::Ref* sender);
    void selectMenuShopCallback(engine::Ref* sender);
    void selectMenuInvenCallback(engine::Ref* sender);
    void selectMenuLayerSelectCallback(engine::Ref* sender);
    void selectMenuViewTypeSelectCallback(engine::Ref* sender);

    // ----- HUD commands (bound by the HUD build) -----
    void profileCallback(engine::Ref* sender);
    void xpBarCallback(engine::Ref* sender);
    void purifyBarCallback(engine::Ref* sender);
    void popularBarCallback(engine::Ref* sender);
    void rubyBarCallback(engine::Ref* sender);
    void goldBarCallback(engine::Ref* sender);
    void heartBarCallback(engine::Ref* sender);
    void materialBarCallback(engine::Ref* sender);
    void levelMissionIconCallback(engine::Ref* sender);
    void eventMissionIconCallback(engine::Ref* sender);
    void jpEventMissionIconCallback(engine::Ref* sender);
    void dailyMissionIconCallback(engine::Ref* sender);
    void menuShopCallback(engine::Ref* sender);
    void menuInvenCallback(engine::Ref* sender);
    void menuEditCallback(engine::Ref* sender);
    void menuCostumeCallback(engine::Ref* sender);
    void menuCollectionCallback(engine::Ref* sender);
    void menuAwardCallback(engine::Ref* sender);
    void menuNoticeCallback(engine::Ref* sender);
    void menuGiftMailboxCallback(engine::Ref* sender);
    void menuOptionCallback(engine::Ref* sender);
    void menuCoolTimeAdCookItemCallback(engine::Ref* sender);
    void menuFranchiseMapCallback(engine::Ref* sender);
    void menuManageInfoCallback(engine::Ref* sender);
    void captureScreenForShareCallback(engine::Ref* sender);
    void rakutenShopPortalCallback(engine::Ref* sender);
    void gameCenterBoardLinkCallback(engine::Ref* sender);
    void naverCafeCallback(engine::Ref* sender);
    void shopEventsBarCallback(engine::Ref* sender);
    void jpEventsBarCallback(engine::Ref* sender);
    void bonusEventsBarCallback(engine::Ref* sender);
    void menuBuddyItemCallback(engine::Ref* sender);
    void menuAddBuddyCallback(engine::Ref* sender);

    // ----- Object exchange, installs and store opening -----
    // A scene member handed the object (gauge road) or the request (blocking and plain sends).
    using SceneStep = void (UserGame::*)(engine::Ref*);
    // Makes an action's request around the callback it is given; may give null.
    using RequestMaker = std::function<RequestHandler*(const RequestHandler::Callback&)>;

    // The gauge road: starts the object's gauge with `reply` and `cancel` (or none) bound to the
    // scene, then posts the request `make` gives with onRecvDataObject as its callback, without a
    // touch block. A null request cancels the gauge at once, so `cancel` gives back what was spent.
    // The object stays retained until the request is released. False when nothing was sent.
    bool sendObjectExchange(FixedObject* object, SceneStep reply, SceneStep cancel, const RequestMaker& make);
    // The same for a request class whose create takes the object alone.
    template <class Handler>
    bool sendObjectExchange(FixedObject* object, SceneStep reply, SceneStep cancel = nullptr) {
        return sendObjectExchange(object, reply, cancel, [object](const RequestHandler::Callback& callback) {
            return static_cast<RequestHandler*>(Handler::create(object, callback));
        });
    }
    // The blocking send (touch block and progress wheel until the reply) and the plain send: the
    // request `make` gives with `reply` bound to the scene as its callback. `keep` (may be null)
    // stays retained until the request is released. A null request sends nothing; false then.
    bool sendBlocking(const RequestMaker& make, SceneStep reply, engine::Ref* keep = nullptr);
    bool sendPlain(const RequestMaker& make, SceneStep reply, engine::Ref* keep = nullptr);

    // A reply's "result", a missing one reading as "1".
    static int replyResult(const Json::Value& reply);
    // The gauge road's reply skeleton, for the reply member handed `sender` (the object): copies
    // the object's stored reply into `reply`. Result not 0: cancels the gauge (the cancel member
    // gives back what was spent) and gives null. Result 0: ends the gauge and gives the object.
    FixedObject* takeObjectReply(engine::Ref* sender, Json::Value& reply);
    // The blocking and plain sends' reply skeleton, for the reply member handed `sender` (the
    // request): copies its reply into `reply`; true on result 0, else (with `failPopup`) shows the
    // popup of the code.
    static bool takeRequestReply(engine::Ref* sender, Json::Value& reply, bool failPopup = true);

    // The gauge road's request callback: stores the reply on the object while an area holds it;
    // a success for an object already off its area shows the refresh bar.
    void onRecvDataObject(engine::Ref* request);

    // Spending before an install or a cook start, and giving it back on the cancel road.
    void preInstallObject(FixedObject* object);
    void unpreInstallObject(FixedObject* object);
    void unpreInstallObjectCallback(engine::Ref* object);
    void preCookStart(FixedObject* object);
    void unpreCookStart(FixedObject* object);
    void unpreCookStartCallback(engine::Ref* object);

    // Installs: the dispatcher by property type, then one send and one reply member per kind.
    void sendDataInstallObject(FixedObject* object);
    void sendDataInstallObjectMaterial(FixedObject* object);
    void onObjectRecvDataInstallObjectMaterial(engine::Ref* object);
    void sendDataInstallObjectCook(FixedObject* object);
    void onObjectRecvDataInstallObjectCook(engine::Ref* object);
    void sendDataInstallObjectKeep(FixedObject* object);
    void onObjectRecvDataInstallObjectKeep(engine::Ref* object);
    void sendDataInstallObjectWallDeco(FixedObject* object);
    void onObjectRecvDataInstallObjectWallDeco(engine::Ref* object);
    void sendDataInstallObjectDoor(FixedObject* object);
    void onObjectRecvDataInstallObjectDoor(engine::Ref* object);
    void sendDataInstallObjectBottomTile(FixedObject* object);
    void onObjectRecvDataInstallObjectBottomTile(engine::Ref* object);
    void sendDataInstallObjectWallTile(FixedObject* object);
    void onObjectRecvDataInstallObjectWallTile(engine::Ref* object);
    void sendDataInstallObjectNormal(FixedObject* object);
    void onObjectRecvDataInstallObjectNormal(engine::Ref* object);
    // The store building: a blocking install whose reply opens the new store.
    void sendDataInstallObjectStore(FixedObject* building);
    void onRecvDataInstallObjectStore(engine::Ref* request);
    // Batch installs of the inserted floor or wall tile on every spot the area offers.
    void sendDataInstallObjectAll(FixedObject* object);
    void sendDataInstallObjectBottomTileAll(FixedObject* object);
    void onRecvDataInstallObjectBottomTileAll(engine::Ref* request);
    void sendDataInstallObjectWallTileAll(FixedObject* object);
    void onRecvDataInstallObjectWallTileAll(engine::Ref* request);

    // ----- Growing, harvesting, reward drop and part-timer answers -----

    // ----- Cooking and the cook start popup -----
    // Cook start: the recipe's five costs paid at once (preCookStart), the station's gauge, then
    // the timer.
    void sendDataCookStart(FixedObject* object);
    void onObjectRecvDataCookStart(engine::Ref* object);
    // Instant completion for ruby (the price from the reply) and after a rewarded video.
    void sendDataInstantlyCompleteCook(FixedObject* object);
    void onRecvDataInstantlyCompleteCook(engine::Ref* request);
    void sendDataInstantlyCompleteCookByAd(FixedObject* object);
    void onRecvDataInstantlyCompleteCookByAd(engine::Ref* request);
    // One item of that number shortens the cooking; spent only on success.
    void sendDataCookFast(FixedObject* object, int itemNo);
    void onRecvDataCookFast(engine::Ref* request);
    // The done food into the keep stand the reply names, with the experience and the extra drop.
    void sendDataHarvestFood(FixedObject* object);
    void onObjectRecvHarvestFood(engine::Ref* object);

    // ----- Moving, selling, storing and the sale save -----

    // ----- Staff upgrade, touch and ad rewards; state-bar, enchant and service call-backs -----

    // ----- Object and area taps, placement menus and buy checks -----

    // ----- Mission starts and links, main-screen commands, event bars and bar help -----

    // ----- What the HUD build keeps -----
    GameMenuBar* getGameMenuBar() const { return _gameMenuBar; }
    GameAddedMenuBar* getGameAddedMenuBar() const { return _gameAddedMenuBar; }
    BuddyMenuBar* getBuddyMenuBar() const { return _buddyMenuBar; }
    PlayerProfileBar* getProfileBar() const { return _profileBar; }
    PlayerXpBar* getXpBar() const { return _xpBar; }
    PlayerGoldBar* getGoldBar() const { return _goldBar; }
    PlayerRubyBar* getRubyBar() const { return _rubyBar; }
    PlayerMaterialBar* getMaterialBar() const { return _materialBar; }
    PlayerPurifyBar* getPurifyBar() const { return _purifyBar; }
    PlayerPopularBar* getPopularBar() const { return _popularBar; }
    MissionMenu* getMissionMenu() const { return _missionMenu; }
    engine::Node* getWarningGuestBlocked() const { return _warningGuestBlocked; }
    engine::Sprite* getTutorialImage() const { return _tutorialImage; }
    const engine::Vector<FixedObject*>& getDuplicatedObjects() const { return _duplicatedObjects; }

protected:
    // The HUD of the deferred setup, in its order.
    void resetPlayerManagers();
    void buildResourceBars();
    void buildMenus();
    void buildFreeButtons();
    void buildEventBars();
    void buildBuddyPanel();

    GameMenuBar* _gameMenuBar = nullptr;
    GameAddedMenuBar* _gameAddedMenuBar = nullptr;
    BuddyMenuBar* _buddyMenuBar = nullptr;
    PlayerProfileBar* _profileBar = nullptr;
    PlayerXpBar* _xpBar = nullptr;
    PlayerGoldBar* _goldBar = nullptr;
    PlayerRubyBar* _rubyBar = nullptr;
    PlayerMaterialBar* _materialBar = nullptr;
    PlayerPurifyBar* _purifyBar = nullptr;
    PlayerPopularBar* _popularBar = nullptr;
    MissionMenu* _missionMenu = nullptr;
    ShopEventsBar* _shopEventsBar = nullptr;
    JpEventsBar* _jpEventsBar = nullptr;
    BonusEventsBar* _bonusEventsBar = nullptr;
    std::map<int, AreaShop*> _areaShops;
    ManitoLayer* _manitoLayer = nullptr;
    engine::Node* _warningGuestBlocked = nullptr;
    engine::Vector<FixedObject*> _duplicatedObjects;
    engine::Sprite* _tutorialImage = nullptr;

    // Object exchange, installs and store opening: state

    // Growing, harvesting, reward drop and part-timer answers: state

    // Cooking and the cook start popup: state

    // Moving, selling, storing and the sale save: state

    // Staff upgrade, touch and ad rewards; state-bar, enchant and service call-backs: state

    // Object and area taps, placement menus and buy checks: state

    // Mission starts and links, main-screen commands, event bars and bar help: state
};
