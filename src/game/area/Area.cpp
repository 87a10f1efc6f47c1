/*
 * Holds one tiled area: its node layers, the cell grids that say what is free, and the list of
 * placed objects. init builds the layers and closed grids, then setLevel loads the map and opens
 * the cells; placement has to wait for both. New and edited objects float on the edit layer,
 * outside objectList, until placeObject lists them, marks their footprint and sets
 * isRefreshNeeded. The next visit() sees that flag and has refreshArea recount the lists, limits
 * and door paths before the delegate is told. Queries and the batch search read the same list and
 * grids.
 */
#include "game/area/Area.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/util/AStar.h"
#include "base/util/DownFileUtils.h"
#include "base/util/MyUtil.h"
#include "db/AreaRecords.h"
#include "db/DataDB.h"
#include "db/GoodsRecords.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/tilemap/TileMap.h"
#include "factory/ParticleFactory.h"
#include "game/area/AreaBackground.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectCook.h"
#include "game/object/FixedObjectFactory.h"
#include "game/object/ObjectRules.h"
#include "game/user/PlayerUser.h"

using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

constexpr const char* kTileLayerName = "Tile Layer 1";

float clampf(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// Truncated toward zero, saturating at int's ends (NaN reads 0): a tile or position far off the
// map, from a reply's coordinates out of range, still gives a cell off the grid and an order.
int truncInt(float v) {
    if (std::isnan(v)) return 0;
    // As a float, 2147483647 rounds up to 2147483648, so this test catches the first value an int
    // cannot hold. Casting such a value directly would be undefined behaviour.
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// The footprint walk: cells (x - i, y - j), column by column; `visit(cx, cy)` returning false stops.
template <class Visit>
bool walkFootprint(const Vec2& tile, const Size& footprint, Visit visit) {
    // The tile is the footprint's highest corner and the walk counts down from it: tile (5,7) with
    // footprint 2x3 visits (5,7), (5,6), (5,5), (4,7), (4,6), (4,5). A footprint of zero width or
    // height visits nothing and returns true.
    for (int i = 0; i < footprint.width; ++i)
        for (int j = 0; j < footprint.height; ++j)
            if (!visit(truncInt(tile.x - i), truncInt(tile.y - j))) return false;
    return true;
}

}  // namespace

Area::Area() = default;

Area::~Area() {
    // The grids' storage goes with the members; nothing torn down after them finds a grid.
    for (Grid& g : grids) g = nullptr;
}

// Builds a wall from two nested clips. The inner one is inverted and cuts the shapes in
// holesStencil out of the wall; the outer one uses the wall content itself as stencil, so drawing
// stays within the wall's own pixels. The object layer hangs beside the clips, which keeps objects
// standing in a hole from being cut away with it.
Node* Area::buildWallGroup(Node*& holesStencil, Node*& edgeLayer, Node*& tileLayerOut, Node*& gridLayer,
                           Node*& objectLayerOut) {
    Node* content = Node::create();
    edgeLayer = Node::create();
    tileLayerOut = Node::create();
    gridLayer = Node::create();
    content->addChild(edgeLayer);
    content->addChild(tileLayerOut);
    content->addChild(gridLayer);

    holesStencil = Node::create();
    auto* inner = engine::ClippingNode::create(holesStencil);
    inner->setInverted(true);
    // Stencil pixels with almost no alpha are ignored, so a hole follows the visible shape of its
    // picture and not the picture's rectangle.
    inner->setAlphaThreshold(0.05f);
    inner->addChild(content);

    auto* outer = engine::ClippingNode::create(content);
    outer->addChild(inner);

    Node* group = Node::create();
    group->addChild(outer);
    objectLayerOut = Node::create();
    group->addChild(objectLayerOut);
    return group;
}

bool Area::init(AreaDelegate* areaDelegate, int areaNo, int areaLevel, int backgroundNo,
                long backgroundEndTime) {
    if (!Layer::init()) return false;
    delegate = areaDelegate;
    no = areaNo;
    data = DataDB::getInstance()->getAreaData(no);
    if (!data) {
        engine::log("Area: no area row for area %d", no);
        return false;
    }
    touches.reserve(15);

    positionner = Node::create();
    addChild(positionner);
    // The table leaves out four z values on purpose: 0 is the background, 1 the tile map, 4 the
    // inner wall and 8 the outer wall. A new layer has to be fitted around these.
    struct Entry {
        Node** node;
        int z;
    } const layers[] = {{&bottomLayer, 2},          {&bottomGridLayer, 2},    {&objectLayer, 5},
                        {&balloonLayerInner, 6},    {&progressLayerInner, 7}, {&outerBottomLayer, 3},
                        {&outerBottomGridLayer, 3}, {&outerObjectLayer, 9},   {&editLayer, 13},
                        {&passerbyLayer, 10},       {&balloonLayerOuter, 11}, {&progressLayerOuter, 12},
                        {&menuLayerBack, 14},       {&menuLayerFront, 15}};
    for (const Entry& e : layers) {
        *e.node = Node::create();
        addChild(*e.node, e.z);
    }
    innerWallLayer = buildWallGroup(innerWallObjectHolesStencil, innerWallEdgeLayer, innerWallTileLayer,
                                    innerWallGridLayer, innerWallObjectLayer);
    addChild(innerWallLayer, 4);
    outerWallLayer = buildWallGroup(outerWallObjectHolesStencil, outerWallEdgeLayer, outerWallTileLayer,
                                    outerWallGridLayer, outerWallObjectLayer);
    addChild(outerWallLayer, 8);

    bottomGridLayer->setVisible(false);
    outerBottomGridLayer->setVisible(false);
    innerWallGridLayer->setVisible(false);
    outerWallGridLayer->setVisible(false);

    aStar = std::make_unique<AStar>();
    // One array of row pointers serves the whole set of grids. Grid i starts at row pointer i *
    // kGridSize, and its rows point into its own cell block, so a cell is read as grids[i][x][y].
    // Cells start at -1, closed, until setLevel opens those the map covers.
    gridRows.reset(new int*[kGridCount * kGridSize]);
    for (int i = 0; i < kGridCount; ++i) {
        int* cells = new int[kGridSize * kGridSize];
        gridCells[i].reset(cells);
        std::fill(cells, cells + kGridSize * kGridSize, -1);
        grids[i] = &gridRows[static_cast<size_t>(i * kGridSize)];
        for (int x = 0; x < kGridSize; ++x) grids[i][x] = cells + x * kGridSize;
    }

    setTouchEnabled(true);
    setSwallowsTouches(true);

    // The background comes before the level because setLevel fits it around the new map and takes
    // the area's size from it. At this point tmxMap is still unset, so the background gets its map
    // size later, in setLevel.
    setBackground(backgroundNo, backgroundEndTime);
    // An area never runs half-built: without its level's map there is nothing to place on.
    return setLevel(areaLevel);
}

void Area::onEnter() {
    Layer::onEnter();
    isRefreshNeeded = true;
}

// Drops the touch state, since a touch under way may not end here once the layer has left the
// scene. Without this, a stale touchedObject or a half-run long press could carry over into the
// next onEnter.
void Area::onExit() {
    unfocusObject();
    touchedObject = nullptr;
    touchedObjectOffset = Vec2();
    endLongPress();
    longPressTouch = nullptr;
    isLongPressed = false;
    longPressTime = 0;
    touches.clear();
    Layer::onExit();
}

void Area::visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform,
                 uint32_t parentFlags) {
    if (!isVisible()) return;
    // The recount is put off until drawing, so ten placements in one frame cost a single
    // refreshArea. A hidden area returns above and keeps the flag, which means its counters stay
    // old until it is shown again.
    if (isRefreshNeeded) {
        refreshArea();
        isRefreshNeeded = false;
    }
    Layer::visit(renderer, parentTransform, parentFlags);
}

// Recounts the placed objects into the area's lists and counters; the part-timer posts are read
// from each cook station's part-timer state and balloons.
void Area::refreshArea() {
    // The lists and the group map are emptied first because the loop below only adds to them. The
    // plain counters are gathered in locals and written to the members near the end.
    door = nullptr;
    doorFrontTile1 = doorFrontTile2 = Vec2();
    groupCountMap.clear();
    for (auto& list : keepLists) list.clear();
    sellStandList.clear();
    tableList.clear();
    chairList.clear();
    chairWithTableList.clear();

    int purifySum = 0, popularSum = 0, extraAlba = 0, extraCook = 0, extraKeep = 0, extraMaterial = 0;
    int cooks = 0, keeps = 0, stands = 0, manito = 0, franchise = 0, lottery = 0, enchant = 0;
    int albaMine = 0, albaAll = 0, albaEach = 0, albaReservedMine = 0;
    const std::string& me = PlayerUser::getInstance()->getID();
    for (FixedObject* o : objectList) {
        ++groupCountMap[o->getGroupNo()];
        const int type = o->getType();
        const FixedObjectFactory::Kind kind = FixedObjectFactory::kindOf(type);
        if (kind == FixedObjectFactory::Kind::Cook) {
            ++cooks;
            // The player's own part-timer posts and the part-timer places the station offers.
            if (auto* cook = dynamic_cast<FixedObjectCook*>(o)) {
                if (cook->isAlbaUser() && cook->getAlbaUserInfo().id == me && cook->getAlbaKind() != 2)
                    ++albaMine;
                if (o->getBalloonByTag(8)) ++albaAll;
                if (o->getBalloonByTag(9)) ++albaEach;
                if (o->getBalloonByTag(10) && cook->getAlbaReservedUserInfo().id == me) ++albaReservedMine;
            }
        } else if (kind == FixedObjectFactory::Kind::Keep) {
            ++keeps;
            // The list index comes from the type: type 61 goes to list 0 and type 64 to list 3.
            keepLists[type - 61].push_back(o);
        } else if (kind == FixedObjectFactory::Kind::SellStand) {
            ++stands;
            sellStandList.push_back(o);
        } else if (kind == FixedObjectFactory::Kind::Table) {
            tableList.push_back(o);
        } else if (kind == FixedObjectFactory::Kind::Chair) {
            // A chair belongs to the table, type 72, whose own tile is exactly the one the chair
            // faces. Touching another cell of a larger table does not count. With no such table
            // the chair's link is set to null, which also clears an old one.
            const std::optional<Vec2> front =
                objrule::neighbourTile(o->getDirection(), o->getTileCoord(), o->getObjectSize());
            FixedObject* table = front ? findObjectByType(72, *front) : nullptr;
            o->setTable(table);
            chairList.push_back(o);
            if (table) chairWithTableList.push_back(o);
        } else if (kind == FixedObjectFactory::Kind::Door && !o->isNetworking()) {
            // A door that is still networking is passed over, so the area can be without a door
            // for a while. The assert holds the rule of one door per area; the front tiles fall
            // back to (0,0) when the direction gives none.
            GAME_ASSERT(door == nullptr, "refreshArea: a second door");
            door = o;
            const std::optional<objrule::DoorFront> front =
                objrule::doorFrontTiles(o->getDirection(), o->getTileCoord());
            doorFrontTile1 = front ? front->wayIn : Vec2();
            doorFrontTile2 = front ? front->wayOut : Vec2();
        }
        // Purify, popularity, ability bonuses and link counts come from finished objects that are
        // not timed out. One still being built is already in the lists and stand counts above, but
        // adds nothing here.
        if (o->isBuildCompleted() && !o->isTimeOverLogin()) {
            const FixedObject::Values& v = o->getValues();
            purifySum += v.purify;
            popularSum += v.popularity;
            switch (v.abilityType) {
                case 1:
                    extraAlba += v.abilityValue;
                    break;
                case 2:
                    extraCook += v.abilityValue;
                    break;
                case 3:
                    extraKeep += v.abilityValue;
                    break;
                case 4:
                    extraMaterial += v.abilityValue;
                    break;
                default:
                    break;
            }
            switch (v.functionType) {
                case 10:
                    ++manito;
                    break;
                case 11:
                    ++franchise;
                    break;
                case 12:
                    ++lottery;
                    break;
                case 14:
                    ++enchant;
                    break;
                default:
                    break;
            }
        }
    }

    if (door) {
        // The door is blocked when either front tile cannot be walked on. Both tiles are tested,
        // as one is the way in and the other the way out.
        door->setIsBlocked(!isMoveEnabled(objectGrid, doorFrontTile1, Size(1, 1)) ||
                           !isMoveEnabled(objectGrid, doorFrontTile2, Size(1, 1)));
    }
    // Path depth from the door to a goal tile: 0 when there is no door or no route.
    const auto depthTo = [this](const Vec2& goal) {
        if (!door) return 0;
        const Vec2 d = door->getTileCoord();
        if (d.x < 0 || d.y < 0 || goal.x >= innerMapSize.width || goal.y >= innerMapSize.height) return 0;
        // The search may hand back a node short of the goal, so its coordinates are compared with
        // the goal before its cost is used. Goals beyond the inner map were turned down above, as
        // the path map covers just that part.
        AStarNode* node = aStar->findPath(int(d.x), int(d.y), int(goal.x), int(goal.y));
        return node && node->x == int(goal.x) && node->y == int(goal.y)
                   ? node->g
                   : 0;  // each step costs 1: g is the depth
    };
    int nonBlocked = 0;
    for (FixedObject* s : sellStandList) {
        s->setAStarDepth(0);
        s->setAStarDepth(depthTo(s->getGuestTileCoord()));
        // A stand is open to guests when the door has a route of at least one step to its guest
        // tile and the place itself is enabled. Depth 0 means no door or no route, so such a stand
        // is left out.
        if (s->getAStarDepth() >= 1 && s->isGuestPlaceEnabled()) ++nonBlocked;
    }
    for (FixedObject* c : chairList) {
        c->setAStarDepth(0);
        c->setAStarDepth(depthTo(c->getTileCoord()));
    }

    const int albaNormal = expandData ? expandData->getAlbaLimitNum() : 0;
    const int cookNormal = expandData ? expandData->getCookwareLimitNum() : 0;
    const int keepNormal = expandData ? expandData->getKeepstandLimitNum() : 0;

    // A popularity step without a row gives interval 0, and an interval of 0 or less no guests.
    const int step = MyUtil::Round(popularSum / 10.0f);
    // The popularity sum is looked up in steps of ten, and the row holds the interval in
    // thousandths of a second. An interval of 20000 becomes 20 seconds, and 86400 / 20 gives 4320
    // guests a day. The check on the next line avoids dividing by zero.
    PopularData* popularity = DataDB::getInstance()->getPopularData(step);
    guestIntervalTime = popularity ? popularity->getCustomerInterval() * 0.001f : 0.0f;
    guestNumPerDay = guestIntervalTime > 0 ? MyUtil::Round(86400 / guestIntervalTime) : 0;

    purify = purifySum;
    maxMaterialNum = extraMaterial;
    popular = popularSum;
    cookStandNum = cooks;
    keepStandNum = keeps;
    sellStandNum = stands;
    sellStandNumNonBlocked = nonBlocked;
    maxCookStandNumNormal = cookNormal;
    maxCookStandNumExtra = extraCook;
    // A limit is the expansion row's number plus the bonus from placed objects: 8 from the row and
    // 2 extra make 10, and the tenth stand sets the full flag. Without an expansion row the base
    // is 0.
    maxCookStandNum = cookNormal + extraCook;
    maxKeepStandNumNormal = keepNormal;
    maxKeepStandNumExtra = extraKeep;
    maxKeepStandNum = keepNormal + extraKeep;
    isCookStandFull = cookStandNum >= maxCookStandNum;
    isKeepStandFull = keepStandNum >= maxKeepStandNum;
    maxAlba = albaNormal + extraAlba;
    albaObjectNumMine = albaMine;
    albaEnableObjectNumAll = albaAll;
    albaEnableObjectNumEach = albaEach;
    albaEnableObjectNumReservedMine = albaReservedMine;
    objectNumManitoLink = manito;
    objectNumFranchiseLink = franchise;
    objectNumMiniLotteryLink = lottery;
    objectNumObjectEnchantLink = enchant;
    // The delegate is called last, when every counter above has its new value, so it can read the
    // area freely from inside the call.
    if (delegate) delegate->areaRefreshed(this);
}

// The clock is read once, so the objects in this pass work with the same time. The loop runs over
// objectList itself; erasing the current object from within process() would invalidate its
// iterator.
void Area::step(float) {
    const long now = static_cast<long>(engine::Clock::now());
    for (FixedObject* o : objectList) o->process(now);
}

namespace {
constexpr const char* kShowOuterWallStep = "showOuterWallWithAnimStep";
constexpr const char* kHideOuterWallStep = "hideOuterWallWithAnimStep";
constexpr uint8_t kFadedOpacity = 64;
constexpr int kWallFadePerFrame = 8;

// The layer and each of its children to opacity a.
void setLayerOpacity(Node* layer, uint8_t a) {
    layer->setOpacity(a);
    for (Node* child : layer->getChildren()) child->setOpacity(a);
}
}  // namespace

// Type 0 brings objects back to full opacity and type 1 fades them to 64 of 255. Other values are
// stored without touching the layers.
void Area::setEditType(int type) {
    editType = type;
    if (type == 0) {
        showBottomObjects();
        showWallObjects();
    } else if (type == 1) {
        hideBottomObjects();
        hideWallObjects();
    }
}

void Area::showBottomObjects() {
    setLayerOpacity(objectLayer, 255);
    setLayerOpacity(outerObjectLayer, 255);
}

void Area::hideBottomObjects() {
    setLayerOpacity(objectLayer, kFadedOpacity);
    setLayerOpacity(outerObjectLayer, kFadedOpacity);
}

void Area::showWallObjects() {
    setLayerOpacity(innerWallObjectLayer, 255);
    // The outer wall's objects are changed just when that wall is fully shown. Otherwise leaving
    // edit mode would make them appear in front of a hidden wall.
    if (isOuterWallVisible()) setLayerOpacity(outerWallObjectLayer, 255);
}

void Area::hideWallObjects() {
    setLayerOpacity(innerWallObjectLayer, kFadedOpacity);
    if (isOuterWallVisible()) setLayerOpacity(outerWallObjectLayer, kFadedOpacity);
}

bool Area::isOuterWallVisible() const {
    // Visible means fully opaque. A wall halfway through a fade, at 247 for example, still counts
    // as not visible.
    return outerWallLayer && outerWallLayer->getOpacity() == 255;
}

// The wall's layer opacity doubles as its state: isOuterWallVisible and the fade steps read it
// back. The children are set one by one as well, since the edge, tile and grid nodes lie deeper
// inside the clips.
void Area::setOutWallOpacity(uint8_t a) {
    outerWallLayer->setOpacity(a);
    for (Node* layer : {outerWallEdgeLayer, outerWallTileLayer, outerWallGridLayer})
        for (Node* child : layer->getChildren()) child->setOpacity(a);
    for (Node* child : outerWallObjectLayer->getChildren()) {
        auto* o = dynamic_cast<FixedObject*>(child);
        if (!o) continue;
        // Type 82 never fades below 64, so it can still be made out when the rest of the outer
        // wall is at 0.
        o->setOpacity(o->getType() == 82 ? std::max<uint8_t>(a, kFadedOpacity) : a);
    }
}

void Area::showOuterWall() {
    setOutWallOpacity(255);
    unschedule(kShowOuterWallStep);
    unschedule(kHideOuterWallStep);
}

void Area::hideOuterWall() {
    setOutWallOpacity(0);
    unschedule(kShowOuterWallStep);
    unschedule(kHideOuterWallStep);
}

// Both steps are unscheduled before one is started, so a show and a hide cannot pull the opacity
// in opposite directions. The fade goes on from the current value and does not jump.
void Area::showOuterWallWithAnim() {
    if (outerWallLayer->getOpacity() == 255) return;
    unschedule(kShowOuterWallStep);
    unschedule(kHideOuterWallStep);
    schedule([this](float dt) { showOuterWallWithAnimStep(dt); }, kShowOuterWallStep);
}

void Area::showOuterWallWithAnimStep(float) {
    // The sum is made as an int and capped before the cast, because 248 + 8 would wrap to 0 in a
    // uint8_t. From 0 the fade takes 32 frames, with the last step cut from 256 to 255.
    const int a = std::min(255, outerWallLayer->getOpacity() + kWallFadePerFrame);
    setOutWallOpacity(static_cast<uint8_t>(a));
    if (a >= 255) unschedule(kShowOuterWallStep);
}

void Area::hideOuterWallWithAnim() {
    if (outerWallLayer->getOpacity() == 0) return;
    unschedule(kShowOuterWallStep);
    unschedule(kHideOuterWallStep);
    schedule([this](float dt) { hideOuterWallWithAnimStep(dt); }, kHideOuterWallStep);
}

void Area::hideOuterWallWithAnimStep(float) {
    const int a = std::max(0, outerWallLayer->getOpacity() - kWallFadePerFrame);
    setOutWallOpacity(static_cast<uint8_t>(a));
    if (a <= 0) unschedule(kHideOuterWallStep);
}

void Area::limitBalloon(bool limited) {
    isBalloonLimited = limited;
    balloonLayerInner->setVisible(!limited);
    balloonLayerOuter->setVisible(!limited);
}

// Turns on the grid layer that belongs to the fixed type and leaves the others as they are.
// hideGrid, which the edit and insert endings call, is what turns them off again.
void Area::showGrid(int fixedType) {
    switch (fixedType) {
        case 2:
        case 4:
        case 11:
        case 12:
            outerBottomGridLayer->setVisible(true);
            break;
        case 5:
        case 6:
            innerWallGridLayer->setVisible(true);
            break;
        case 9:
        case 10:
            outerWallGridLayer->setVisible(true);
            break;
        case 1:
        case 3:
        case 7:
        case 8:
            bottomGridLayer->setVisible(true);
            break;
        default:
            break;
    }
}

void Area::hideGrid() {
    for (Node* layer : {bottomGridLayer, outerBottomGridLayer, innerWallGridLayer, outerWallGridLayer})
        layer->setVisible(false);
}

// Mode 0 hides the tiles and flattens the remaining objects; mode 1 does the reverse. Other modes
// change nothing. hideFlat undoes both, so it need not know which mode was used.
void Area::showFlat(int mode) {
    if (mode != 0 && mode != 1) return;
    for (FixedObject* o : objectList) {
        if (o->isTile() == (mode == 0)) {
            o->setVisible(false);
        } else {
            o->showFlat();
        }
    }
}

void Area::hideFlat() {
    for (FixedObject* o : objectList) {
        o->hideFlat();
        o->setVisible(true);
    }
}

// Divides map cells by footprint cells. With an outer map of 40x40, an inner one of 36x36 and
// footprint 2x2, the whole map gives 400, the inner part 324 and the ring, type 11, 76. Wall
// tiles, types 5 and 9, count along both walls: 36/2 + 36/2 = 36. The footprint must not be zero
// in either direction.
int Area::getTotalTileCount(int fixedType, const Size& objectSize) const {
    const float w = objectSize.width, h = objectSize.height;
    const auto whole = [&] { return static_cast<int>((outerMapSize.width / w) * (outerMapSize.height / h)); };
    const auto inner = [&] { return static_cast<int>((innerMapSize.width / w) * (innerMapSize.height / h)); };
    switch (fixedType) {
        case 1:
        case 2:
            return whole();
        case 5:
        case 9:
            return static_cast<int>(innerMapSize.width / w + innerMapSize.height / h);
        case 7:
            return inner();
        case 11:
            return whole() - inner();
        default:
            return 0;
    }
}

int Area::getType() {
    return data ? data->getType() : 0;
}

namespace {
std::string tileMapName(int no, int areaLevel) {
    char name[64];
    snprintf(name, sizeof name, "tilemap_map/area_field_%d_%d.tmx", no, areaLevel);
    return name;
}
}  // namespace

std::string Area::tileMapPath(int areaLevel) const {
    return DownFileUtils::getInstance()->getTileMapPath(tileMapName(no, areaLevel));
}

std::string Area::packagedTileMapPath(int areaLevel) const {
    return DownFileUtils::getInstance()->getPackagedPath("code_fix/tilemap/" + tileMapName(no, areaLevel));
}

// Every check that can fail comes before the first member is changed, so a false result leaves the
// earlier level, map and grids in use. After that the map, area size, grids, scale limits and
// placed objects are updated in this order, since each part reads the ones before it.
bool Area::setLevel(int newLevel) {
    ExpandData* newExpand = DataDB::getInstance()->getExpandDataByLevel(no, newLevel);
    if (!newExpand) {
        engine::log("Area: no expansion row for area %d level %d", no, newLevel);
        return false;
    }
    std::string path = tileMapPath(newLevel);
    // The grid size is passed as the limit for the map because the grids hold kGridSize by
    // kGridSize cells. A larger map would make the loops below write past them.
    engine::TileMap* map = engine::TileMap::create(path, kGridSize, kGridSize);
    if (!map) {
        // A downloaded map that does not parse (or is too large) gives way to the packaged one.
        const std::string packaged = packagedTileMapPath(newLevel);
        if (path != packaged) {
            engine::log("Area: the map %s does not load; using %s", path.c_str(), packaged.c_str());
            path = packaged;
            map = engine::TileMap::create(path, kGridSize, kGridSize);
        }
    }
    if (!map) {
        engine::log("Area: cannot hold the map %s", path.c_str());
        return false;
    }
    engine::TileLayer* layer = map->getLayer(kTileLayerName);
    if (!layer) {
        engine::log("Area: the map %s has no layer \"%s\"", path.c_str(), kTileLayerName);
        return false;
    }

    level = newLevel;
    expandData = newExpand;
    // tileLayer belongs to the map, so the two are swapped together. Keeping the old layer pointer
    // after removing its map could leave it dangling.
    if (tmxMap) tmxMap->removeFromParent();
    tmxMap = map;
    tileLayer = layer;

    // The background is sized around the map and gives the area its size; without one the map does.
    if (background) {
        background->setMapSize(tmxMap);
        setContentSize(background->getContentSize());
        background->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    } else {
        setContentSize(tmxMap->getContentSize());
    }
    tmxMap->setAnchorPoint(Vec2(0.5f, 0.5f));
    tmxMap->setPosition(background ? background->getTmpMapPosition()
                                   : Vec2(getContentSize().width * 0.5f, getContentSize().height * 0.5f));
    addChild(tmxMap, 1);
    const Size areaSize = getContentSize();

    outerMapSize = tmxMap->getMapSize();
    // The outer ring is taken off the high end of both axes: 40x40 with a ring of 4 leaves an
    // inner map of 36x36 at tiles 0 to 35.
    const float n = static_cast<float>(getOuterTileCount());
    innerMapSize = Size(outerMapSize.width - n, outerMapSize.height - n);

    const int ow = static_cast<int>(outerMapSize.width), oh = static_cast<int>(outerMapSize.height);
    const int iw = static_cast<int>(innerMapSize.width), ih = static_cast<int>(innerMapSize.height);
    // Just closed cells are opened. Cells already marked 1 or 2 by placed objects keep their marks
    // when the area grows.
    for (Grid g : grids) {
        for (int x = 0; x < ow; ++x)
            for (int y = 0; y < oh; ++y)
                if (g[x][y] == -1) g[x][y] = 0;
    }
    // The two outer grids must not offer inner ground, so the inner square is closed again. After
    // an expansion this also closes the part of the old ring that has become inner ground.
    for (Grid g : {outerBottomGrid, outerObjectGrid}) {
        for (int x = 0; x < iw; ++x)
            for (int y = 0; y < ih; ++y) g[x][y] = -1;
    }
    aStar->setMap(objectGrid, iw, ih);

    const Size win = engine::Director::getInstance()->getWinSize();
    // The larger ratio wins, so the area still covers the window at its smallest scale. A 960x640
    // window over a 1920x1600 area gives 0.5 and 0.4, hence 0.5; with 0.4 the sides would show
    // gaps.
    if (areaSize.width > 0 && areaSize.height > 0)
        minScale = std::max(win.width / areaSize.width, win.height / areaSize.height);
    maxScale = 4.0f;
    // The view opens on the map's upper middle at twice the size.
    centreView(2.0f);

    for (FixedObject* o : objectList) {
        const int ft = o->getFixedType();
        const int dir = o->getDirection();
        const Size size = o->getObjectSize();
        // Outer objects keep their server tile, which is counted from the far corner, so their
        // area tile moves as the map grows. Server tile (1,36) is (38,3) on a 40x40 map and (42,7)
        // on 44x44. Other objects keep their tile and need just a new position.
        if (o->isOuter()) {
            Grid g = findObjectAstarMap(ft, dir);
            const Vec2 oldTile = o->getTileCoord();
            const Vec2 tile = convertToAreaPoint(ft, o->getTileCoordNet());
            if (g) {
                walkFootprint(oldTile, size, [&](int cx, int cy) {
                    // Cells at -1 stay closed: where the old ring has turned into inner ground,
                    // freeing the old footprint must not open it to outer objects.
                    if (onGrid(cx, cy) && g[cx][cy] != -1) g[cx][cy] = 0;
                    return true;
                });
                fillFootprint(g, tile, size, o->getIsCollision() ? 2 : 1);
            }
            o->setTileCoord(tile);
        }
        const Vec2 pos = findObjectPosition(ft, o->getTileCoord(), size, dir);
        o->setPosition(pos);
        // The draw order is worked out from the position and the content size, both of which may
        // just have changed, so it is set anew here.
        if (o->getParent()) o->getParent()->reorderChild(o, calcLocalZOrder(pos, dir));
    }
    isRefreshNeeded = true;
    return true;
}

void Area::centreView(float scale) {
    const Size win = engine::Director::getInstance()->getWinSize();
    if (tmxMap) {
        const Size mapSize = tmxMap->getContentSize();
        // The focus lies at 70 percent of the map's height, and y grows upwards. It is brought
        // into this layer's coordinates first because setPosition needs its offset from the
        // layer's own origin. The scaling afterwards is done about the window centre.
        const Vec2 focus = convertToNodeSpace(
            tmxMap->convertToWorldSpace(Vec2(mapSize.width * 0.5f, mapSize.height * 0.7f)));
        setPosition(Vec2(win.width * 0.5f - focus.x, win.height * 0.5f - focus.y));
    }
    scaleWithCenter(scale, Vec2(win.width * 0.5f, win.height * 0.5f));
}

namespace {

constexpr const char* kEnterStep = "effectEnterStep";
constexpr float kEnteredScale = 2.0f;

// Particle 500 at the window centre on the running scene: the burst of a new background, area or
// expansion. A row without its file shows nothing.
void windowBurst() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (auto* particle = ParticleFactory::create(500)) {
        const Size win = engine::Director::getInstance()->getWinSize();
        particle->setPosition(Vec2(win.width / 2, win.height / 2));
        scene->addChild(particle);
    }
}

}  // namespace

// Starts the entry zoom with touch switched off, so the player cannot drag or scale the area while
// it runs. Any zoom still running is unscheduled first, and effectEnterStep gives touch back at
// the end.
void Area::effectEnter() {
    isEffectEntering = true;
    centreView(0.1f);
    setTouchEnabled(false);
    unschedule(kEnterStep);
    schedule([this](float dt) { effectEnterStep(dt); }, kEnterStep);
    SoundManager::getInstance()->playSoundByNo(63, false);
}

void Area::effectEnterStep(float dt) {
    const Size win = engine::Director::getInstance()->getWinSize();
    if (getScale() < kEnteredScale) {
        // Growth follows the frame time and not the frame count: a frame of 0.05 seconds asks for
        // 0.1 more. Once the scale has reached 2.0, the next step ends the zoom.
        scaleWithCenter(getScale() + 2 * dt, Vec2(win.width * 0.5f, win.height * 0.5f));
        return;
    }
    setTouchEnabled(true);
    unschedule(kEnterStep);
    isEffectEntering = false;
}

void Area::effectReplace() {
    windowBurst();
    const std::string sound = data ? data->getSoundFullPath() : std::string();
    if (!sound.empty()) SoundManager::getInstance()->playSound(sound.c_str(), false);
}

void Area::effectExpand() {
    windowBurst();
    SoundManager::getInstance()->playSoundByNo(37, false);
}

// Swaps the background and gives the one taken down back to the inventory. Its number and end time
// have to be read before removeFromParent, which may destroy it. The burst and sound are kept for
// a swap, so the first background, set from init, appears quietly.
void Area::setBackground(int backgroundNo, long backgroundEndTime) {
    bool replacement = false;
    if (background) {
        InvenBackgroundManager::getInstance()->addNum(background->getNo(), background->getEndTime(), 1);
        background->removeFromParent();
        background = nullptr;
        replacement = true;
    }
    // This can give null, and the area then runs without a background; setLevel takes the size
    // from the map in that case.
    background = AreaBackground::create(backgroundNo, backgroundEndTime, tmxMap);
    if (background) {
        background->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
        addChild(background, 0);
    }
    if (replacement) {
        windowBurst();
        SoundManager::getInstance()->playSoundByNo(37, false);
    }
}

// Lays a grid sprite on each tile for which layerOf names a layer, so one walk can spread tiles
// over several layers. A null layer skips the tile. Nothing happens before a map is loaded or when
// the frame is not in the cache.
void Area::addTileGrids(int w, int h, const std::function<Node*(int x, int y)>& layerOf) {
    static const std::string kFrame = "tilemap_grid_b.png";
    if (!tileLayer || w <= 0 || h <= 0) return;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFrame);
    if (!frame) return;
    // As convertToWorldSpace then convertToNodeSpace per tile, with their transforms taken once.
    const engine::AffineTransform toWorld = tileLayer->getNodeToWorldTransform();
    const engine::AffineTransform toPositionner = positionner->getWorldToNodeTransform();
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            Node* layer = layerOf(x, y);
            if (!layer) continue;
            auto* sprite = engine::Sprite::createWithSpriteFrame(frame);
            sprite->setAnchorPoint(Vec2(0, 0));
            sprite->setPosition(toPositionner.apply(toWorld.apply(tileLayer->getPositionAt(Vec2(x, y)))));
            layer->addChild(sprite);
        }
}

// Returns the character numbers of a type in rising order. The type goes into the query as an int,
// so the text always fits the buffer.
std::vector<int> Area::getCharacterKinds(int type) {
    char sql[96];
    snprintf(sql, sizeof sql, "SELECT no FROM t_character WHERE type=%d ORDER BY no", type);
    return DataDB::getInstance()->getDataNoList(sql);
}

void Area::fixedObjectMenuCallback(FixedObject* object, int tag) {
    if (delegate) delegate->areaFixedObjectMenuCallback(this, object, tag);
}

void Area::fixedObjectLateReply(FixedObject* object) {
    if (delegate) delegate->areaObjectLateReply(this, object);
}

// ---- Grids and tile coordinates ----

bool Area::onGrid(int cx, int cy) const {
    // Tests against the outer map and not the allocated grid, so cells beyond the current level
    // count as off the grid. Before a map is loaded the size is zero and no cell passes.
    return cx >= 0 && cy >= 0 && cx <= outerMapSize.width - 1 && cy <= outerMapSize.height - 1;
}

// Picks the grid an object is checked and marked on. Types that share a grid block one another,
// such as 1, 2 and 7; floor tiles and standing objects do not, as they use different grids. The
// wall types have a grid per direction, so a wall object with a direction other than 1 or 3 hits
// the assert and yields null.
Area::Grid Area::findObjectAstarMap(int fixedType, int direction) {
    switch (fixedType) {
        case 1:
        case 2:
        case 7:
            return bottomGrid;
        case 3:
        case 4:
        case 8:
            return objectGrid;
        case 5:
            if (direction == 3) return innerWallTileGrid3;
            if (direction == 1) return innerWallTileGrid1;
            break;
        case 6:
            if (direction == 3) return innerWallObjectGrid3;
            if (direction == 1) return innerWallObjectGrid1;
            break;
        case 11:
            return outerBottomGrid;
        case 12:
            return outerObjectGrid;
        case 9:
            if (direction == 1) return outerWallTileGrid1;
            if (direction == 3) return outerWallTileGrid3;
            break;
        case 10:
            if (direction == 1) return outerWallObjectGrid1;
            if (direction == 3) return outerWallObjectGrid3;
            break;
        default:
            break;
    }
    GAME_ASSERT(false, "findObjectAstarMap");
    return nullptr;
}

// Has to stay in step with findObjectAstarMap, as placeObject uses both for the same type. Unlike
// the grids, a wall's two directions share one layer.
Node* Area::findObjectLayer(int fixedType) {
    switch (fixedType) {
        case 1:
        case 2:
        case 7:
            return bottomLayer;
        case 3:
        case 4:
        case 8:
            return objectLayer;
        case 5:
            return innerWallTileLayer;
        case 6:
            return innerWallObjectLayer;
        case 11:
            return outerBottomLayer;
        case 12:
            return outerObjectLayer;
        case 9:
            return outerWallTileLayer;
        case 10:
            return outerWallObjectLayer;
        default:
            break;
    }
    GAME_ASSERT(false, "findObjectLayer");
    return nullptr;
}

// Cell values: 0 is free, 1 holds an object that can be walked over, 2 one that blocks the way, -1
// is closed and -2 is reserved by a batch search. Placing needs 0 under the whole footprint. A
// null grid or a cell off the map refuses.
bool Area::isPlaceEnabled(Grid grid, const Vec2& tile, const Size& footprint) const {
    return grid && walkFootprint(tile, footprint,
                                 [&](int cx, int cy) { return onGrid(cx, cy) && grid[cx][cy] == 0; });
}

// Gives the same answer as isPlaceEnabled but does not stop at the first taken cell, so there is
// one flag per cell in the order of the walk. Flags are appended, so the caller passes an empty
// list if it wants just this footprint.
bool Area::isPlaceEnabledWithFlagList(Grid grid, const Vec2& tile, const Size& footprint,
                                      std::vector<int>& flags) const {
    bool ok = true;
    walkFootprint(tile, footprint, [&](int cx, int cy) {
        const bool free = grid && onGrid(cx, cy) && grid[cx][cy] == 0;
        flags.push_back(free ? 1 : 0);
        ok = ok && free;
        return true;
    });
    return ok;
}

// Walking is looser than placing: a cell marked 1, such as under an object without collision, may
// be crossed but not built on.
bool Area::isMoveEnabled(Grid grid, const Vec2& tile, const Size& footprint) const {
    return grid && walkFootprint(tile, footprint, [&](int cx, int cy) {
               return onGrid(cx, cy) && (grid[cx][cy] == 0 || grid[cx][cy] == 1);
           });
}

void Area::fillFootprint(Grid grid, const Vec2& tile, const Size& footprint, int value) {
    walkFootprint(tile, footprint, [&](int cx, int cy) {
        if (onGrid(cx, cy)) grid[cx][cy] = value;
        return true;
    });
}

// Asks for a completely free cell. A cell marked 1 can be walked through, yet a character is not
// put down there.
bool Area::isCharacterPlaceEnabled(const Vec2& tile) const {
    return isPlaceEnabled(objectGrid, tile, Size(1, 1));
}

// Reserves cells with -2 so that a later isPlaceEnabled in the same search refuses them. The
// footprint must have been free, and unplaceDummy has to undo it with the same grid, tile and
// size.
void Area::placeDummy(Grid grid, const Vec2& tile, const Size& footprint) {
    if (!grid) return;
    walkFootprint(tile, footprint, [&](int cx, int cy) {
        if (!onGrid(cx, cy)) return true;
        GAME_ASSERT(grid[cx][cy] == 0, "placeDummy");
        grid[cx][cy] = -2;
        return true;
    });
}

// Sets the cells back to 0, which is right just for cells that placeDummy reserved; the assert
// keeps it from wiping the mark of a placed object.
void Area::unplaceDummy(Grid grid, const Vec2& tile, const Size& footprint) {
    if (!grid) return;
    walkFootprint(tile, footprint, [&](int cx, int cy) {
        if (!onGrid(cx, cy)) return true;
        GAME_ASSERT(grid[cx][cy] == -2, "unplaceDummy");
        grid[cx][cy] = 0;
        return true;
    });
}

// Turns a window point into a diamond-map tile. Take a 20x20 map with tiles of 100x50 and the
// layer point (1000,900): X is 10, Y is 20 - 18 = 2, so x = 10 + 2 - 10 = 2 and y = 2 - 10 + 10 =
// 2. The result is then moved to the nearest legal tile for the type.
Vec2 Area::findTileCoordByPoint(const Vec2& worldPoint, int fixedType, const Size& footprint) const {
    if (!tileLayer) return Vec2();
    const Vec2 p = tileLayer->convertToNodeSpace(worldPoint);
    const Size t = tmxMap->getTileSize();
    const float ow = outerMapSize.width, oh = outerMapSize.height;
    const float X = p.x / t.width;
    const float Y = oh - p.y / t.height;
    float tx = std::trunc(X + Y - ow / 2);
    float ty = std::trunc(Y - X + ow / 2);
    // A point above the map's upper edges slides straight down onto the edge, because the
    // difference of x and y fixes the place across the screen. (-3,5) becomes (-3,8), and the
    // later clamp makes it (0,8), with the difference of 8 kept.
    if (tx < 0) {
        ty = ty - tx;
    } else if (ty < 0) {
        tx = tx - ty;
    }
    return findTileCoordByTileCoord(Vec2(tx, ty), fixedType, footprint);
}

// Moves a tile to one that is legal for the fixed type and footprint. It is used for snapping and,
// through isOutOfMap, as the test of what is legal, so a legal tile has to come back unchanged.
Vec2 Area::findTileCoordByTileCoord(const Vec2& tile, int fixedType, const Size& footprint) const {
    float x = tile.x, y = tile.y;
    const float w = footprint.width, h = footprint.height;
    const float ow = outerMapSize.width, oh = outerMapSize.height;
    const float iw = innerMapSize.width, ih = innerMapSize.height;
    // Since the tile is the footprint's high corner, it needs room below it: with width 3 the
    // smallest x is 2, covering 0 to 2. The lower limit is applied last and so wins over the upper
    // one if the footprint is wider than the map.
    const auto innerClamp = [&] {
        x = clampf(x, 0, iw - 1);
        y = clampf(y, 0, ih - 1);
        x = std::max(x, w - 1);
        y = std::max(y, h - 1);
    };
    switch (fixedType) {
        // Type 4 keeps its x but is pinned to the row y = h - 1, along the edge where y is 0. Its
        // x may run over the whole outer map.
        case 4:
            x = clampf(x, 0, ow - 1);
            x = std::max(x, w - 1);
            y = h - 1;
            break;
        case 5:
        case 6:
            innerClamp();
            // The inner walls stand along x = 0 and y = 0, and the map's diagonal decides between
            // them. For a 1x1 object, (10,3) snaps to (10,0) and (3,10) to (0,10). On the diagonal
            // the object goes to the corner.
            if (x / ow > y / oh) {
                y = h - 1;
            } else if (x / ow < y / oh) {
                x = w - 1;
            } else {
                x = w - 1;
                y = h - 1;
            }
            break;
        case 9:
        case 10:
            innerClamp();
            // The outer walls stand at the far ends of the inner map, so the snapping is mirrored:
            // with an inner map of 36x36, (10,3) goes to (35,3) and (3,10) to (3,35).
            if (x / ow > y / oh) {
                x = iw - 1;
            } else if (x / ow < y / oh) {
                y = ih - 1;
            } else {
                x = iw - 1;
                y = ih - 1;
            }
            break;
        case 11:
        case 12:
            x = clampf(x, 0, ow - 1);
            y = clampf(y, 0, oh - 1);
            // Outer ground must clear the inner map along at least one axis. With an inner width
            // of 36 and footprint 2x2, (10,3) becomes (37,3), which covers columns 36 and 37, the
            // first two outside.
            if (x / ow > y / oh) {
                x = std::max(x, iw + w - 1);
                y = std::max(y, h - 1);
            } else if (x / ow < y / oh) {
                x = std::max(x, w - 1);
                y = std::max(y, ih + h - 1);
            } else {
                x = std::max(x, iw + w - 1);
                y = std::max(y, ih + h - 1);
            }
            break;
        default:
            innerClamp();
            break;
    }
    return Vec2(x, y);
}

// An object to be inserted starts at the legal tile nearest to the middle of the window, so it
// shows up where the player is looking.
Vec2 Area::findTileCoordForInsert(int fixedType, const Size& footprint) const {
    const Size win = engine::Director::getInstance()->getWinSize();
    return findTileCoordByPoint(Vec2(win.width / 2, win.height / 2), fixedType, footprint);
}

Vec2 Area::findTileCenterPosition(const Vec2& tile) const {
    return findTileCenterPosition(tile, Size(1, 1));
}

// Takes the positions of the two opposite corner tiles, goes halfway between them and adds half a
// tile to get from a tile's corner to its centre. Footprint 2x2 at (5,5) is centred between tiles
// (5,5) and (4,4). The result is in positionner's space, where the objects are placed.
Vec2 Area::findTileCenterPosition(const Vec2& tile, const Size& footprint) const {
    if (!tileLayer) return Vec2();
    const Size t = tmxMap->getTileSize();
    const Vec2 a = tileLayer->getPositionAt(tile);
    const Vec2 b =
        tileLayer->getPositionAt(Vec2(tile.x - (footprint.width - 1), tile.y - (footprint.height - 1)));
    const Vec2 c(a.x + (b.x - a.x) / 2 + t.width / 2, a.y + (b.y - a.y) / 2 + t.height / 2);
    return positionner->convertToNodeSpace(tileLayer->convertToWorldSpace(c));
}

// A wall object's direction follows from the wall its tile lies on: 3 for a wall of constant x, 1
// for a wall of constant y. At the corner both would fit, so the current direction is kept and the
// object does not flip while it is dragged there.
int Area::findObjectDirection(int fixedType, const Vec2& tile, const Size& footprint, int direction) const {
    const float x = tile.x, y = tile.y, w = footprint.width, h = footprint.height;
    if (fixedType == 5 || fixedType == 6) {
        if (x < w && y < h) return direction;
        if (x == w - 1) return 3;
        if (y == h - 1) return 1;
        return direction;
    }
    if (fixedType == 9 || fixedType == 10) {
        const float iw = innerMapSize.width, ih = innerMapSize.height;
        if (x == iw - 1 && y == ih - 1) return direction;
        if (x == iw - 1) return 3;
        if (y == ih - 1) return 1;
        return direction;
    }
    return direction;
}

// Wall objects are moved from the floor centre to the wall's edge by a quarter of the footprint's
// size. With tiles of 100x50 and a 1x1 footprint that is 25 and 12.5; inner walls move up and
// outer walls down, with the side set by the direction.
Vec2 Area::findObjectPosition(int fixedType, const Vec2& tile, const Size& footprint, int direction) const {
    Vec2 p = findTileCenterPosition(tile, footprint);
    if (!tmxMap) return p;
    const Size t = tmxMap->getTileSize();
    const float sx = footprint.width * t.width / 4, sy = footprint.height * t.height / 4;
    if (fixedType == 5 || fixedType == 6) {
        if (direction == 1) return Vec2(p.x + sx, p.y + sy);
        if (direction == 3) return Vec2(p.x - sx, p.y + sy);
    } else if (fixedType == 9 || fixedType == 10) {
        if (direction == 1) return Vec2(p.x - sx, p.y - sy);
        if (direction == 3) return Vec2(p.x + sx, p.y - sy);
    }
    return p;
}

// A lower object is drawn in front, and one unit of y outweighs the full width. In a 2000x1000
// area, position (300,400) gives 300 + 600 * 2000 = 1200300 for direction 2. Directions 0 and 1
// count x from the right instead, giving 1201700, so x just breaks ties.
int Area::calcLocalZOrder(const Vec2& position, int direction) const {
    const Size c = getContentSize();
    if (direction == 0 || direction == 1)
        return truncInt((c.width - position.x) + (c.height - position.y) * c.width);
    if (direction == 2 || direction == 3) return truncInt(position.x + (c.height - position.y) * c.width);
    return 0;
}

// The server counts outer tiles, types 9 to 12, from the far corner, so that its numbers hold when
// the area grows. On a 40x40 map, area tile (38,3) is server tile (1,36).
Vec2 Area::convertToNetPoint(int fixedType, const Vec2& tile) const {
    if (fixedType >= 9 && fixedType <= 12)
        return Vec2(outerMapSize.width - 1 - tile.x, outerMapSize.height - 1 - tile.y);
    return tile;
}

// The mirroring is its own inverse, so the same sum serves for the way back: 39 - 1 = 38 and 39 -
// 36 = 3.
Vec2 Area::convertToAreaPoint(int fixedType, const Vec2& netTile) const {
    return convertToNetPoint(fixedType, netTile);
}

// ---- Placement ----

void Area::placeObject(FixedObject* object) {
    if (!object) return;
    // Layer and grid are chosen by the object's type and current direction, so tile and direction
    // must be final before this call. The object must not have a parent either, as it is added to
    // the layer here.
    Node* layer = findObjectLayer(object->getFixedType());
    Grid grid = findObjectAstarMap(object->getFixedType(), object->getDirection());
    object->setDelegate(this);
    object->setArea(this);
    if (layer) layer->addChild(object);
    objectList.push_back(object);
    // The delegate hears of the object when it is already listed and on its layer, but before its
    // footprint is marked. A placement test made from inside that call does not see it yet.
    if (delegate) delegate->areaObjectPlaced(this, object);
    isRefreshNeeded = true;
    if (object->getParent())
        object->getParent()->reorderChild(object,
                                          calcLocalZOrder(object->getPosition(), object->getDirection()));
    if (grid)
        fillFootprint(grid, object->getTileCoord(), object->getObjectSize(),
                      object->getIsCollision() ? 2 : 1);
}

// Tile, server tile, position and (when it changes) direction for `tile`.
void Area::setObjectTile(FixedObject* object, const Vec2& tile) {
    const int ft = object->getFixedType();
    const Size size = object->getObjectSize();
    // The direction comes first because a wall object's position depends on it. No grid is touched
    // here, so the object should not have a footprint marked at its old tile.
    const int direction = findObjectDirection(ft, tile, size, object->getDirection());
    const Vec2 position = findObjectPosition(ft, tile, size, direction);
    object->setTileCoord(tile);
    object->setTileCoordNet(convertToNetPoint(ft, tile));
    object->setPosition(position);
    if (direction != object->getDirection()) object->setDirection(direction);
}

void Area::placeObjectWithTileCoord(FixedObject* object, const Vec2& tile) {
    if (!object) return;
    setObjectTile(object, tile);
    placeObject(object);
}

// Frees the cells at the object's current tile and direction, so neither may have changed since it
// was placed. removeFromParent may drop the last reference; a caller that goes on using the object
// has to retain it first, as editObject does.
void Area::unplaceObject(FixedObject* object) {
    if (!object) return;
    if (Grid grid = findObjectAstarMap(object->getFixedType(), object->getDirection()))
        fillFootprint(grid, object->getTileCoord(), object->getObjectSize(), 0);
    if (delegate) delegate->areaObjectUnplaced(this, object);
    objectList.remove(object);
    if (object == door) door = nullptr;
    object->removeFromParent();
    isRefreshNeeded = true;
}

bool Area::isPlaceObjectEnabledWithTileCoord(FixedObject* object, const Vec2& tile) {
    if (!object) return false;
    Grid grid = findObjectAstarMap(object->getFixedType(), object->getDirection());
    bool ok = isPlaceEnabled(grid, tile, object->getObjectSize());
    // An overlapping object may go onto a taken place if it covers exactly one matching object
    // that is not networking. With none, something else is in the way; with two, one overlay is
    // already there.
    if (!ok && object->isOverlapEnable()) {
        const std::vector<FixedObject*> under = findUnderObjects(object);
        if (under.size() == 1 && !under.front()->isNetworking()) ok = true;
    }
    return ok;
}

bool Area::isPlaceObjectEnabled(FixedObject* object) {
    return object && isPlaceObjectEnabledWithTileCoord(object, object->getTileCoord());
}

// Clears the two remembered tiles, so the next insertObject starts a new series at the window
// centre and does not carry on from the last one.
void Area::prepareInsertObject(FixedObject*) {
    insertTile1 = Vec2(-1, -1);
    insertTile2 = Vec2(-1, -1);
}

// Guesses the next tile when several copies are placed in a row. insertTile1 is the latest tile
// and insertTile2 the one before it; (-1,-1) means not set yet. The guess is snapped to a legal
// tile but may still be taken, which the other overload then shows through the place flag.
void Area::insertObject(FixedObject* object, bool focusOk, bool focusCancel) {
    if (!object) return;
    const int ft = object->getFixedType();
    const Size size = object->getObjectSize();
    const Vec2 none(-1, -1);
    if (insertTile1 == none) {
        insertObject(object, findTileCoordForInsert(ft, size), focusOk, focusCancel);
        return;
    }
    const Vec2& last = insertTile1;
    Vec2 candidate;
    const Vec2 step = insertTile1 - insertTile2;
    // A step no longer than the footprint is read as a line and repeated: (4,6) then (6,6) with
    // footprint 2x2 suggests (8,6). After a longer jump, say from (4,6) to (9,6), the copy goes
    // directly beside the last one, at (11,6).
    if (insertTile2 != none && std::abs(step.x) <= size.width && std::abs(step.y) <= size.height) {
        candidate = last + step;
    } else {
        const bool wall = ft == 5 || ft == 6 || ft == 9 || ft == 10;
        candidate =
            (wall && object->getDirection() != 1) ? last + Vec2(0, size.height) : last + Vec2(size.width, 0);
    }
    insertObject(object, findTileCoordByTileCoord(candidate, ft, size), focusOk, focusCancel);
}

// Shows the object on the edit layer without listing it or marking cells. The tile is set before
// the place test, as that test reads the tile and the direction from the object. Until
// placeInsertedObject runs, refreshArea does not count it.
void Area::insertObject(FixedObject* object, const Vec2& tile, bool focusOk, bool focusCancel) {
    if (!object) return;
    const int ft = object->getFixedType();
    object->setDelegate(this);
    object->setArea(this);
    setObjectTile(object, tile);
    editLayer->addChild(object);
    object->setPlaceEnabled(isPlaceObjectEnabled(object));
    insertedObject = object;
    object->showPlaceArea();
    object->showInsertMenu(objectNumNetworking, focusOk, focusCancel);
    showGrid(ft);
}

// Ends an insert without placing. The area's own pointers to the object are cleared because
// removeFromParent may destroy it.
void Area::uninsertObject() {
    FixedObject* object = insertedObject;
    if (!object) return;
    if (touchedObject == object) touchedObject = nullptr;
    object->hidePlaceArea();
    object->hideInsertMenu();
    insertedObject = nullptr;
    object->removeFromParent();
    hideGrid();
}

// Takes the floating object off the edit layer and places it, keeping it alive across the move.
void Area::placeFloatingObject(FixedObject* object) {
    // The retain here has no matching release in this method: each caller must release the object
    // when it has finished with it. Between the two parents this reference is what keeps the
    // object alive.
    object->retain();
    object->removeFromParent();
    placeObject(object);
}

void Area::placeInsertedObject() {
    FixedObject* object = insertedObject;
    if (!object) return;
    if (touchedObject == object) touchedObject = nullptr;
    // The older tile has to be saved before the newer one is overwritten; insertObject takes the
    // difference of the two as its next step.
    insertTile2 = insertTile1;
    insertTile1 = object->getTileCoord();
    object->hidePlaceArea();
    object->hideInsertMenu();
    placeFloatingObject(object);
    if (object->getIsFromStorage())
        object->effectSelect();
    else
        object->effectBuy();
    object->release();
    insertedObject = nullptr;
    hideGrid();
}

// Lifts a placed object onto the edit layer. Its state is backed up first so that uneditObject can
// go back to it, and unplacing frees its cells, so the object does not block itself when it is
// moved by a tile.
void Area::editObject(FixedObject* object) {
    if (!object) return;
    editedObject = object;
    object->backupForEdit();
    // unplaceObject takes the object from its layer, so it is held until the edit layer has its
    // own reference.
    object->retain();
    unplaceObject(object);
    editLayer->addChild(object);
    object->release();
    object->showPlaceArea();
    object->showEditMenu(objectNumNetworking);
    object->effectSelect();
    if (object->isOuter())
        showOuterWall();
    else
        hideOuterWall();
    showGrid(object->getFixedType());
}

void Area::uneditObject() {
    FixedObject* object = editedObject;
    if (!object) return;
    if (touchedObject == object) touchedObject = nullptr;
    object->hidePlaceArea();
    object->hideEditMenu();
    // The old state must be back before the object is placed, because placeObject marks the cells
    // of whatever tile and direction the object has then.
    object->restoreFromEdit();
    object->setPlaceEnabled(true);
    placeFloatingObject(object);
    object->release();
    editedObject = nullptr;
    hideGrid();
}

// Keeps the object at the tile it was moved to. This does not test the tile, so it has to be
// called when the place is known to be free; placeObject would overwrite the marks of others.
void Area::placeEditedObject() {
    FixedObject* object = editedObject;
    if (!object) return;
    if (touchedObject == object) touchedObject = nullptr;
    object->hidePlaceArea();
    object->hideEditMenu();
    placeFloatingObject(object);
    object->effectPlace();
    object->release();
    editedObject = nullptr;
    hideGrid();
}

// A turn can change both the offset from the wall and, for wall types, the grid that is checked,
// so position and place flag are renewed. Cell marks are not moved, which suits an object floating
// on the edit layer.
void Area::rotateObject(FixedObject* object) {
    if (!object) return;
    object->rotate();
    object->setPosition(findObjectPosition(object->getFixedType(), object->getTileCoord(),
                                           object->getObjectSize(), object->getDirection()));
    object->setPlaceEnabled(isPlaceObjectEnabled(object));
}

// ---- Queries ----

bool Area::isObjectExist(FixedObject* object) const {
    // Compares addresses and does not look into the object. An object being inserted or edited is
    // not in the list and gives false.
    return std::find(objectList.begin(), objectList.end(), object) != objectList.end();
}

int Area::getObjectNumByNo(int objectNo) const {
    return static_cast<int>(std::count_if(objectList.begin(), objectList.end(),
                                          [objectNo](FixedObject* o) { return o->getNo() == objectNo; }));
}

// Reads the map from the last refreshArea, so a change made since then shows after the next
// drawing. getObjectNumByNo counts the list itself and is up to date at once.
int Area::getObjectNumByGroupNo(int group) const {
    auto it = groupCountMap.find(group);
    return it == groupCountMap.end() ? 0 : it->second;
}

// Adds up what the keep stands, types 61 to 64, hold of this food. Stands holding 5 and 3 give 8;
// food elsewhere is not counted.
int Area::getFoodNum(int foodNo) const {
    int total = 0;
    for (FixedObject* o : objectList) {
        const int t = o->getType();
        if (t >= 61 && t <= 64 && o->getFoodNo() == foodNo) total += o->getFoodCount();
    }
    return total;
}

FixedObject* Area::findObject(int objectNo, const Vec2& tile) const {
    for (FixedObject* o : objectList)
        if (o->getNo() == objectNo && o->getTileCoord() == tile) return o;
    return nullptr;
}

// The direction is needed at a wall corner, where two copies of one object can share a tile, one
// on each wall.
FixedObject* Area::findObject(int objectNo, const Vec2& tile, int direction) const {
    for (FixedObject* o : objectList)
        if (o->getNo() == objectNo && o->getTileCoord() == tile && o->getDirection() == direction) return o;
    return nullptr;
}

namespace {
template <class Property>
std::vector<FixedObject*> listBy(const std::list<FixedObject*>& objects, int value, Property property) {
    std::vector<FixedObject*> list;
    for (FixedObject* o : objects)
        if (property(o) == value) list.push_back(o);
    return list;
}
}  // namespace

std::vector<FixedObject*> Area::getObjectListByNo(int value) const {
    return listBy(objectList, value, [](const FixedObject* o) { return o->getNo(); });
}
std::vector<FixedObject*> Area::getObjectListByType(int value) const {
    return listBy(objectList, value, [](const FixedObject* o) { return o->getType(); });
}
std::vector<FixedObject*> Area::getObjectListByFuncType(int value) const {
    return listBy(objectList, value, [](const FixedObject* o) { return o->getFunctionType(); });
}
std::vector<FixedObject*> Area::getObjectListByFixedType(int value) const {
    return listBy(objectList, value, [](const FixedObject* o) { return o->getFixedType(); });
}

FixedObject* Area::findObjectByType(int type, const Vec2& tile) const {
    for (FixedObject* o : objectList)
        if (o->getType() == type && o->getTileCoord() == tile) return o;
    return nullptr;
}

namespace {
float squaredDistance(const Vec2& a, const Vec2& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The first of the candidates nearest to `from` by `where`; ties keep the earlier one.
template <class Pick, class Where>
FixedObject* nearest(const std::list<FixedObject*>& objects, const Vec2& from, Pick pick, Where where) {
    FixedObject* best = nullptr;
    float bestDistance = 0;
    for (FixedObject* o : objects) {
        if (!pick(o)) continue;
        // Squared distances order the same way as real ones, so no root is taken: an offset of
        // (3,4) counts as 25.
        const float d = squaredDistance(where(o), from);
        if (!best || d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return best;
}
}  // namespace

// Looks for another copy of the same object, measured by position on the layer. The object itself
// is left out, as it would win with distance 0.
FixedObject* Area::findNearObject(FixedObject* object) const {
    if (!object) return nullptr;
    return nearest(
        objectList, object->getPosition(),
        [object](FixedObject* o) {
            return o != object && o->getNo() == object->getNo() && !o->isNetworking();
        },
        [](FixedObject* o) { return o->getPosition(); });
}

// Here distance is measured in tiles and not in layer units, so the nearest copy can differ from
// what the diamond-shaped view suggests.
FixedObject* Area::findNearObject(int objectNo, const Vec2& tile) const {
    return nearest(
        objectList, tile, [objectNo](FixedObject* o) { return o->getNo() == objectNo && !o->isNetworking(); },
        [](FixedObject* o) { return o->getTileCoord(); });
}

// Chooses a finished stand of the kind this food needs. One that already holds the food wins at
// once, even after empty ones were found, so a food is not spread over several stands. Otherwise
// an empty stand is drawn at random.
FixedObject* Area::findKeepObjectForFoodInsert(int foodNo) const {
    FoodData* food = DataDB::getInstance()->getFoodData(foodNo);
    if (!food) return nullptr;
    const int keepType = food->getObjectTypeKeepStand();
    std::vector<FixedObject*> empty;
    for (FixedObject* o : objectList) {
        if (o->getType() != keepType || !o->isBuildCompleted()) continue;
        if (o->getFoodNo() == foodNo) return o;
        if (o->getFoodNo() == 0) empty.push_back(o);
    }
    // Without an empty stand the remainder below would divide by zero.
    if (empty.empty()) return nullptr;
    return empty[static_cast<unsigned long>(lrand48()) % empty.size()];
}

FixedObject* Area::findAnotherObjectByType(FixedObject* object) const {
    if (!object) return nullptr;
    for (FixedObject* o : objectList)
        if (o != object && o->getType() == object->getType()) return o;
    return nullptr;
}

namespace {
// Kinds that may lie over a placed copy: 1 the same fixed type on the tile, 2 also the same direction.
int underKind(int type) {
    switch (type) {
        case 36:
        case 37:
        case 74:
        case 78:
            return 1;
        case 75:
        case 79:
        case 82:
            return 2;
        default:
            return 0;
    }
}
}  // namespace

// Compares the fixed type, so an object of another type but the same placing kind also counts as
// lying underneath. The first match in placing order is returned; types outside underKind give
// null at once.
FixedObject* Area::findUnderObject(FixedObject* object) const {
    if (!object) return nullptr;
    const int kind = underKind(object->getType());
    if (!kind) return nullptr;
    for (FixedObject* o : objectList) {
        if (o == object || o->getTileCoord() != object->getTileCoord()) continue;
        if (o->getFixedType() != object->getFixedType()) continue;
        if (kind == 2 && o->getDirection() != object->getDirection()) continue;
        return o;
    }
    return nullptr;
}

// Serves a caller that has a type and a tile but no object. It is stricter than the overload
// above, because the type itself must match.
FixedObject* Area::findUnderObject(int type, int x, int y, int direction) const {
    const int kind = underKind(type);
    if (!kind) return nullptr;
    const Vec2 tile(static_cast<float>(x), static_cast<float>(y));
    for (FixedObject* o : objectList) {
        if (o->getTileCoord() != tile || o->getType() != type) continue;
        if (kind == 2 && o->getDirection() != direction) continue;
        return o;
    }
    return nullptr;
}

// Collects the matches instead of stopping at the first, since isPlaceObjectEnabledWithTileCoord
// must tell one object underneath from several. Like the overload with coordinates, it wants the
// same type.
std::vector<FixedObject*> Area::findUnderObjects(FixedObject* object) const {
    std::vector<FixedObject*> out;
    if (!object) return out;
    const int kind = underKind(object->getType());
    if (!kind) return out;
    for (FixedObject* o : objectList) {
        if (o == object || o->getTileCoord() != object->getTileCoord() || o->getType() != object->getType())
            continue;
        if (kind == 2 && o->getDirection() != object->getDirection()) continue;
        out.push_back(o);
    }
    return out;
}

// A tile is legal if snapping leaves it alone. This catches more than tiles beyond the map: an
// inner wall object at (10,3) would be moved to (10,0) and so counts as out.
bool Area::isOutOfMap(const Vec2& tile, int fixedType, const Size& footprint) const {
    return findTileCoordByTileCoord(tile, fixedType, footprint) != tile;
}

std::vector<FixedObject*> Area::findOutOfMapObjects() const {
    std::vector<FixedObject*> out;
    for (FixedObject* o : objectList)
        if (isOutOfMap(o->getTileCoord(), o->getFixedType(), o->getObjectSize())) out.push_back(o);
    return out;
}

// ---- Batch placement ----

std::vector<BatchInfo> Area::findBatchInfoList(FixedObject* object) {
    std::vector<BatchInfo> out;
    if (!object) return out;
    // Over an existing object the batch means covering its copies: the tiles of the placed objects
    // with the same number are returned as they are, without a check for free cells. Copies that
    // are networking are left out.
    if (FixedObject* under = findUnderObject(object)) {
        for (FixedObject* o : objectList) {
            if (o->getNo() != under->getNo() || o->isNetworking()) continue;
            out.push_back({static_cast<int>(o->getTileCoord().x), static_cast<int>(o->getTileCoord().y),
                           o->getDirection()});
        }
        return out;
    }
    const Size size = object->getObjectSize();
    const int d = object->getDirection();
    const float iw = innerMapSize.width, ih = innerMapSize.height;
    const float ow = outerMapSize.width, oh = outerMapSize.height;
    const int w1 = static_cast<int>(size.width - 1), h1 = static_cast<int>(size.height - 1);

    // One scan on one grid: accept free footprints in order, reserving each, then free them all.
    const auto scan = [&](Grid grid, const std::vector<Vec2>& candidates, int direction) {
        // Remembers where this scan's results begin. Freeing entries of an earlier scan would
        // write to the wrong grid, as the two walls are scanned one after the other into the same
        // list.
        const size_t first = out.size();
        for (const Vec2& tile : candidates) {
            // Reserving each accepted tile keeps the results from overlapping. In a row with
            // footprint 2x1, x = 0 fails because it needs cell -1, x = 1 takes cells 0 and 1, x =
            // 2 is refused and x = 3 takes 2 and 3.
            if (!isPlaceEnabled(grid, tile, size)) continue;
            out.push_back({static_cast<int>(tile.x), static_cast<int>(tile.y), direction});
            placeDummy(grid, tile, size);
        }
        for (size_t k = first; k < out.size(); ++k)
            unplaceDummy(grid, Vec2(static_cast<float>(out[k].tileX), static_cast<float>(out[k].tileY)),
                         size);
    };
    const auto block = [](float xEnd, float yEnd, float skipX, float skipY) {
        std::vector<Vec2> c;
        // Lists tiles column by column, leaving out those below both skip limits. Type 11 passes
        // the inner size here to get just the ring; limits of 0 leave nothing out.
        for (int x = 0; x < xEnd; ++x)
            for (int y = 0; y < yEnd; ++y)
                if (!(x < skipX && y < skipY)) c.emplace_back(static_cast<float>(x), static_cast<float>(y));
        return c;
    };
    const int ft = object->getFixedType();
    switch (ft) {
        case 1:
        case 2:
            scan(findObjectAstarMap(ft, d), block(ow, oh, 0, 0), d);
            break;
        case 7:
            scan(findObjectAstarMap(ft, d), block(iw, ih, 0, 0), d);
            break;
        case 11:
            scan(findObjectAstarMap(ft, d), block(ow, oh, iw, ih), d);
            break;
        case 5: {
            // The two inner walls are scanned with fixed x = w1 and fixed y = h1, which puts the
            // footprint's low edge on 0. The corner tile may appear in both results, as each
            // direction has its own grid.
            std::vector<Vec2> column, row;
            for (int y = 0; y < ih; ++y) column.emplace_back(static_cast<float>(w1), static_cast<float>(y));
            for (int x = 0; x < iw; ++x) row.emplace_back(static_cast<float>(x), static_cast<float>(h1));
            scan(innerWallTileGrid3, column, 3);
            scan(innerWallTileGrid1, row, 1);
            break;
        }
        case 9: {
            std::vector<Vec2> row, column;
            // The outer walls run along the last inner row and column, matching the snapping for
            // type 9. With an inner map of 36x36 both indexes are 35.
            const int ix = static_cast<int>(iw - 1), iy = static_cast<int>(ih - 1);
            for (int x = 0; x < iw; ++x) row.emplace_back(static_cast<float>(x), static_cast<float>(iy));
            for (int y = 0; y < ih; ++y) column.emplace_back(static_cast<float>(ix), static_cast<float>(y));
            scan(outerWallTileGrid1, row, 1);
            scan(outerWallTileGrid3, column, 3);
            break;
        }
        default:
            break;
    }
    return out;
}

// Gives a zero size until a map is loaded, so a caller should not divide by it before setLevel has
// succeeded.
Size Area::getTmxMapTileSize() const {
    return tmxMap ? tmxMap->getTileSize() : Size();
}
