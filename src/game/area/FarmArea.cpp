/*
 * Keeps a crowd of walkers moving over the farm's tiles. A new level rebuilds the grids and
 * replaces the crowd, placing each walker on a random free tile. From then on the walkers drive
 * themselves: each reported end of a walk or pause asks the path finder for a new random goal, and
 * a walker with no path is moved to another free tile. The list of walkers and the scene graph
 * must change together, since step() goes through the list every frame to sort them by depth.
 */
#include "game/area/FarmArea.h"

#include <algorithm>
#include <cstdlib>

#include "base/util/AStar.h"
#include "db/AreaRecords.h"
#include "engine/tilemap/TileMap.h"
#include "game/character/Passerby.h"
#include "game/manager/GameManager.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectMaterial.h"
#include "game/user/PlayerUser.h"

using engine::Vec2;

FarmArea* FarmArea::create(AreaDelegate* delegate, int areaNo, int level, int backgroundNo,
                           long backgroundEndTime) {
    auto* area = new FarmArea();
    // A failed init() releases the one reference held from new; on success autorelease() hands it
    // on, so a caller that keeps the area must retain or parent it.
    if (!area->init(delegate, areaNo, level, backgroundNo, backgroundEndTime)) {
        area->release();
        return nullptr;
    }
    area->autorelease();
    return area;
}

// The passers-by belong to their parent node; the lists only forget them.
FarmArea::~FarmArea() = default;

FarmPasserby* FarmArea::createPasserby(int kind) {
    return FarmPasserby::create(this, kind);
}

void FarmArea::step(float dt) {
    Area::step(dt);
    // Walkers move between frames, so their draw order among the objects is worked out again each
    // time.
    for (FarmPasserby* p : passerbyList)
        if (p->getParent())
            p->getParent()->reorderChild(p, calcLocalZOrder(p->getPosition(), p->getDirection()));
}

void FarmArea::refreshArea() {
    Area::refreshArea();
    // The totals go to the player's record only in the player's own game, and after the base
    // refresh.
    if (!GameManager::getInstance()->isPlayerGame()) return;
    PlayerUser* player = PlayerUser::getInstance();
    player->setMaterialStorageVolume(maxMaterialNum);
    player->setPurify(purify);
}

bool FarmArea::setLevel(int newLevel) {
    if (!Area::setLevel(newLevel)) return false;
    bottomGridLayer->removeAllChildren();
    outerBottomGridLayer->removeAllChildren();
    const int w = static_cast<int>(outerMapSize.width), h = static_cast<int>(outerMapSize.height);
    // The first grid covers the whole outer map, the second at most two rows of it: a map of 20 by
    // 15 asks for 20 by 15 and then 20 by 2.
    addTileGrids(w, h, [this](int, int) { return bottomGridLayer; });
    addTileGrids(w, std::min(2, h), [this](int, int) { return outerBottomGridLayer; });
    resetPasserby();
    return true;
}

int FarmArea::getMaterialOutputTotal() const {
    int total = 0;
    for (FixedObject* o : getObjectListByFuncType(1))
        if (auto* field = dynamic_cast<FixedObjectMaterial*>(o))
            total += field->getOutputCount() + field->getBonusOutputCount();
    return total;
}

std::vector<Vec2> FarmArea::freeTiles() const {
    std::vector<Vec2> tiles;
    const int w = static_cast<int>(innerMapSize.width), h = static_cast<int>(innerMapSize.height);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (objectGrid[x][y] == 0) tiles.emplace_back(float(x), float(y));
    return tiles;
}

void FarmArea::resetPasserby() {
    clearPasserby();
    const int n = expandData ? expandData->getFarmPasserbyNum() : 0;
    const std::vector<Vec2> tiles = freeTiles();
    // Also keeps the modulo below from dividing by zero. Draws are independent, so two walkers may
    // start on one tile.
    if (tiles.empty()) return;
    for (int i = 0; i < n; ++i) insertPasserby(tiles[static_cast<size_t>(lrand48()) % tiles.size()]);
}

void FarmArea::start(FarmPasserby* passerby) {
    const std::vector<Vec2> path = getPasserbyPath(passerby);
    if (path.empty())
        passerby->stop();
    else
        passerby->move(path);
}

void FarmArea::insertPasserby(const Vec2& tile) {
    if (passerbyNoList.empty()) passerbyNoList = getCharacterKinds(5);
    if (passerbyNoList.empty()) return;  // no farm passer-by kinds: nobody walks
    // Kinds are drawn without putting them back, so with three kinds each appears once before the
    // pool is refilled and one can repeat.
    if (passerbyNoPool.empty()) passerbyNoPool = passerbyNoList;
    const size_t index = static_cast<size_t>(lrand48()) % passerbyNoPool.size();
    const int kind = passerbyNoPool[index];
    passerbyNoPool.erase(passerbyNoPool.begin() + static_cast<long>(index));

    FarmPasserby* passerby = createPasserby(kind);
    if (!passerby) return;
    passerby->setScale(0.4f);
    // Tile and position must be set before start(), which plans the path from the tile.
    passerby->setArea(this);
    passerby->setTileCoord(tile);
    passerby->setPosition(findTileCenterPosition(tile));
    objectLayer->addChild(passerby);
    start(passerby);
    passerbyList.push_back(passerby);
}

std::vector<Vec2> FarmArea::getPasserbyPath(FarmPasserby* passerby) const {
    std::vector<Vec2> path;
    if (!passerby || !tmxMap) return path;
    const Vec2 start = passerby->getTileCoord();
    const int w = static_cast<int>(outerMapSize.width), h = static_cast<int>(outerMapSize.height);
    if (w <= 0 || h <= 0) return path;
    // Drawn in separate statements because C++ does not fix the order in which arguments are
    // evaluated.
    const long r1 = lrand48();
    const long r2 = lrand48();
    // The finder returns the end of the path, linked back to its start by parent, hence the
    // reversal.
    for (AStarNode* n = aStar->findPath(int(start.x), int(start.y), int(r1 % w), int(r2 % h)); n;
         n = n->parent)
        path.emplace_back(float(n->x), float(n->y));
    std::reverse(path.begin(), path.end());
    return path;
}

void FarmArea::farmPasserbyStateEnded(FarmPasserby* passerby) {
    if (!passerby) return;
    const std::vector<Vec2> path = getPasserbyPath(passerby);
    if (path.empty())
        resetPasserby(passerby);
    else
        passerby->move(path);
}

void FarmArea::resetPasserby(FarmPasserby* passerby) {
    const std::vector<Vec2> tiles = freeTiles();
    if (tiles.empty()) {
        // Erases from passerbyList, so this must not be called while looping over that list.
        removePasserby(passerby);
        return;
    }
    const Vec2 tile = tiles[static_cast<size_t>(lrand48()) % tiles.size()];
    passerby->setTileCoord(tile);
    passerby->setPosition(findTileCenterPosition(tile));
    start(passerby);
}

void FarmArea::clearPasserby() {
    for (FarmPasserby* p : passerbyList) p->removeFromParent();
    passerbyList.clear();
}

void FarmArea::removePasserby(FarmPasserby* passerby) {
    passerbyList.remove(passerby);
    if (passerby) passerby->removeFromParent();
}
