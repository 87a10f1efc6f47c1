/*
 * Seats one guest on a holder node hung from the armature and mirrors the guest's first food onto
 * the table side the chair faces. init makes the holder, so it has to run before a guest can be
 * shown. addGuest and removeGuest form a pair: a seated guest must be removed before another is
 * added or clearGuest is called.
 */
#include "game/object/FixedObjectChair.h"

#include "base/ui/ArmatureEx.h"
#include "engine/Log.h"
#include "engine/armature/Armature.h"
#include "game/character/Guest.h"
#include "game/object/FixedObjectTable.h"
#include "game/object/ObjectBones.h"
#include "game/object/ObjectRules.h"

bool FixedObjectChair::init(int objectNo, int gameType, bool isFromStorage, long endTime) {
    if (!FixedObjectGuest::init(objectNo, gameType, isFromStorage, endTime)) return false;
    _guestHolder = engine::Node::create();
    getGuestBoneData();
    // Without the bone the guest sits at the armature's origin.
    if (!objbone::attach(getArmature(), "guest", _guestHolder) && getArmature())
        getArmature()->addChild(_guestHolder);
    return true;
}

const engine::BoneData* FixedObjectChair::getGuestBoneData() const {
    const engine::BoneData* data = objbone::find(getArmature(), "guest");
    GAME_ASSERT(data, "getGuestBoneData");
    return data;
}

engine::Vec2 FixedObjectChair::findTableTileCoord() const {
    std::optional<engine::Vec2> tile =
        objrule::neighbourTile(getDirection(), getTileCoord(), getObjectSize());
    GAME_ASSERT(tile, "findTableTileCoord");
    return tile.value_or(engine::Vec2());
}

int FixedObjectChair::findTableFoodDirection() const {
    const int side = objrule::chairFoodSide(getDirection());
    GAME_ASSERT(side >= 0, "findTableFoodDirection");
    return side;
}

void FixedObjectChair::setDirection(int direction) {
    FixedObjectGuest::setDirection(direction);
    if (_guest) _guest->setDirection(direction);
}

void FixedObjectChair::addGuest(Guest* guest) {
    GAME_ASSERT(!_guest, "addGuest");
    _guest = guest;
    // Food number 0 empties the table slot, so a null guest or one without food clears it, as
    // removeGuest does.
    int foodNo = 0;
    if (guest) {
        guest->ignoreAnimFlip(true);
        guest->setDirection(getGuestDirection());
        // Leaving the old parent may drop the last reference; this one keeps the guest alive until
        // the holder has taken it.
        guest->retain();
        if (guest->getParent()) guest->removeFromParent();
        guest->setPosition(engine::Vec2(0, 0));
        if (_guestHolder) _guestHolder->addChild(guest);
        guest->release();
        if (!guest->getFoodNoList().empty()) foodNo = guest->getFoodNoList().front();
    }
    auto* table = dynamic_cast<FixedObjectTable*>(getTable());
    const int side = objrule::chairFoodSide(getDirection());
    // An impossible direction gives side -1, and the table is then left untouched.
    if (table && side >= 0) table->setFood(side, foodNo);
}

void FixedObjectChair::removeGuest() {
    if (!_guest) return;
    auto* table = dynamic_cast<FixedObjectTable*>(getTable());
    const int side = objrule::chairFoodSide(getDirection());
    // The slot is emptied here because the table does not learn of the guest leaving in any other
    // way from this class.
    if (table && side >= 0) table->setFood(side, 0);
    _guest->ignoreAnimFlip(false);
    if (_guest->getParent()) _guest->removeFromParent();
    _guest = nullptr;
}

void FixedObjectChair::clearGuest() {
    GAME_ASSERT(!_guest, "clearGuest");
    FixedObjectGuest::clearGuest();
}
