// Common base of the store and the farm: the field's tile map, its layers, the twelve occupancy
// grids, the path finder, the placed objects and the counters that summarise them.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include "engine/Layer.h"
#include "engine/Types.h"
#include "game/area/AreaDelegate.h"
#include "game/area/FixedObjectDelegate.h"

namespace engine {
class ClippingNode;
class TileLayer;
class TileMap;
class Touch;
}  // namespace engine

class AStar;
class AreaBackground;
class AreaData;
class ExpandData;
class FixedObject;
class TouchObject;

// One spot of a batch placement: tile column, tile row, direction.
struct BatchInfo {
    int tileX = 0;
    int tileY = 0;
    int direction = 0;
};

class Area : public engine::Layer, public FixedObjectDelegate {
public:
    // Grids hold kGridSize x kGridSize cells; maps larger than that in either axis are refused.
    static constexpr int kGridSize = 52;
    using Grid = int**;

    ~Area() override;

    using engine::Layer::init;
    // Builds the layers, grids and path finder and loads the level's map. False when the area
    // number has no area row, the level no expansion row, or the level's map cannot be held.
    virtual bool init(AreaDelegate* delegate, int no, int level, int backgroundNo, long backgroundEndTime);

    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
               uint32_t parentFlags) override;

    virtual int getOuterTileCount() = 0;
    virtual void resetPasserby() = 0;
    // Every frame: advances the placed objects' timers.
    virtual void step(float dt);
    virtual void refreshArea();
    virtual int getType();
    virtual int getLevel() const { return level; }
    // Loads the level's map and opens the grids for it. Refused (logged, nothing changed) when the
    // expansion row or a readable map of at most 52 x 52 tiles with its tile layer is missing.
    virtual bool setLevel(int level);
    virtual int getEditType() const { return editType; }
    // 0 shows the bottom and wall objects, 1 fades them; other values are only stored.
    virtual void setEditType(int type);
    virtual bool isOuterWallVisible() const;
    virtual void showOuterWall();
    virtual void showOuterWallWithAnim();
    virtual void showOuterWallWithAnimStep(float dt);
    virtual void hideOuterWall();
    virtual void hideOuterWallWithAnim();
    virtual void hideOuterWallWithAnimStep(float dt);
    virtual void showBottomObjects();
    virtual void hideBottomObjects();
    virtual void showWallObjects();
    virtual void hideWallObjects();
    // The outer wall and its pieces at opacity a; the door never below 64.
    void setOutWallOpacity(uint8_t a);
    // The entering zoom: from the smallest scale up to 2.0 at 2 a second around the window centre,
    // touches ignored meanwhile (isEffectEntering).
    void effectEnter();
    void effectEnterStep(float dt);
    bool getIsEffectEntering() const { return isEffectEntering; }
    // Switching to this area: the dust burst and the area's own sound; an expansion: the burst and
    // sound 37.
    void effectReplace();
    void effectExpand();
    void limitBalloon(bool limited);
    void showGrid(int fixedType);
    void hideGrid();
    // Mode 0: tile objects hidden, every other object as its footprint; mode 1 the other way round;
    // other modes nothing. hideFlat shows every object as itself again.
    void showFlat(int mode);
    void hideFlat();
    // How many objects of that size the kind's whole floor or wall lines hold.
    int getTotalTileCount(int fixedType, const engine::Size& objectSize) const;
    // Shows background `no`; a shown one goes back into the background inventory first.
    virtual void setBackground(int no, long endTime);
    AreaBackground* getBackground() const { return background; }

    // Placement: an object carrying its tile, position and direction goes onto its layer and grid.
    virtual void placeObject(FixedObject* object);
    virtual void placeObjectWithTileCoord(FixedObject* object, const engine::Vec2& tile);
    virtual void unplaceObject(FixedObject* object);
    virtual bool isPlaceObjectEnabledWithTileCoord(FixedObject* object, const engine::Vec2& tile);
    virtual bool isPlaceObjectEnabled(FixedObject* object);
    // Forgets the tiles of the present insert run.
    virtual void prepareInsertObject(FixedObject* object);

    // Inserting floats a new object on the edit layer, next to the last one of the run or under the
    // window's centre, until it is placed or cancelled.
    void insertObject(FixedObject* object, bool focusOk, bool focusCancel);
    void insertObject(FixedObject* object, const engine::Vec2& tile, bool focusOk, bool focusCancel);
    void uninsertObject();
    void placeInsertedObject();
    // Editing lifts a placed object off its grid until it is put back or placed where it now stands.
    void editObject(FixedObject* object);
    void uneditObject();
    void placeEditedObject();
    // Turns the floating object; grids are not touched.
    void rotateObject(FixedObject* object);
    const engine::Vec2& getInsertTile1() const { return insertTile1; }
    const engine::Vec2& getInsertTile2() const { return insertTile2; }

    // View and touch. The zoom stays in [minScale, maxScale] and the map always covers the window.
    using Layer::setScale;
    void setScale(float scale) override;
    void scaleWithCenter(float scale, const engine::Vec2& center);
    engine::Vec2 getPositionInViewRect(const engine::Vec2& position) const;
    // 1 / scale (1 at scale 0): what keeps balloons and menus their size on screen.
    float getReverseScale() const { return getScale() != 0 ? 1.0f / getScale() : 1.0f; }
    bool isMinScale() const { return getScale() <= minScale; }
    void menuZoomInCallback(engine::Ref* sender);
    void menuZoomOutCallback(engine::Ref* sender);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    virtual void startLongPress(engine::Touch* touch);
    virtual void endLongPress();
    virtual void longPressStep(float dt);
    bool isInnerBottomTouched(engine::Touch* touch) const;
    // The topmost touch target among the children of a visible layer that the touch hits.
    TouchObject* findTouchedObject(engine::Node* layer, engine::Touch* touch) const;
    void focusObjectNear(int objectNo, const engine::Vec2& tile);
    void unfocusObject();
    bool getIsLongPressed() const { return isLongPressed; }
    bool getIsTouchMoved() const { return isTouchMoved; }
    bool getIsPinching() const { return isPinching; }
    bool getIsSingleTouch() const { return isSingleTouch; }
    size_t getTouchCount() const { return touches.size(); }
    FixedObject* getTouchedObject() const { return touchedObject; }
    const engine::Vec2& getTouchedObjectOffset() const { return touchedObjectOffset; }
    engine::Node* getObjectLayer() const { return objectLayer; }
    engine::Node* getBottomLayer() const { return bottomLayer; }
    engine::Node* getOuterObjectLayer() const { return outerObjectLayer; }
    engine::Node* getOuterBottomLayer() const { return outerBottomLayer; }
    engine::Node* getInnerWallTileLayer() const { return innerWallTileLayer; }
    engine::Node* getInnerWallObjectLayer() const { return innerWallObjectLayer; }
    engine::Node* getOuterWallTileLayer() const { return outerWallTileLayer; }
    engine::Node* getOuterWallObjectLayer() const { return outerWallObjectLayer; }

    // FixedObjectDelegate
    void fixedObjectMenuCallback(FixedObject* object, int tag) override;
    void fixedObjectNetworkStart() override { ++objectNumNetworking; }
    // The recount leaves out objects waiting for the server (a door among them), so the end of a
    // wait is a change: without it a door placed with no other change after it stayed unknown.
    void fixedObjectNetworkEnd() override {
        --objectNumNetworking;
        isRefreshNeeded = true;
    }
    void fixedObjectLateReply(FixedObject* object) override;

    // Grids and tile coordinates.
    Grid findObjectAstarMap(int fixedType, int direction);
    engine::Node* findObjectLayer(int fixedType);
    bool isPlaceEnabled(Grid grid, const engine::Vec2& tile, const engine::Size& footprint) const;
    bool isPlaceEnabledWithFlagList(Grid grid, const engine::Vec2& tile, const engine::Size& footprint,
                                    std::vector<int>& flags) const;
    bool isMoveEnabled(Grid grid, const engine::Vec2& tile, const engine::Size& footprint) const;
    bool isCharacterPlaceEnabled(const engine::Vec2& tile) const;
    void placeDummy(Grid grid, const engine::Vec2& tile, const engine::Size& footprint);
    void unplaceDummy(Grid grid, const engine::Vec2& tile, const engine::Size& footprint);
    engine::Vec2 findTileCoordByPoint(const engine::Vec2& worldPoint, int fixedType,
                                      const engine::Size& footprint) const;
    engine::Vec2 findTileCoordByTileCoord(const engine::Vec2& tile, int fixedType,
                                          const engine::Size& footprint) const;
    engine::Vec2 findTileCoordForInsert(int fixedType, const engine::Size& footprint) const;
    engine::Vec2 findTileCenterPosition(const engine::Vec2& tile) const;
    engine::Vec2 findTileCenterPosition(const engine::Vec2& tile, const engine::Size& footprint) const;
    int findObjectDirection(int fixedType, const engine::Vec2& tile, const engine::Size& footprint,
                            int direction) const;
    engine::Vec2 findObjectPosition(int fixedType, const engine::Vec2& tile, const engine::Size& footprint,
                                    int direction) const;
    int calcLocalZOrder(const engine::Vec2& position, int direction) const;
    // Virtual, as the requests read these, so their tests can set them.
    virtual engine::Vec2 convertToNetPoint(int fixedType, const engine::Vec2& tile) const;
    engine::Vec2 convertToAreaPoint(int fixedType, const engine::Vec2& netTile) const;

    // Object queries.
    bool isObjectExist(FixedObject* object) const;
    int getObjectNumByNo(int no) const;
    int getObjectNumByGroupNo(int group) const;
    int getFoodNum(int foodNo) const;
    FixedObject* findObject(int no, const engine::Vec2& tile) const;
    FixedObject* findObject(int no, const engine::Vec2& tile, int direction) const;
    FixedObject* findObjectByType(int type, const engine::Vec2& tile) const;
    // The placed objects, in list order, whose number, type, function type or fixed type is the value.
    std::vector<FixedObject*> getObjectListByNo(int no) const;
    std::vector<FixedObject*> getObjectListByType(int type) const;
    std::vector<FixedObject*> getObjectListByFuncType(int funcType) const;
    std::vector<FixedObject*> getObjectListByFixedType(int fixedType) const;
    virtual FixedObject* findAnotherObjectByType(FixedObject* object) const;
    // The nearest other non-networking object of the same number (node positions; ties keep the
    // earlier one), and the same from a tile by tile coordinates.
    FixedObject* findNearObject(FixedObject* object) const;
    FixedObject* findNearObject(int no, const engine::Vec2& tile) const;
    // A built keep already holding the food, else a random empty built keep of its kind, else null.
    FixedObject* findKeepObjectForFoodInsert(int foodNo) const;
    virtual FixedObject* findUnderObject(FixedObject* object) const;
    virtual FixedObject* findUnderObject(int type, int x, int y, int direction) const;
    std::vector<FixedObject*> findUnderObjects(FixedObject* object) const;
    bool isOutOfMap(const engine::Vec2& tile, int fixedType, const engine::Size& footprint) const;
    std::vector<FixedObject*> findOutOfMapObjects() const;

    // Every spot on which a copy of the floating object would go; leaves the grids as found.
    virtual std::vector<BatchInfo> findBatchInfoList(FixedObject* object);

    // Getters.
    virtual int getNo() { return no; }
    AreaData* getData() const { return data; }
    ExpandData* getExpandData() const { return expandData; }
    const engine::Size& getInnerMapSize() const { return innerMapSize; }
    const engine::Size& getOuterMapSize() const { return outerMapSize; }
    engine::Size getTmxMapTileSize() const;
    engine::TileMap* getTmxMap() const { return tmxMap; }
    engine::TileLayer* getTileLayer() const { return tileLayer; }
    AStar* getAStar() const { return aStar.get(); }
    float getMinScale() const { return minScale; }
    float getMaxScale() const { return maxScale; }
    engine::Node* getPositionner() const { return positionner; }
    engine::Node* getInnerWallObjectHolesStencil() const { return innerWallObjectHolesStencil; }
    engine::Node* getOuterWallObjectHolesStencil() const { return outerWallObjectHolesStencil; }
    engine::Node* getBalloonLayerInner() const { return balloonLayerInner; }
    engine::Node* getBalloonLayerOuter() const { return balloonLayerOuter; }
    engine::Node* getProgressLayerInner() const { return progressLayerInner; }
    engine::Node* getProgressLayerOuter() const { return progressLayerOuter; }
    engine::Node* getMenuLayerBack() const { return menuLayerBack; }
    engine::Node* getMenuLayerFront() const { return menuLayerFront; }
    engine::Node* getEditLayer() const { return editLayer; }
    engine::Node* getPasserbyLayer() const { return passerbyLayer; }
    engine::Node* getBottomGridLayer() const { return bottomGridLayer; }
    engine::Node* getOuterBottomGridLayer() const { return outerBottomGridLayer; }
    engine::Node* getInnerWallEdgeLayer() const { return innerWallEdgeLayer; }
    engine::Node* getOuterWallEdgeLayer() const { return outerWallEdgeLayer; }
    engine::Node* getInnerWallGridLayer() const { return innerWallGridLayer; }
    engine::Node* getOuterWallGridLayer() const { return outerWallGridLayer; }
    engine::Node* getInnerWallLayer() const { return innerWallLayer; }
    engine::Node* getOuterWallLayer() const { return outerWallLayer; }
    const std::list<FixedObject*>& getObjectList() const { return objectList; }
    FixedObject* getDoor() const { return door; }
    const engine::Vec2& getDoorFrontTile1() const { return doorFrontTile1; }
    const engine::Vec2& getDoorFrontTile2() const { return doorFrontTile2; }
    const std::vector<FixedObject*>& getKeepList(int index) const { return keepLists[index & 3]; }
    const std::vector<FixedObject*>& getSellStandList() const { return sellStandList; }
    const std::vector<FixedObject*>& getTableList() const { return tableList; }
    const std::vector<FixedObject*>& getChairList() const { return chairList; }
    const std::vector<FixedObject*>& getChairWithTableList() const { return chairWithTableList; }
    FixedObject* getInsertedObject() const { return insertedObject; }
    FixedObject* getEditedObject() const { return editedObject; }
    FixedObject* getFocusedObject() const { return focusedObject; }
    AreaDelegate* getDelegate() const { return delegate; }
    bool getIsRefreshNeeded() const { return isRefreshNeeded; }
    int getPurify() const { return purify; }
    int getMaxMaterialNum() const { return maxMaterialNum; }
    int getPopular() const { return popular; }
    float getGuestIntervalTime() const { return guestIntervalTime; }
    int getGuestNumPerDay() const { return guestNumPerDay; }
    int getCookStandNum() const { return cookStandNum; }
    int getKeepStandNum() const { return keepStandNum; }
    int getSellStandNum() const { return sellStandNum; }
    int getSellStandNumNonBlocked() const { return sellStandNumNonBlocked; }
    int getMaxCookStandNum() const { return maxCookStandNum; }
    int getMaxCookStandNumNormal() const { return maxCookStandNumNormal; }
    int getMaxCookStandNumExtra() const { return maxCookStandNumExtra; }
    int getMaxKeepStandNum() const { return maxKeepStandNum; }
    int getMaxKeepStandNumNormal() const { return maxKeepStandNumNormal; }
    int getMaxKeepStandNumExtra() const { return maxKeepStandNumExtra; }
    bool getIsCookStandFull() const { return isCookStandFull; }
    bool getIsKeepStandFull() const { return isKeepStandFull; }
    bool getIsDoorExist() const { return isDoorExist; }
    virtual int getMaxAlba() { return maxAlba; }
    virtual int getAlbaObjectNumMine() { return albaObjectNumMine; }
    int getAlbaEnableObjectNumAll() const { return albaEnableObjectNumAll; }
    int getAlbaEnableObjectNumEach() const { return albaEnableObjectNumEach; }
    int getAlbaEnableObjectNumReservedMine() const { return albaEnableObjectNumReservedMine; }
    int getObjectNumNetworking() const { return objectNumNetworking; }
    virtual int getObjectNumManitoLink() { return objectNumManitoLink; }
    virtual int getObjectNumFranchiseLink() { return objectNumFranchiseLink; }
    virtual int getObjectNumMiniLotteryLink() { return objectNumMiniLotteryLink; }
    virtual int getObjectNumObjectEnchantLink() { return objectNumObjectEnchantLink; }

    // The grids in field order (index 0 the floor grid, 1 the path-finding grid).
    Grid getGrid(int index) const { return index >= 0 && index < kGridCount ? grids[index] : nullptr; }
    static constexpr int kGridCount = 12;

protected:
    Area();
    // What a tap or a long press lands on, by the fixed order of layers.
    struct Hit {
        enum Kind { None, Object, Character, OuterWall, InnerWall, InnerBottom } kind = None;
        TouchObject* target = nullptr;
    };
    Hit hitTest(engine::Touch* touch) const;
    bool onGrid(int cx, int cy) const;
    // Writes `value` into every on-map cell of the footprint.
    void fillFootprint(Grid grid, const engine::Vec2& tile, const engine::Size& footprint, int value);
    void placeFloatingObject(FixedObject* object);
    void setObjectTile(FixedObject* object, const engine::Vec2& tile);
    // A "tilemap_grid_b.png" sprite on the lower left corner of each tile (x, y) with x < w, y < h, x
    // the outer loop, in the layer `layerOf` gives for it; none without the frame. The frame and the
    // tile layer's placement are read once for the whole grid.
    void addTileGrids(int w, int h, const std::function<engine::Node*(int x, int y)>& layerOf);
    // The character kinds of a type, ascending.
    static std::vector<int> getCharacterKinds(int type);
    // The map path of a level; the store's and farm's tests may point it elsewhere.
    virtual std::string tileMapPath(int level) const;
    // The packaged copy of that map, used when the downloaded one does not load.
    std::string packagedTileMapPath(int level) const;

    AreaDelegate* delegate = nullptr;
    std::vector<engine::Touch*> touches;
    engine::Vec2 touchBeganPoint;
    bool isTouchMoved = false;
    bool isPinching = false;
    bool isSingleTouch = false;
    float minScale = 0;
    float maxScale = 0;

    int no = 0;
    AreaData* data = nullptr;
    ExpandData* expandData = nullptr;
    int level = 0;
    int editType = 0;
    AreaBackground* background = nullptr;
    engine::TileMap* tmxMap = nullptr;
    engine::TileLayer* tileLayer = nullptr;
    engine::Size innerMapSize;
    engine::Size outerMapSize;

    engine::Node* positionner = nullptr;
    engine::Node* bottomLayer = nullptr;
    engine::Node* bottomGridLayer = nullptr;
    engine::Node* objectLayer = nullptr;
    engine::Node* outerBottomLayer = nullptr;
    engine::Node* outerBottomGridLayer = nullptr;
    engine::Node* outerObjectLayer = nullptr;
    engine::Node* innerWallLayer = nullptr;
    engine::Node* innerWallObjectHolesStencil = nullptr;
    engine::Node* innerWallEdgeLayer = nullptr;
    engine::Node* innerWallTileLayer = nullptr;
    engine::Node* innerWallGridLayer = nullptr;
    engine::Node* innerWallObjectLayer = nullptr;
    engine::Node* outerWallLayer = nullptr;
    engine::Node* outerWallObjectHolesStencil = nullptr;
    engine::Node* outerWallEdgeLayer = nullptr;
    engine::Node* outerWallTileLayer = nullptr;
    engine::Node* outerWallGridLayer = nullptr;
    engine::Node* outerWallObjectLayer = nullptr;
    engine::Node* editLayer = nullptr;
    engine::Node* passerbyLayer = nullptr;
    engine::Node* balloonLayerInner = nullptr;
    engine::Node* balloonLayerOuter = nullptr;
    engine::Node* progressLayerInner = nullptr;
    engine::Node* progressLayerOuter = nullptr;
    engine::Node* menuLayerBack = nullptr;
    engine::Node* menuLayerFront = nullptr;

    std::unique_ptr<AStar> aStar;
    Grid grids[kGridCount] = {};
    // The grids' cells, one block per grid, and their rows, pointing into it (one block for all).
    std::unique_ptr<int[]> gridCells[kGridCount];
    std::unique_ptr<int*[]> gridRows;
    Grid& bottomGrid = grids[0];
    Grid& objectGrid = grids[1];
    Grid& innerWallTileGrid3 = grids[2];
    Grid& innerWallTileGrid1 = grids[3];
    Grid& innerWallObjectGrid3 = grids[4];
    Grid& innerWallObjectGrid1 = grids[5];
    Grid& outerBottomGrid = grids[6];
    Grid& outerObjectGrid = grids[7];
    Grid& outerWallTileGrid1 = grids[8];
    Grid& outerWallTileGrid3 = grids[9];
    Grid& outerWallObjectGrid1 = grids[10];
    Grid& outerWallObjectGrid3 = grids[11];

    std::list<FixedObject*> objectList;
    FixedObject* door = nullptr;
    engine::Vec2 doorFrontTile1;
    engine::Vec2 doorFrontTile2;
    std::map<int, int> groupCountMap;
    std::vector<FixedObject*> keepLists[4];
    std::vector<FixedObject*> sellStandList, tableList, chairList, chairWithTableList;
    FixedObject* touchedObject = nullptr;
    engine::Vec2 touchedObjectOffset;
    FixedObject* insertedObject = nullptr;
    engine::Vec2 insertTile1{-1, -1};
    engine::Vec2 insertTile2{-1, -1};
    FixedObject* editedObject = nullptr;
    FixedObject* focusedObject = nullptr;
    bool isRefreshNeeded = false;
    bool isBalloonLimited = false;

    int purify = 0, maxMaterialNum = 0, popular = 0;
    float guestIntervalTime = 0;
    int guestNumPerDay = 0;
    int cookStandNum = 0, keepStandNum = 0, sellStandNum = 0, sellStandNumNonBlocked = 0;
    int maxCookStandNum = 0, maxCookStandNumNormal = 0, maxCookStandNumExtra = 0;
    int maxKeepStandNum = 0, maxKeepStandNumNormal = 0, maxKeepStandNumExtra = 0;
    bool isCookStandFull = false, isKeepStandFull = false;
    bool isDoorExist = false;
    int maxAlba = 0, albaObjectNumMine = 0, albaEnableObjectNumAll = 0, albaEnableObjectNumEach = 0,
        albaEnableObjectNumReservedMine = 0;
    int objectNumNetworking = 0;
    int objectNumManitoLink = 0, objectNumFranchiseLink = 0, objectNumMiniLotteryLink = 0,
        objectNumObjectEnchantLink = 0;
    bool isEffectEntering = false;
    bool isLongPressed = false;
    float longPressTime = 0;
    engine::Touch* longPressTouch = nullptr;

private:
    // Moves the view so that the map's upper middle is at the window centre, then zooms to `scale`.
    void centreView(float scale);
    engine::Node* buildWallGroup(engine::Node*& holesStencil, engine::Node*& edgeLayer,
                                 engine::Node*& tileLayerOut, engine::Node*& gridLayer,
                                 engine::Node*& objectLayerOut);
};
