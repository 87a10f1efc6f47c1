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
#include "game/ui/SceneDelegates.h"
#include "network/RequestHandler.h"
#include "platform/AdManagerRewardVideoAdDelegate.h"
#include "platform/PushDelegate.h"
#include "scene/MyGame.h"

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
class RewardInfo;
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
    void invenObjectItemCallback(const std::string& unitId) override;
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

    // ----- Action popups of a tapped object (each is handed the popup) -----
    void menuCookSatrtPopupCookCallback(engine::Ref* sender);
    void menuCookSatrtPopupEnchantCallback(engine::Ref* sender);
    void popupStaffUpgradeCallback1(engine::Ref* sender);
    void popupStaffUpgradeCallback2(engine::Ref* sender);
    void popupAlbaAcceptAcceptCallback(engine::Ref* sender);
    void popupAlbaAcceptRejectCallback(engine::Ref* sender);
    void popupAlbaRejectYesCallback(engine::Ref* sender);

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
    // The maker of a request class whose create takes the object alone.
    template <class Handler>
    static RequestMaker makerOf(FixedObject* object) {
        return [object](const RequestHandler::Callback& callback) {
            return static_cast<RequestHandler*>(Handler::create(object, callback));
        };
    }
    template <class Handler>
    bool sendObjectExchange(FixedObject* object, SceneStep reply, SceneStep cancel = nullptr) {
        return sendObjectExchange(object, reply, cancel, makerOf<Handler>(object));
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
    void sendDataInstantlyCompleteGrow(FixedObject* field);
    void onRecvDataInstantlyCompleteGrow(engine::Ref* request);
    void sendDataInstantlyCompleteGrowByAd(FixedObject* field);
    void onRecvDataInstantlyCompleteGrowByAd(engine::Ref* request);
    void sendDataHarvestMaterial(FixedObject* field);
    void onObjectRecvDataHarvestMaterial(engine::Ref* object);
    void sendDataHarvestMaterialAll(FixedObject* building);
    void onObjectRecvDataHarvestMaterialAll(engine::Ref* request);
    void sendDataHelpAccept(FixedObject* field);
    void onObjectRecvDataHelpAccept(engine::Ref* object);
    // The one visual of a reward granted on a placed object: icons fly to the HUD element that
    // counts the kind and the amount rises after `labelDelay` seconds. It changes no value.
    void dropReward(const RewardInfo& reward, FixedObject* object, float labelDelay);
    // Icons one drop flies: the fourth root of the count, rounded up, for experience, currencies
    // and ingredients; one per unit for the other kinds; none for kind 0.
    static int dropIconCount(const RewardInfo& reward);
    void sendDataAlbaAccept(FixedObject* station);
    void onObjectRecvDataAlbaAccept(engine::Ref* object);
    void sendDataAlbaReject(FixedObject* station, const std::string& message);
    void onObjectRecvDataAlbaReject(engine::Ref* object);
    // Grants a reward from a reply; a level reached opens the level-up popup.
    void grantReward(const RewardInfo& reward, long endTime);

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
    // Move or turn a picked-up object (blocking); `next`, when given, is picked up after a success.
    void sendDataEditObject(FixedObject* object, FixedObject* next);
    void onRecvDataEditObject(engine::Ref* request);
    // Sell or store from edit mode (the object's gauge).
    void sendDataSellObjectEdit(FixedObject* object);
    void onObjectRecvDataSellObjectEdit(engine::Ref* object);
    void sendDataKeepObjectEdit(FixedObject* object);
    void onObjectRecvDataKeepObjectEdit(engine::Ref* object);
    // Store every object of one fixed type of an area (blocking).
    void sendDataKeepObjectEditAll(int areaNo, int fixedType);
    void onObjectRecvDataKeepObjectEditAll(engine::Ref* request);
    // The keep-duplicated chain: one plain send per object of the duplicated list, front first.
    void onObjectRecvDataKeepObjectDuplicated(engine::Ref* request);
    // Instant sales of a keep stand's food, for ruby or after a rewarded video (blocking).
    void sendDataInstantlySellFood(FixedObject* object);
    void onRecvDataInstantlySellFood(engine::Ref* request);
    void sendDataInstantlySellFoodByAd(FixedObject* object);
    void onRecvDataInstantlySellFoodByAd(engine::Ref* request);
    // Collects a keep stand's income (the object's gauge).
    void sendDataSellPickup(FixedObject* object);
    void onObjectRecvDataSellPickup(engine::Ref* object);
    // The sale save: every keep stand of the store areas, every 30 s from the login on.
    void sellSaveStep(float dt);
    void sendDataSellSave();
    void onRecvDataSellSave(engine::Ref* request);
    // The Facebook logout's answer: the account is no longer connected.
    static void facebookLogoutCompleted(const Json::Value& result);

    // Schedule key and interval of the sale save.
    static constexpr const char* kSellSaveKey = "UserGame::sellSaveStep";
    static constexpr float kSellSaveSeconds = 30.0f;

    // ----- Staff upgrade, touch and ad rewards; state-bar, enchant and service call-backs -----
    void sendDataStaffUpgrade(FixedObject* staff, int costIndex);
    void onObjectRecvDataStaffUpgrade(engine::Ref* request);
    void sendDataTouchReward(FixedObject* object);
    void onObjectRecvDataTouchReward(engine::Ref* object);
    void sendDataAdRewardObjectReward();
    void onRecvDataAdRewardObjectReward(engine::Ref* request);
    void sendDataAdRewardCookItemReward();
    void onRecvDataAdRewardCookItemReward(engine::Ref* request);

    // ----- Object and area taps, placement menus and buy checks -----
    // The buy-enable check of an inserted object: 0 it may be bought and placed; 1 it may not stand
    // there, 2 the price is lacking, 3 none in storage, 4 too little purity, 5 and 6 cook or keep
    // stands full.
    int checkFixedObjectBuyEnable(FixedObject* object);
    void popupInvenObjectLackBuyCallback(engine::Ref* sender);
    void objectBuyFromObjectInsertCallback(class ObjectBuyLayer* window);
    void objectBuyFromObjectEditCallback(class ObjectBuyLayer* window);
    void objectBatchBuyFromObjectInsertCallback(class ObjectBatchBuyLayer* window);
    void objectBatchBuyFromObjectEditCallback(class ObjectBatchBuyLayer* window);
    // The store's guests-blocked warning: shown when its sell stands are all unreachable, it has no
    // door or the door is blocked.
    void refreshGuestBlockedWarning(Area* area);
    // After a placement of a product with this own limit (0 or less: none), `owned` counted before it.
    static bool isOwnLimitReached(bool fromStorage, int ownLimit, int owned) {
        return !fromStorage && ownLimit > 0 && owned + 1 >= ownLimit;
    }

protected:
    // The guards of a tap and a long press, in order: key input off, a request in flight, and in
    // normal play an object out of time or not yet built (each opens its popup).
    bool isObjectTapRefused(FixedObject* object);
    void tapObjectInPlay(Area* area, FixedObject* object);
    void tapObjectWhileMoving(Area* area, FixedObject* object);
    void harvestMaterialChecked(FixedObject* object);
    void harvestFoodChecked(Area* area, FixedObject* station);
    // The OK button of the insert bar.
    void placeInserted(Area* area, FixedObject* object);
    // The continuation object after a placement, when the own limit allows another.
    void insertNextObject(Area* area, FixedObject* placed);
    // Replaces the held object by a new one of the chosen product (the buy windows' answer).
    void replaceHeldObject(Area* area, FixedObject* held, int productNo);
    void moveOnAfterSellOrStore(Area* area, FixedObject* object);

public:
    // ----- Mission starts and links, main-screen commands, event bars and bar help -----
    // Start requests of a mission not started yet, sent blocking the screen.
    void sendDataStartLevelMission(int missionNo);
    void sendDataStartDailyMission(int missionNo);
    void sendDataStartEventMission(int missionNo);
    void sendDataStartJpEventMission(int eventNo, int questNo);
    void onRecvDataStartLevelMission(engine::Ref* sender);
    void onRecvDataStartDailyMission(engine::Ref* sender);
    void onRecvDataStartEventMission(engine::Ref* sender);
    void onRecvDataStartJpEventMission(engine::Ref* sender);
    // A description window's link: closes `window` (when given) and goes to the linked place.
    void missionDescLayerLinkTouched(engine::Node* window, int linkType, int linkNo);
    // The level mission's description window; also the end of its start story.
    void showLevelMission(int missionNo);
    // The window of a Japan-edition event by its type; also the end of the event stories.
    void showJpEvent(int eventNo);
    // The buy button of the ruby help.
    void rubyBarLinkCallback(engine::Ref* sender);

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
    // The HUD element a drop of that kind flies to and its drop position; null while not built.
    engine::Node* dropTarget(int kind, engine::Vec2* dropPosition) const;
    // One harvested field: storage, drops, the field's next growth and its notification, the
    // rewards-service action and the experience.
    void applyHarvest(FixedObject* field, int ingredient, const Json::Value& entry, bool single);

    // Cooking and the cook start popup: state

    // Moving, selling, storing and the sale save: state

    // Staff upgrade, touch and ad rewards; state-bar, enchant and service call-backs: state

    // Object and area taps, placement menus and buy checks: state

    // Mission starts and links, main-screen commands, event bars and bar help: state
};
