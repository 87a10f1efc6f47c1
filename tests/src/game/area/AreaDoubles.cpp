/*
 * Builds the test doubles and lays out the store furniture. A shared helper gives each walker,
 * wall piece and furniture double its touch type, a centred anchor and a 40 x 40 box, then
 * autoreleases it, so a double lives on only if something retains it. The area doubles retain the
 * walkers they make and release them when destroyed, while the furniture's references go to the
 * caller's list.
 */
#include "AreaDoubles.h"

#include <algorithm>

namespace areatest {

namespace {
// Touch object type 1 for objects (built, facing direction 0), 2 for characters, 3 for wall pieces.
template <class T>
T* made(T* node, int touchType = TouchObject::kCharacter) {
    // The qualified call runs the base set-up alone, even where T's own class has another init.
    node->TouchObject::init(touchType);
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setContentSize(engine::Size(40, 40));
    node->autorelease();
    return node;
}
template <class T>
T* object(T* o) {
    made(o, TouchObject::kFixedObject);
    o->setDirection(0);
    return o;
}
}  // namespace

CharacterDouble* CharacterDouble::create() {
    return made(new CharacterDouble());
}

WallPieceDouble* WallPieceDouble::create(int kind, bool mirrored) {
    WallPieceDouble* w = made(new WallPieceDouble(), TouchObject::kWallPiece);
    w->kind = kind;
    w->mirrored = mirrored;
    return w;
}

GuestDouble* GuestDouble::create(int kind) {
    GuestDouble* g = made(new GuestDouble());
    g->kind = kind;
    return g;
}

StorePasserbyDouble* StorePasserbyDouble::create(int kind) {
    StorePasserbyDouble* p = made(new StorePasserbyDouble());
    p->kind = kind;
    return p;
}

FarmPasserbyDouble* FarmPasserbyDouble::create(int kind) {
    FarmPasserbyDouble* p = made(new FarmPasserbyDouble());
    p->kind = kind;
    return p;
}

StandDouble* StandDouble::create() {
    return object(new StandDouble());
}

// Removes every entry of the guest, so one attached twice is gone after a single call; a guest not
// in the list changes nothing.
void StandDouble::detachGuest(Guest* g) {
    attached.erase(std::remove(attached.begin(), attached.end(), g), attached.end());
}

ChairDouble* ChairDouble::create() {
    return object(new ChairDouble());
}

void ChairDouble::detachGuest(Guest* g) {
    attached.erase(std::remove(attached.begin(), attached.end(), g), attached.end());
}

// The child link is what holds the guest; seated is a plain pointer beside it.
void ChairDouble::addGuest(Guest* g) {
    seated = g;
    addChild(g);
}

// Leaving the chair drops the chair's reference, so a guest that is read later must be held
// elsewhere, as StoreAreaDouble does for those it makes.
void ChairDouble::removeGuest() {
    if (!seated) return;
    seated->removeFromParent();
    seated = nullptr;
}

KeepDouble* KeepDouble::create(int type, int foodNo, int count) {
    KeepDouble* k = object(new KeepDouble());
    k->_type = type;
    k->setFood(foodNo, count);
    return k;
}

FieldDouble* FieldDouble::create(int output, int bonus) {
    FieldDouble* f = object(new FieldDouble());
    f->output = output;
    f->bonus = bonus;
    FixedObject::Values v;
    v.functionType = 1;
    f->setValues(v);
    return f;
}

void StoreFurniture::furnish(StoreArea* area, int food61, int food63, std::vector<FixedObject*>& held) {
    // Takes a reference the caller has to release through held, and returns the piece in its own
    // type so that it can be stored in the typed members.
    const auto hold = [&held](auto* o) {
        o->retain();
        held.push_back(o);
        return o;
    };
    door = hold(FixedObject::create(82, 82, 10, 1, 1, false));
    area->placeObjectWithTileCoord(door, engine::Vec2(17, 10));
    stand = hold(StandDouble::create());
    stand->setGuestTileCoord(engine::Vec2(10, 12));
    area->placeObjectWithTileCoord(stand, engine::Vec2(10, 11));
    keep61 = hold(KeepDouble::create(61, food61, 2));
    area->placeObjectWithTileCoord(keep61, engine::Vec2(2, 2));
    keep63 = hold(KeepDouble::create(63, food63, 1));
    area->placeObjectWithTileCoord(keep63, engine::Vec2(3, 2));
    area->placeObjectWithTileCoord(hold(FixedObject::create(72, 72, 8, 1, 1, true)), engine::Vec2(6, 5));
    chair = hold(ChairDouble::create());
    area->placeObjectWithTileCoord(chair, engine::Vec2(6, 6));
    // Called once after the last placement, so that the recount takes in all six pieces.
    area->refreshArea();
}

StoreAreaDouble* StoreAreaDouble::create(AreaDelegate* delegate, int areaNo, int level) {
    auto* area = new StoreAreaDouble();
    if (!area->init(delegate, areaNo, level, 0, 0)) {
        // Not yet autoreleased at this point, so a failed area is released directly.
        area->release();
        return nullptr;
    }
    area->autorelease();
    return area;
}

// Balances the one retain made for each walker in createGuest and createPasserby; a walker
// retained there but not listed would never be freed.
StoreAreaDouble::~StoreAreaDouble() {
    for (GuestDouble* g : madeGuests) g->release();
    for (StorePasserbyDouble* p : madePasserbys) p->release();
}

Guest* StoreAreaDouble::createGuest(int kind) {
    GuestDouble* g = GuestDouble::create(kind);
    g->retain();
    madeGuests.push_back(g);
    return g;
}

StorePasserby* StoreAreaDouble::createPasserby(int kind) {
    StorePasserbyDouble* p = StorePasserbyDouble::create(kind);
    p->retain();
    madePasserbys.push_back(p);
    return p;
}

// The picture file is ignored. With makeWallPieces off, every request gives null.
engine::Node* StoreAreaDouble::createWallPiece(WallPiece kind, bool mirrored, const std::string&) {
    return makeWallPieces ? WallPieceDouble::create(static_cast<int>(kind), mirrored) : nullptr;
}

FarmAreaDouble* FarmAreaDouble::create(AreaDelegate* delegate, int areaNo, int level) {
    auto* area = new FarmAreaDouble();
    if (!area->init(delegate, areaNo, level, 0, 0)) {
        area->release();
        return nullptr;
    }
    area->autorelease();
    return area;
}

FarmAreaDouble::~FarmAreaDouble() {
    for (FarmPasserbyDouble* p : made) p->release();
}

// Listed as well as retained, because the destructor releases just what is in the list.
FarmPasserby* FarmAreaDouble::createPasserby(int kind) {
    FarmPasserbyDouble* p = FarmPasserbyDouble::create(kind);
    p->retain();
    made.push_back(p);
    return p;
}

}  // namespace areatest
