// Everything that stands on an area's tile map: its kinds (from the object and property rows), its
// place, direction, state and timers, its armature and balloons, and the bookkeeping of one server
// request at a time.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "engine/armature/ArmatureAnimation.h"
#include "game/object/TouchObject.h"

class Area;
class ArmatureEx;
class Employee;
class FixedObjectDelegate;
class ObjectData;
class ObjectEnchantData;
class ObjectProgress;
class ObjectPropertyData;
class ObjectTouchRewardData;

namespace engine {
class Armature;
class Sprite;
class Touch;
}  // namespace engine

class FixedObject : public TouchObject {
public:
    using NodeCallback = std::function<void(engine::Node*)>;

    // Balloon tag of the request gauge (the highest in use), the time-over and touch reward balloons.
    enum { kTagProgress = 23, kTagTimeOver = 22, kTagTouchReward = 15 };
    // Progress timing in seconds: the least gauge time, the wait after it, the run-back.
    static constexpr float kProgressMinTime = 3.0f;
    static constexpr float kProgressTimeout = 28.0f;
    static constexpr float kProgressCancelTime = 3.0f;

    // The object of that number built from its object and property rows, or null when a row or its
    // armature is missing. The end time is set afterwards with setEndTime.
    static FixedObject* create(int objectNo, int gameType, bool isFromStorage, long endTime);
    // An object without data rows whose kinds are given: number, object type, fixed type, a
    // `width` x `height` footprint facing direction 0, `collision` blocking walkers. It has no armature.
    static FixedObject* create(int no, int type, int fixedType, int width, int height, bool collision);

    ~FixedObject() override;

    // --- model ---
    virtual void process(long now);
    virtual Area* getArea() const { return _area; }
    virtual void setArea(Area* area);
    virtual Employee* getEmployee() const { return nullptr; }
    virtual int getState() const { return _state; }
    virtual void setState(int state);
    virtual int getSubState() const { return _subState; }
    virtual void setSubState(int subState);
    virtual int getDirection() const { return _direction; }
    virtual void setDirection(int direction);
    // With 2 directions 1 <-> 3; with 4 the cycle 0, 2, 1, 3; other numbers keep the direction.
    virtual void rotate();
    // The flat view: the object shown as the cells it covers, its armature and wall opening hidden.
    virtual void showFlat();
    virtual void hideFlat();
    virtual void refreshAnim();
    virtual void playTouchAnim();
    virtual void playSound();

    // Editing: the edit flags, the backup of tile, server tile, position and direction, the menus.
    virtual bool isPlaceEnabled() const { return _placeEnabled; }
    virtual void setPlaceEnabled(bool e) { _placeEnabled = e; }
    virtual bool isRunEnabled() const { return _runEnabled; }
    // Stores the flag and colours the armature, every call.
    virtual void setRunEnabled(bool e);
    virtual bool isBuyEnabled() const { return _buyEnabled; }
    // Stores the flag and colours the armature only when it changes.
    virtual void setBuyEnabled(bool e);
    virtual void backupForEdit();
    virtual void restoreFromEdit();
    virtual bool isModifiedByEdit() const;
    // The action of every menu button (ObjectMenu); the sell and store-all confirmations.
    virtual void menuCallback(engine::Node* sender);
    virtual void sellCallback(engine::Node* sender);
    virtual void storeAllCallback(engine::Node* sender);

    // --- network progress ---
    // Starts the progress of one request: the gauge fills over 3 s, then the stored reply goes to
    // `recv`; without a reply within 28 s more the gauge runs back and `cancel` runs (may be empty).
    virtual void startProgressBar(const NodeCallback& recv, const NodeCallback& cancel);
    virtual void endProgressBar();
    virtual void cancelProgressBar();
    virtual void netRecvStep(float dt);
    virtual void netWaitStep(float dt);
    virtual void netCancelStep(float dt);

    // --- data ---
    using TouchObject::init;
    virtual bool init(int objectNo, int gameType, bool isFromStorage, long endTime);
    virtual ObjectData* getData() const { return _data; }
    virtual ObjectPropertyData* getPropertyData() const { return _propertyData; }
    virtual ObjectTouchRewardData* getTouchRewardData() const { return _touchRewardData; }
    virtual ObjectEnchantData* getEnchantData() const { return _enchantData; }
    virtual int getProductNo() const { return _productNo; }
    virtual void setProductNo(int no) { _productNo = no; }
    virtual bool getIsFromStorage() const { return _fromStorage; }
    virtual void setIsFromStorage(bool f) { _fromStorage = f; }
    virtual int64_t getRemainTime() const { return _remainTime; }
    virtual ArmatureEx* getArmature() const { return _armature; }
    virtual const engine::Vec2& getTileCoord() const { return _tile; }
    virtual void setTileCoord(const engine::Vec2& t) { _tile = t; }
    // Tile position in the server's frame.
    virtual engine::Vec2 getTileCoordNet() const { return _tileNet; }
    virtual void setTileCoordNet(const engine::Vec2& t) { _tileNet = t; }
    virtual engine::Vec2 getPrevTileCoord() const { return _prevTile; }
    virtual engine::Vec2 getPrevTileCoordNet() const { return _prevTileNet; }
    virtual int getPrevDirection() const { return _prevDirection; }
    virtual int64_t getProduceStartTime() const { return _produceStartTime; }
    virtual int64_t getProduceEndTime() const { return _produceEndTime; }
    virtual int64_t getProduceRemainTime() const { return _produceRemainTime; }
    virtual int getAStarDepth() const { return _aStarDepth; }
    virtual void setAStarDepth(int d) { _aStarDepth = d; }
    virtual engine::Vec2 getBalloonPosition() const { return _balloonPosition; }
    virtual engine::Node* getCurrBalloon() const { return _currBalloon; }
    virtual Json::Value getRecvData() const { return _recvData; }
    virtual void setRecvData(const Json::Value& reply);

    // --- node ---
    using engine::Node::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void onEnter() override;
    void onExit() override;
    void setOpacity(uint8_t opacity) override;
    bool containsTouch(engine::Touch* touch) override;

    // --- kinds ---
    virtual int getNo() const { return _no; }
    int getPropertyNo() const { return _propertyNo; }
    int getGroupNo() const { return _groupNo; }
    void setGroupNo(int g) { _groupNo = g; }
    virtual int getType() const { return _type; }
    virtual int getFixedType() const { return _fixedType; }
    int getFunctionType() const { return _values.functionType; }
    int getGameType() const { return _gameType; }
    // Fixed types 1, 2, 5, 7, 9 and 11.
    bool isTile() const;
    bool getIsCollision() const { return _collision; }
    bool isOuter() const { return _fixedType >= 9 && _fixedType <= 12; }
    // Floor and wall tiles and the door may be laid over a placed copy of their kind.
    bool isOverlapEnable() const {
        return _type == 36 || _type == 37 || _type == 74 || _type == 75 || _type == 78 || _type == 79 ||
               _type == 82;
    }
    // Footprint in cells: directions 2 and 3 swap width and height.
    engine::Size getObjectSize() const { return _objectSize; }
    // The direction number of the property row (how the object may turn); tests may set it.
    int getDirectionNum() const { return _directionNum; }
    void setDirectionNum(int n) { _directionNum = n; }
    int getDirectionImageNum() const { return _directionImageNum; }

    // Property values the recount sums (from the property row; set by tests for objects without one).
    struct Values {
        int purify = 0, popularity = 0, abilityType = 0, abilityValue = 0, functionType = 0;
    };
    const Values& getValues() const { return _values; }
    void setValues(const Values& v) { _values = v; }

    // --- state ---
    bool isBuildCompleted() const { return _state != 0; }
    // State 1 when built, 0 when not (objects without data rows start built).
    void setBuildCompleted(bool b);
    bool isNetworking() const { return _networking; }
    void setNetworking(bool n) { _networking = n; }

    // --- timers (64-bit Unix seconds, device time) ---
    void setEndTime(int64_t endTime);
    virtual int64_t getEndTime() const { return _endTime; }
    void setTimeOver(bool over);
    bool isTimeOver() const { return _timeOver; }
    virtual bool isTimeOverLogin() const { return _timeOverLogin; }
    void setTimeOverLogin(bool t) { _timeOverLogin = t; }
    // Function type 3: the reward is ready at `produceEndTime` (state 3 then, state 2 before).
    void setTouchProduce(long produceEndTime);
    // The last time process ran with.
    long getProcessedAt() const { return _processedAt; }

    // The local push id: area number x 10000 + tile x x 100 + tile y (current or previous tile).
    int getLocalPushId() const;
    int getPrevLocalPushId() const;

    void setDelegate(FixedObjectDelegate* d) { _delegate = d; }
    FixedObjectDelegate* getDelegate() const { return _delegate; }

    // --- presentation ---
    void onAnimationEvent(engine::Armature* armature, engine::MovementEventType type,
                          const std::string& name);
    void effectBuy();
    void effectSelect();
    void effectPlace();
    void effectBuildComplete();
    void effectKeep();
    void effectSell();
    void effectUseRuby();
    void effectCostumeEquip();
    void effectHarvest();
    void effectUpgrade();
    void effectFog();
    void onEffectFogAnimationEvent(engine::Armature* armature, engine::MovementEventType type,
                                   const std::string& name);
    // Effects played, in order: 'b' buy, 's' select, 'p' place.
    const std::string& getEffects() const { return _effects; }

    // Balloons by tag: the highest tag is on show, on the area's balloon layer (the gauge, tag 23, on
    // its progress layer).
    void addBalloon(engine::Node* balloon, int tag);
    void removeBalloon(engine::Node* balloon);
    void removeBalloonWithAnim(engine::Node* balloon);
    engine::Node* getBalloonByTag(int tag) const;
    void removeBalloonByTag(int tag);
    void removeBalloonWithAnimByTag(int tag);
    const std::vector<engine::Node*>& getBalloons() const { return _balloons; }
    engine::Node* getBalloonLayer() const { return _balloonLayer; }
    engine::Node* getProgressLayer() const { return _progressLayer; }
    ObjectProgress* getProgressBar() const { return _progressBar; }

    // The bouncing arrow over the object.
    void focus();
    void unfocus();
    engine::Sprite* getFocusArrow() const { return _focusArrow; }

    // --- what the area and the requests read besides ---
    // Keeps only.
    virtual int getFoodNo() const { return _foodNo; }
    virtual int getFoodCount() const { return _foodCount; }
    virtual void setFood(int foodNo, int count) {
        _foodNo = foodNo;
        _foodCount = count;
    }
    // Chairs: the table in front. Doors: blocked way in. Sell stands: the guest's tile and room for
    // a guest.
    FixedObject* getTable() const { return _table; }
    void setTable(FixedObject* t) { _table = t; }
    bool getIsBlocked() const { return _blocked; }
    void setIsBlocked(bool b) { _blocked = b; }
    // Objects that work out the guest's tile from their own place override the two getters.
    virtual engine::Vec2 getGuestTileCoord() const { return _guestTile; }
    void setGuestTileCoord(const engine::Vec2& t) { _guestTile = t; }
    virtual bool isGuestPlaceEnabled() const { return _guestPlaceEnabled; }
    void setGuestPlaceEnabled(bool e) { _guestPlaceEnabled = e; }

    // Place markers (ObjectPlaceArea) while the object is held.
    void refreshPlaceArea();
    void showPlaceArea();
    void hidePlaceArea();
    bool isPlaceAreaShown() const;
    bool isFlatShown() const { return _flatShown; }
    // The menus of a held object (ObjectMenu).
    void showInsertMenu(int networking, bool focusOk, bool focusCancel);
    void showInsertMenuWithFocusOk(int networking) { showInsertMenu(networking, true, false); }
    void showInsertMenuWithFocusCancel(int networking) { showInsertMenu(networking, false, true); }
    void hideInsertMenu();
    void showEditMenu(int networking);
    void hideEditMenu();
    // The open menu's bar and button holder (null when closed) and the point it stands on.
    engine::Sprite* getMenuBar() const { return _menuBar; }
    engine::Node* getMenuNode() const { return _menuNode; }
    const engine::Vec2& getMenuPosition() const { return _menuPosition; }
    // The wall opening cut into the wall's stencil (wall decorations and doors), or null.
    engine::Sprite* getHoleSprite() const { return _holeSprite; }
    // Asked last: 0 none, 1 insert menu, 2 edit menu; the networking count it opened with.
    int getShownMenu() const { return _menu; }
    int getMenuNetworking() const { return _menuNetworking; }
    bool getMenuFocusOk() const { return _focusOk; }
    bool getMenuFocusCancel() const { return _focusCancel; }

    // Two-phase making for the classes the factory builds.
    template <class T>
    static T* make(int objectNo, int gameType, bool isFromStorage, long endTime) {
        T* o = new T();
        if (!o->init(objectNo, gameType, isFromStorage, endTime)) {
            delete o;
            return nullptr;
        }
        o->autorelease();
        return o;
    }

    FixedObject() = default;

protected:
    // The balloons of the base, made by the balloon classes (FixedObjectBalloons.cpp); null leaves
    // the balloon out.
    virtual engine::Node* createTimeOverBalloon();
    virtual engine::Node* createTouchRewardBalloon(const std::string& iconPath);
    // The world point's view of the object: the pixel test behind containsTouch.
    virtual bool armatureHit(const engine::Vec2& worldPoint);

    engine::Node* _touchRewardBalloon = nullptr;

    // The produce run's times, for the kinds that keep one.
    void setProduceStartTime(int64_t t) { _produceStartTime = t; }
    void setProduceEndTime(int64_t t) { _produceEndTime = t; }
    void setProduceRemainTime(int64_t t) { _produceRemainTime = t; }

private:
    // The menu and the flat view write the fields the base's position and touch test read.
    friend class ObjectMenu;
    friend class ObjectPlaceArea;
    engine::Sprite* _menuBar = nullptr;
    engine::Node* _menuNode = nullptr;
    engine::Vec2 _menuPosition;
    bool _flatShown = false;

    void showBalloon(engine::Node* balloon);
    void bringFirstBalloonForward();
    void takeOutBalloon(engine::Node* balloon, bool animated);
    void playEffect(int particleNo, int soundNo);
    void followPosition();
    void removeFog();

    FixedObjectDelegate* _delegate = nullptr;
    Area* _area = nullptr;
    engine::Node* _balloonLayer = nullptr;
    engine::Node* _progressLayer = nullptr;
    ObjectData* _data = nullptr;
    ObjectPropertyData* _propertyData = nullptr;
    ObjectTouchRewardData* _touchRewardData = nullptr;
    ObjectEnchantData* _enchantData = nullptr;
    int _productNo = 0, _gameType = 0;
    bool _fromStorage = false;
    int64_t _endTime = 0, _remainTime = 0;
    bool _timeOver = false, _timeOverLogin = false;
    engine::Size _objectSize;
    ArmatureEx* _armature = nullptr;
    std::string _armatureFilePath;
    bool _armatureRegistered = false, _enchantRegistered = false;
    engine::Vec2 _armatureAnchorPoint;
    engine::Node* _holesStencil = nullptr;
    engine::Sprite* _holeSprite = nullptr;
    engine::Vec2 _holePosition;
    int _state = 1, _subState = 0;
    engine::Vec2 _tile, _tileNet;
    int _direction = 1;
    engine::Vec2 _prevTile, _prevTileNet, _prevPosition;
    int _prevDirection = 0;
    bool _placeEnabled = true, _runEnabled = true, _buyEnabled = true;
    int64_t _produceStartTime = 0, _produceEndTime = 0, _produceRemainTime = 0;
    int _aStarDepth = 0;
    engine::Vec2 _balloonPosition;
    std::vector<engine::Node*> _balloons;
    engine::Node* _currBalloon = nullptr;
    ObjectProgress* _progressBar = nullptr;
    engine::Sprite* _focusArrow = nullptr;
    bool _networking = false;
    NodeCallback _recvCallback, _cancelCallback;
    Json::Value _recvData;
    float _netWaitTime = 0;
    // A reply stored after the time-out started is reported once until the next start.
    bool _timedOut = false, _lateReported = false;
    engine::Armature* _fog = nullptr;

    // Kinds: from the rows, or given to an object without rows.
    int _no = 0, _propertyNo = 0, _type = 0, _fixedType = 0, _width = 1, _height = 1, _groupNo = 0;
    int _directionNum = 1, _directionImageNum = 1;
    bool _collision = false;
    Values _values;
    long _processedAt = 0;
    int _foodNo = 0, _foodCount = 0;
    FixedObject* _table = nullptr;
    bool _blocked = false, _guestPlaceEnabled = true;
    engine::Vec2 _guestTile;
    int _menu = 0, _menuNetworking = 0;
    bool _focusOk = false, _focusCancel = false;
    std::string _effects;
};
