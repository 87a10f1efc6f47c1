// Stand-in: FixedObject of the shop objects, with only what the landed code and the area call.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"
#include "engine/Types.h"

class Area;
class FixedObjectDelegate;

class FixedObject : public engine::Node {
public:
    // An object of the given number, object type and fixed type, of `width` x `height` cells facing
    // direction 0; `collision` blocks walkers.
    static FixedObject* create(int no, int type, int fixedType, int width, int height, bool collision) {
        auto* o = new FixedObject();
        o->_no = no;
        o->_type = type;
        o->_fixedType = fixedType;
        o->_width = width;
        o->_height = height;
        o->_collision = collision;
        o->init();
        o->autorelease();
        return o;
    }

    virtual Area* getArea() const { return _area; }
    void setArea(Area* area) { _area = area; }
    virtual int getNo() const { return _no; }
    virtual int getType() const { return _type; }
    virtual int getFixedType() const { return _fixedType; }
    int getGroupNo() const { return _groupNo; }
    void setGroupNo(int g) { _groupNo = g; }
    bool getIsCollision() const { return _collision; }
    bool isOuter() const { return _fixedType >= 9 && _fixedType <= 12; }
    // Floor and wall tiles and the door may be laid over a placed copy of their kind.
    bool isOverlapEnable() const {
        return _type == 36 || _type == 37 || _type == 74 || _type == 75 || _type == 78 || _type == 79 ||
               _type == 82;
    }

    virtual int getDirection() const { return _direction; }
    void setDirection(int d) { _direction = d; }
    // Footprint in cells: directions 2 and 3 swap width and height.
    engine::Size getObjectSize() const {
        return (_direction == 2 || _direction == 3) ? engine::Size(_height, _width)
                                                    : engine::Size(_width, _height);
    }
    const engine::Vec2& getTileCoord() const { return _tile; }
    void setTileCoord(const engine::Vec2& t) { _tile = t; }
    // Tile position in the server's frame.
    virtual engine::Vec2 getTileCoordNet() const { return _tileNet; }
    void setTileCoordNet(const engine::Vec2& t) { _tileNet = t; }

    bool isBuildCompleted() const { return _built; }
    void setBuildCompleted(bool b) { _built = b; }
    bool isNetworking() const { return _networking; }
    void setNetworking(bool n) { _networking = n; }

    // Keeps only.
    virtual int getFoodNo() const { return _foodNo; }
    virtual int getFoodCount() const { return _foodCount; }
    void setFood(int foodNo, int count) {
        _foodNo = foodNo;
        _foodCount = count;
    }

    // Property values the recount sums (set by tests in place of the property row).
    struct Values {
        int purify = 0, popularity = 0, abilityType = 0, abilityValue = 0, functionType = 0;
    };
    const Values& getValues() const { return _values; }
    void setValues(const Values& v) { _values = v; }
    virtual bool isTimeOverLogin() const { return _timeOverLogin; }
    void setTimeOverLogin(bool t) { _timeOverLogin = t; }

    // Chairs: the table in front. Doors: blocked way in. Sell stands: the guest's tile and room for
    // a guest. Stands and chairs: path depth from the door.
    FixedObject* getTable() const { return _table; }
    void setTable(FixedObject* t) { _table = t; }
    bool getIsBlocked() const { return _blocked; }
    void setIsBlocked(bool b) { _blocked = b; }
    engine::Vec2 getGuestTileCoord() const { return _guestTile; }
    void setGuestTileCoord(const engine::Vec2& t) { _guestTile = t; }
    bool isGuestPlaceEnabled() const { return _guestPlaceEnabled; }
    void setGuestPlaceEnabled(bool e) { _guestPlaceEnabled = e; }
    int getAStarDepth() const { return _aStarDepth; }
    void setAStarDepth(int d) { _aStarDepth = d; }

    // Advances the object's timers to `now` (Unix seconds); the stand-in only remembers the time.
    void process(long now) { _processedAt = now; }
    long getProcessedAt() const { return _processedAt; }

    void setDelegate(FixedObjectDelegate* d) { _delegate = d; }
    FixedObjectDelegate* getDelegate() const { return _delegate; }

    // What the requests read besides: the tile and direction when the current edit began, a
    // time-limited object's expiry (Unix seconds, 0 without a limit), whether it came from the
    // storage, and the product it was bought as.
    virtual engine::Vec2 getPrevTileCoordNet() const { return _prevTileNet; }
    virtual int getPrevDirection() const { return _prevDirection; }
    virtual int64_t getEndTime() const { return 0; }
    virtual bool getIsFromStorage() const { return _fromStorage; }
    void setIsFromStorage(bool f) { _fromStorage = f; }

    // Turning: with 2 directions 1 <-> 3; with 4 the cycle 0, 2, 1, 3; other numbers keep the direction.
    void setDirectionNum(int n) { _directionNum = n; }
    virtual void rotate() {
        static const int four[4] = {2, 3, 1, 0};
        if (_directionNum == 2 && (_direction == 1 || _direction == 3))
            setDirection(_direction == 1 ? 3 : 1);
        else if (_directionNum == 4 && _direction >= 0 && _direction <= 3)
            setDirection(four[_direction]);
    }

    // Editing: the place-enabled flag, the backup of tile, server tile, position and direction, and
    // the place markers and menus (the stand-in only records whether they show).
    virtual bool isPlaceEnabled() const { return _placeEnabled; }
    virtual void setPlaceEnabled(bool e) { _placeEnabled = e; }
    virtual void backupForEdit() {
        _prevTile = _tile;
        _prevTileNet = _tileNet;
        _prevPosition = getPosition();
        _prevDirection = _direction;
    }
    virtual void restoreFromEdit() {
        _tile = _prevTile;
        _tileNet = _prevTileNet;
        setPosition(_prevPosition);
        if (_direction != _prevDirection) setDirection(_prevDirection);
    }
    void showPlaceArea() { _placeAreaShown = true; }
    void hidePlaceArea() { _placeAreaShown = false; }
    bool isPlaceAreaShown() const { return _placeAreaShown; }
    void showInsertMenu(int networking, bool focusOk, bool focusCancel) {
        _menu = 1;
        _menuNetworking = networking;
        _focusOk = focusOk;
        _focusCancel = focusCancel;
    }
    void hideInsertMenu() { _menu = 0; }
    void showEditMenu(int networking) {
        _menu = 2;
        _menuNetworking = networking;
    }
    void hideEditMenu() { _menu = 0; }
    // 0 none, 1 insert menu, 2 edit menu; the networking count it opened with.
    int getShownMenu() const { return _menu; }
    int getMenuNetworking() const { return _menuNetworking; }
    bool getMenuFocusOk() const { return _focusOk; }
    bool getMenuFocusCancel() const { return _focusCancel; }
    // Effects played: 'b' buy, 's' select, 'p' place, in order.
    void effectBuy() { _effects += 'b'; }
    void effectSelect() { _effects += 's'; }
    void effectPlace() { _effects += 'p'; }
    const std::string& getEffects() const { return _effects; }
    virtual int getProductNo() const { return 0; }

private:
    Area* _area = nullptr;
    int _no = 0, _type = 0, _fixedType = 0, _width = 1, _height = 1, _groupNo = 0;
    bool _collision = false, _networking = false, _built = true;
    int _direction = 0;
    engine::Vec2 _tile, _tileNet;
    int _foodNo = 0, _foodCount = 0;
    FixedObjectDelegate* _delegate = nullptr;
    Values _values;
    bool _timeOverLogin = false, _blocked = false, _guestPlaceEnabled = true;
    FixedObject* _table = nullptr;
    engine::Vec2 _guestTile;
    int _aStarDepth = 0;
    long _processedAt = 0;
    bool _fromStorage = false, _placeEnabled = true, _placeAreaShown = false;
    int _directionNum = 1, _prevDirection = 0, _menu = 0, _menuNetworking = 0;
    bool _focusOk = false, _focusCancel = false;
    engine::Vec2 _prevTile, _prevTileNet, _prevPosition;
    std::string _effects;
};

// A food stand from which guests buy portions.
class FixedObjectKeep : public FixedObject {
public:
    // Named here too, so the keep requests can take them as members of the keep.
    int getFoodNo() const override { return FixedObject::getFoodNo(); }
    int getFoodCount() const override { return FixedObject::getFoodCount(); }
    virtual int getSellFoodCount() const { return 0; }
    virtual int getSellTipCount() const { return 0; }
};

// A grower of a material.
class FixedObjectMaterial : public FixedObject {
public:
    virtual int getOutputCount() const { return 0; }
};

// A sell stand with a seller employee.
class FixedObjectSellStand : public FixedObject {};
