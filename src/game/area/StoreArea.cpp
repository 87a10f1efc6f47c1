/*
 * Runs the store's guests from door to door and the walkers on the street outside. step() lets
 * guests in at an interval; each is booked to a free sell stand or just walks through, and every
 * end of a walk or timed state comes back to guestStateEnded(), which chooses the next leg from
 * the guest's state number. A guest, its stand and its chair refer to one another, so these ties
 * must be undone before a guest or an object goes. The street runs on its own timer along four
 * routes that setLevel() works out from the map size.
 */
#include "game/area/StoreArea.h"

#include <cstdlib>

#include "base/util/AStar.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tilemap/TileMap.h"
#include "game/character/Guest.h"
#include "game/character/Passerby.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectChair.h"
#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectSellStand.h"
#include "game/object/WallObject.h"

using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

constexpr const char* kPasserbyKey = "insertPasserbyStep";

FixedObjectSellStand* standOf(FixedObject* object) {
    return dynamic_cast<FixedObjectSellStand*>(object);
}
FixedObjectChair* chairOf(FixedObject* object) {
    return dynamic_cast<FixedObjectChair*>(object);
}

// Candidates of a random draw: lrand48() modulo their number.
template <class T>
T pickRandom(const std::vector<T>& items) {
    // An empty list gives T(), a null pointer for the object lists here, without using up a random
    // number.
    return items.empty() ? T() : items[static_cast<size_t>(lrand48()) % items.size()];
}

}  // namespace

StoreArea* StoreArea::create(AreaDelegate* delegate, int areaNo, int level, int backgroundNo,
                             long backgroundEndTime) {
    auto* area = new StoreArea();
    if (!area->init(delegate, areaNo, level, backgroundNo, backgroundEndTime)) {
        area->release();
        return nullptr;
    }
    area->autorelease();
    return area;
}

bool StoreArea::init(AreaDelegate* delegate, int areaNo, int level, int backgroundNo,
                     long backgroundEndTime) {
    // The guest kinds are fetched once, after the base has been set up; passer-by kinds wait until
    // the first one is inserted.
    if (!Area::init(delegate, areaNo, level, backgroundNo, backgroundEndTime)) return false;
    guestNoList = getCharacterKinds(3);
    return true;
}

Guest* StoreArea::createGuest(int kind) {
    return Guest::create(this, kind);
}
StorePasserby* StoreArea::createPasserby(int kind) {
    return StorePasserby::create(kind);
}
// Returns null when the piece cannot be created, and the caller then leaves that spot empty.
Node* StoreArea::createWallPiece(WallPiece kind, bool mirrored, const std::string& file) {
    WallObject* piece = nullptr;
    switch (kind) {
        case WallPiece::InnerWall:
            piece = InnerWallObject::create(file);
            break;
        case WallPiece::OuterWall:
            piece = OuterWallObject::create(file);
            break;
        case WallPiece::InnerWallGrid:
            piece = InnerWallGrid::create(file);
            break;
        case WallPiece::OuterWallGrid:
            piece = OuterWallGrid::create(file);
            break;
    }
    if (piece) piece->setFlippedX(mirrored);
    return piece;
}

void StoreArea::onEnter() {
    Area::onEnter();
    scheduleOnce([this](float dt) { insertPasserbyStep(dt); }, getInsertPasserbyDelay(), kPasserbyKey);
}

void StoreArea::onExit() {
    // Stopped on leaving, so nobody is inserted while the store is off the scene; entering again
    // starts a fresh delay.
    unschedule(kPasserbyKey);
    Area::onExit();
}

void StoreArea::step(float dt) {
    Area::step(dt);
    // An interval of zero or less turns arrivals off.
    if (guestIntervalTime > 0) {
        guestElapsedTime += dt;
        if (guestElapsedTime >= guestIntervalTime) {
            // Starts again from zero and drops the rest: with an interval of 3, reaching 3.2
            // inserts one guest and loses the 0.2. A long frame thus never brings in several
            // guests at once.
            guestElapsedTime = 0;
            insertGuest();
        }
    }
    for (Guest* guest : guestList)
        if (guest->getParent())
            guest->getParent()->reorderChild(guest,
                                             calcLocalZOrder(guest->getPosition(), guest->getDirection()));
}

// Draws without putting back: from {7, 8, 9} three draws give each kind once in random order, and
// the fourth refills the pool. It gives 0 only when there are no kinds at all, which both callers
// rule out first.
int StoreArea::drawKind(std::vector<int>& pool, const std::vector<int>& all) {
    if (pool.empty()) pool = all;
    if (pool.empty()) return 0;
    const size_t index = static_cast<size_t>(lrand48()) % pool.size();
    const int kind = pool[index];
    pool.erase(pool.begin() + static_cast<long>(index));
    return kind;
}

void StoreArea::insertGuest() {
    // Nobody comes while inserting is switched off or the door is missing or blocked.
    if (!isGuestInsertEnable || !door || door->getIsBlocked()) return;
    // May be null: the guest then only walks from one door tile to the other and leaves in state
    // 3.
    FixedObject* stand = findSellStandBuyable();
    if (guestNoList.empty()) return;  // no guest kinds in the character table: nobody comes
    Guest* guest = createGuest(drawKind(guestNoPool, guestNoList));
    if (!guest) return;
    guest->setArea(this);
    guest->setTileCoord(doorFrontTile1);
    guest->setPosition(findTileCenterPosition(doorFrontTile1));
    objectLayer->addChild(guest);
    // An empty path means the way-in tile cannot be left at all: the guest goes at once and buys
    // nothing, since every other path from that tile is empty too.
    if (stand) {
        const std::vector<Vec2> path = getGuestPath(guest, stand->getGuestTileCoord());
        if (!GAME_ASSERT(!path.empty(), "insertGuest: empty path to the sell stand")) {
            guest->removeFromParent();
            return;
        }
        // Booking, target and state are set before the walk begins, because guestStateEnded()
        // reads them when it ends.
        standOf(stand)->attachGuest(guest);
        guest->setTargetSellStand(stand);
        guest->setState(1);
        guest->move(path);
    } else {
        const std::vector<Vec2> path = getGuestPath(guest, doorFrontTile2);
        if (!GAME_ASSERT(!path.empty(), "insertGuest: empty path out")) {
            guest->removeFromParent();
            return;
        }
        guest->setState(3);
        guest->move(path);
    }
    guestList.push_back(guest);
    // Food is taken from the keeps as the guest sets out, not at the stand; state 6 later only
    // looks at whether the guest got any.
    if (guest->getTargetSellStand()) sellFood(guest);
}

void StoreArea::removeGuest(Guest* guest) {
    guestList.remove(guest);
    if (guest) guest->removeFromParent();
}

// After an empty path: forgets the guest on the stand and chair it was bound for, then removes it.
void StoreArea::dropGuest(Guest* guest) {
    if (FixedObjectSellStand* stand = standOf(guest->getTargetSellStand())) {
        stand->detachGuest(guest);
        // The stand may be serving someone else by now, so it is cleared only if this guest is the
        // one at it.
        if (stand->getGuest() == guest) stand->setGuest(nullptr);
    }
    if (FixedObjectChair* chair = chairOf(guest->getTargetChair())) chair->detachGuest(guest);
    guest->setTargetSellStand(nullptr);
    guest->setTargetChair(nullptr);
    // Comes last, since removing the node may free the guest.
    removeGuest(guest);
}

// On false the guest has already been dropped and may be freed, so callers must return without
// touching it.
bool StoreArea::walkOut(Guest* guest, int state, const std::vector<Vec2>& path) {
    if (path.empty()) {
        dropGuest(guest);
        return false;
    }
    guest->setState(state);
    guest->move(path);
    return true;
}

void StoreArea::unseatGuest(Guest* guest, FixedObject* chair) {
    // Held while it changes parent, as the chair may own the last reference.
    guest->retain();
    chairOf(chair)->removeGuest();
    // The next path starts from the guest's tile, so it must be the chair's before the way out is
    // searched.
    guest->setTileCoord(chair->getTileCoord());
    guest->setPosition(findTileCenterPosition(chair->getTileCoord()));
    // Covers both cases, whether or not removeGuest() already took the guest off its parent.
    if (guest->getParent()) guest->removeFromParent();
    objectLayer->addChild(guest);
    guest->release();
}

void StoreArea::unplaceObject(FixedObject* object) {
    if (!object) return;
    // Collected first, because dropGuest() erases from guestList and would break a loop over it.
    std::vector<Guest*> bound;
    for (Guest* guest : guestList)
        if (guest->getTargetSellStand() == object || guest->getTargetChair() == object)
            bound.push_back(guest);
    for (Guest* guest : bound) {
        // A seated guest is the chair's child: kept alive while it is taken off.
        guest->retain();
        FixedObjectChair* chair = chairOf(object);
        if (chair && chair->getGuest() == guest) chair->removeGuest();
        dropGuest(guest);
        guest->release();
    }
    // The base call comes last, while no guest points at the object any more.
    Area::unplaceObject(object);
}

void StoreArea::clearGuest() {
    for (FixedObject* s : sellStandList)
        if (FixedObjectSellStand* stand = standOf(s)) stand->clearGuest();
    // Seated guests go back to the object layer first, so that the chairs are empty before their
    // bookings are cleared and the loop over guestList can take every guest off in the same way.
    for (FixedObject* c : chairWithTableList) {
        FixedObjectChair* chair = chairOf(c);
        if (chair && chair->getGuest()) unseatGuest(chair->getGuest(), c);
    }
    for (FixedObject* c : chairWithTableList)
        if (FixedObjectChair* chair = chairOf(c)) chair->clearGuest();
    for (Guest* guest : guestList) guest->removeFromParent();
    guestList.clear();
}

void StoreArea::sellFood(Guest* guest) {
    // One list for each of the four groups of keeps, holding only those with food left. Each group
    // gives at most one portion: with stock in groups 0 and 2 only, the guest gets two foods.
    std::vector<FixedObject*> stocked[4];
    for (int k = 0; k < 4; ++k)
        for (FixedObject* keep : keepLists[k])
            if (keep->getFoodCount() > 0) stocked[k].push_back(keep);
    for (int k = 0; k < 4; ++k) {
        FixedObject* keep = pickRandom(stocked[k]);
        auto* booking = dynamic_cast<FixedObjectKeep*>(keep);
        // An empty group draws null, and the cast passes null on, so it is skipped here.
        if (!booking) continue;
        // Read before the stock drops, so the number does not depend on what addFood() does to a
        // keep that runs empty.
        const int foodNo = keep->getFoodNo();
        booking->addFood(-1);
        booking->addSellFoodCount(1);
        booking->addSellTipCount(1);
        // With a null guest the sale is still booked, only nobody receives the food.
        if (guest) guest->addFood(foodNo);
    }
}

FixedObject* StoreArea::findSellStandBuyable() const {
    std::vector<FixedObject*> candidates;
    for (FixedObject* s : sellStandList) {
        const FixedObjectSellStand* stand = standOf(s);
        // getGuest() is not asked here, unlike for chairs, so a guest can arrive at a stand that
        // is in use; state 1 handles that.
        if (stand && !s->isNetworking() && s->isBuildCompleted() && s->getAStarDepth() > 0 &&
            s->isGuestPlaceEnabled() && !stand->isGuestObserver())
            candidates.push_back(s);
    }
    return pickRandom(candidates);
}

// Null when no chair is free, which sends the guest home with the food instead.
FixedObject* StoreArea::findChairEatable() const {
    std::vector<FixedObject*> candidates;
    for (FixedObject* c : chairWithTableList) {
        const FixedObjectChair* chair = chairOf(c);
        if (chair && !c->isNetworking() && c->isBuildCompleted() && c->getAStarDepth() > 0 &&
            !chair->getGuest() && !chair->isGuestObserver())
            candidates.push_back(c);
    }
    return pickRandom(candidates);
}

std::vector<Vec2> StoreArea::getGuestPath(Guest* guest, const Vec2& goalTile) const {
    std::vector<Vec2> path;
    const Vec2 start = guest->getTileCoord();
    // The finder's node is the end of the path and parent leads back to the start, so the steps
    // are collected backwards and turned round. No node gives an empty path.
    for (AStarNode* n = aStar->findPath(int(start.x), int(start.y), int(goalTile.x), int(goalTile.y)); n;
         n = n->parent)
        path.emplace_back(float(n->x), float(n->y));
    std::reverse(path.begin(), path.end());
    return path;
}

void StoreArea::guestStateEnded(Guest* guest) {
    if (!guest) return;
    // States 1 and 2 are walks to the stand and the chair, 3 to 5 walks out, and 6 to 10 the ends
    // of what is done at either place. Each case either starts the next activity or removes the
    // guest; one that did neither would leave the guest standing.
    switch (guest->getState()) {
        case 1: {
            FixedObject* target = guest->getTargetSellStand();
            FixedObjectSellStand* stand = standOf(target);
            if (!GAME_ASSERT(stand != nullptr, "guestStateEnded: state 1 without a target sell stand"))
                return;
            // Someone else got to the stand first: the booking and the target are undone before
            // walkOut(), so that a drop there no longer touches the stand.
            if (stand->getGuest()) {
                stand->detachGuest(guest);
                guest->setTargetSellStand(nullptr);
                // walkOut() does its work inside the assert, so the macro must evaluate its
                // argument in every build.
                GAME_ASSERT(walkOut(guest, 3, getGuestPath(guest, doorFrontTile2)),
                            "guestStateEnded: empty path out of a busy stand");
                return;
            }
            stand->setGuest(guest);
            guest->setDirection(stand->getGuestDirection());
            guest->order();
            stand->order();
            return;
        }
        case 2: {
            FixedObject* target = guest->getTargetChair();
            FixedObjectChair* chair = chairOf(target);
            if (!GAME_ASSERT(chair != nullptr, "guestStateEnded: state 2 without a target chair")) return;
            // The booking ends on arrival, whether the guest then sits down or finds the chair
            // taken.
            chair->detachGuest(guest);
            if (chair->getGuest()) {
                guest->setTargetChair(nullptr);
                GAME_ASSERT(walkOut(guest, 4, getGuestPath(guest, doorFrontTile2)),
                            "guestStateEnded: empty path out of a taken chair");
                return;
            }
            // Between leaving the object layer and joining the chair the guest has no parent to
            // keep it alive.
            guest->retain();
            guest->removeFromParent();
            chair->addGuest(guest);
            guest->release();
            guest->eat();
            return;
        }
        // The three walks out differ only in their number; all end with the guest removed.
        case 3:
        case 4:
        case 5:
            removeGuest(guest);
            return;
        case 6: {
            FixedObjectSellStand* stand = standOf(guest->getTargetSellStand());
            if (!GAME_ASSERT(stand != nullptr, "guestStateEnded: state 6 without a target sell stand"))
                return;
            // The list was filled by sellFood() on entry, so it is empty if no keep had stock
            // then.
            if (!guest->getFoodNoList().empty()) {
                guest->orderGood();
                stand->orderGood();
            } else {
                guest->orderBad();
                stand->orderBad();
            }
            return;
        }
        case 7:
        case 8: {
            FixedObjectSellStand* stand = standOf(guest->getTargetSellStand());
            if (!GAME_ASSERT(stand != nullptr, "guestStateEnded: leaving a sell stand without a target"))
                return;
            // The stand is freed before the next step is chosen, so it can take another guest even
            // if this one finds no way on.
            stand->detachGuest(guest);
            stand->setGuest(nullptr);
            guest->setTargetSellStand(nullptr);
            if (guest->getState() == 7) {
                GAME_ASSERT(walkOut(guest, 3, getGuestPath(guest, doorFrontTile2)),
                            "guestStateEnded: empty path out after a refusal");
                return;
            }
            FixedObject* chair = findChairEatable();
            // No free chair: the food is taken out in state 4.
            if (!chair) {
                GAME_ASSERT(walkOut(guest, 4, getGuestPath(guest, doorFrontTile2)),
                            "guestStateEnded: empty path out with take-out food");
                return;
            }
            // The path is tested before the chair is booked, so a failure leaves no booking
            // behind.
            const std::vector<Vec2> path = getGuestPath(guest, chair->getTileCoord());
            if (!GAME_ASSERT(!path.empty(), "guestStateEnded: empty path to the chair")) {
                dropGuest(guest);
                return;
            }
            chairOf(chair)->attachGuest(guest);
            guest->setTargetChair(chair);
            guest->setState(2);
            guest->move(path);
            return;
        }
        case 9:
            guest->eatTip();
            return;
        case 10: {
            FixedObject* chair = guest->getTargetChair();
            if (!GAME_ASSERT(chairOf(chair) != nullptr, "guestStateEnded: state 10 without a target chair"))
                return;
            // Must come before the path is searched, since it puts the guest back on the chair's
            // tile in the object layer.
            unseatGuest(guest, chair);
            GAME_ASSERT(walkOut(guest, 5, getGuestPath(guest, doorFrontTile2)),
                        "guestStateEnded: empty path out after eating");
            return;
        }
        default:
            return;
    }
}

float StoreArea::getInsertPasserbyDelay() const {
    // Between 2 and 5 seconds: a draw of 0.5 gives 3.5.
    return 2.0f + 3.0f * engine::rand_0_1();
}

void StoreArea::insertPasserbyStep(float) {
    unschedule(kPasserbyKey);
    insertPasserby();
    // A new one-shot each time rather than a repeating timer, so every gap gets its own random
    // length.
    scheduleOnce([this](float dt) { insertPasserbyStep(dt); }, getInsertPasserbyDelay(), kPasserbyKey);
}

void StoreArea::insertPasserby() {
    if (passerbyNoList.empty()) passerbyNoList = getCharacterKinds(4);
    if (passerbyNoList.empty()) return;  // no passer-by kinds: the street stays empty
    const int kind = drawKind(passerbyNoPool, passerbyNoList);
    // A route index from 0 to 3.
    const int r = static_cast<int>(static_cast<unsigned long>(lrand48()) % 4);
    StorePasserby* passerby = createPasserby(kind);
    if (!passerby) return;
    passerby->setArea(this);
    // Starts on the route's first point and is sent over the second to the third. The passer-by is
    // kept in no list here; the layer holds it.
    passerby->setPosition(passerbyRoutes[r][0]);
    passerbyLayer->addChild(passerby, passerbyRouteZOrders[r]);
    passerby->move(passerbyRoutes[r][1], passerbyRoutes[r][2]);
}

// Passers-by walk the street on the passer-by layer; a reset takes every one of them away.
void StoreArea::resetPasserby() {
    if (passerbyLayer) passerbyLayer->removeAllChildren();
}

void StoreArea::prepareInsertObject(FixedObject* object) {
    Area::prepareInsertObject(object);
    if (!object) return;
    const int ft = object->getFixedType();
    // Of types 5 to 12, odd ones set edit type 1 and even ones 0, while 5 to 8 hide the outer wall
    // and 9 to 12 show it: 7 gives 1 and hidden, 10 gives 0 and shown. Other types change neither.
    if (ft < 5 || ft > 12) return;
    setEditType(ft % 2 == 1 ? 1 : 0);
    if (ft <= 8)
        hideOuterWall();
    else
        showOuterWall();
}

bool StoreArea::setLevel(int newLevel) {
    // The base goes first because everything below reads the new map's sizes; if it refuses,
    // guests and walls stay as they were.
    if (!Area::setLevel(newLevel)) return false;
    // Guests hold tiles and paths of the old map.
    clearGuest();
    // All the code below only adds children, so leftovers would double the walls and grids.
    for (Node* layer : {innerWallEdgeLayer, outerWallEdgeLayer, bottomGridLayer, outerBottomGridLayer,
                        innerWallGridLayer, outerWallGridLayer})
        layer->removeAllChildren();

    const Size t = tmxMap->getTileSize();
    const float w = t.width, h = t.height;
    const int wi = static_cast<int>(innerMapSize.width), hi = static_cast<int>(innerMapSize.height);
    const int wo = static_cast<int>(outerMapSize.width), ho = static_cast<int>(outerMapSize.height);

    // The four wall runs, as pieces or as their placement grids.
    const auto pieceKind = [](WallPiece piece) {
        switch (piece) {
            case WallPiece::InnerWall:
                return wallpiece::Kind::InnerEdge;
            case WallPiece::OuterWall:
                return wallpiece::Kind::OuterEdge;
            case WallPiece::InnerWallGrid:
                return wallpiece::Kind::InnerGrid;
            // Leaves the switch for the return after it, so the lambda returns a value on every
            // path.
            case WallPiece::OuterWallGrid:
                break;
        }
        return wallpiece::Kind::OuterGrid;
    };
    // Each kind's file is looked up once for its runs, not per piece.
    const auto wallRuns = [&](WallPiece inner, WallPiece outer, Node* innerLayer, Node* outerLayer) {
        const std::string innerFile = WallObject::pieceFile(pieceKind(inner));
        const std::string outerFile = WallObject::pieceFile(pieceKind(outer));
        const auto add = [&](WallPiece kind, Node* layer, const Vec2& tile, const Vec2& shift,
                             bool mirrored) {
            if (Node* piece = createWallPiece(kind, mirrored, kind == inner ? innerFile : outerFile)) {
                piece->setPosition(findTileCenterPosition(tile) + shift);
                layer->addChild(piece);
            }
        };
        // A quarter tile each way leads from a tile's centre to the middle of one side of its
        // diamond: for 64 by 32 tiles, (16, 8) on the upper right. Inner pieces follow the two
        // upper sides of the floor and outer ones the two lower sides, with the y runs mirrored. A
        // floor of 6 by 5 gets 11 of each.
        for (int x = 0; x < wi; ++x) add(inner, innerLayer, Vec2(x, 0), Vec2(w / 4, h / 4), false);
        for (int y = 0; y < hi; ++y) add(inner, innerLayer, Vec2(0, y), Vec2(-w / 4, h / 4), true);
        for (int x = 0; x < wi; ++x) add(outer, outerLayer, Vec2(x, hi - 1), Vec2(-w / 4, -h / 4), false);
        for (int y = 0; y < hi; ++y) add(outer, outerLayer, Vec2(wi - 1, y), Vec2(w / 4, -h / 4), true);
    };
    wallRuns(WallPiece::InnerWall, WallPiece::OuterWall, innerWallEdgeLayer, outerWallEdgeLayer);

    auto* frames = engine::SpriteFrameCache::getInstance();
    // Without the frame the two wall ends are simply left out.
    if (frames->hasSpriteFrame("tilemap_wall_edge.png")) {
        auto* left = engine::Sprite::createWithSpriteFrameName("tilemap_wall_edge.png");
        left->setAnchorPoint(Vec2(1, 0));
        // The left sprite is anchored at its lower right corner and the right one at its lower
        // left, so both extend outwards. With tiles 64 wide they begin 14 from the tile's centre.
        left->setPosition(findTileCenterPosition(Vec2(0, hi - 1)) - Vec2(w / 2 - 18, 0));
        innerWallEdgeLayer->addChild(left);
        auto* right = engine::Sprite::createWithSpriteFrameName("tilemap_wall_edge.png");
        right->setFlippedX(true);
        right->setAnchorPoint(Vec2(0, 0));
        right->setPosition(findTileCenterPosition(Vec2(wi - 1, 0)) + Vec2(w / 2 - 18, 0));
        innerWallEdgeLayer->addChild(right);
    }
    addTileGrids(wo, ho,
                 [&](int x, int y) { return x < wi && y < hi ? bottomGridLayer : outerBottomGridLayer; });
    wallRuns(WallPiece::InnerWallGrid, WallPiece::OuterWallGrid, innerWallGridLayer, outerWallGridLayer);

    const float W = outerMapSize.width, H = outerMapSize.height;
    const Size block(2, 2);
    // Corners of two L-shaped lanes just beyond the outer map. For 10 by 8, the near lane has its
    // ends at (1, 9) and (11, 1) and its bend at (11, 9); the far one has (1, 11), (13, 1) and
    // (13, 11).
    const Vec2 A = findTileCenterPosition(Vec2(1, H + 1), block),
               B = findTileCenterPosition(Vec2(W + 1, 1), block),
               C = findTileCenterPosition(Vec2(W + 1, H + 1), block),
               D = findTileCenterPosition(Vec2(1, H + 3), block),
               E = findTileCenterPosition(Vec2(W + 3, 1), block),
               F = findTileCenterPosition(Vec2(W + 3, H + 3), block);
    // Each lane is walked both ways: routes 0 and 2 are the near lane forwards and back, 1 and 3
    // the far one.
    const Vec2 routes[4][3] = {{A, C, B}, {D, F, E}, {B, C, A}, {E, F, D}};
    // By route, so the far lane gets 3 and 4 and is drawn over the near one with 1 and 2.
    static const int zOrders[4] = {1, 3, 2, 4};
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < 3; ++i) passerbyRoutes[r][i] = routes[r][i];
        passerbyRouteZOrders[r] = zOrders[r];
    }

    hideOuterWall();
    // Walkers still on the street follow the old routes, so they go once the new ones are stored.
    resetPasserby();
    return true;
}
