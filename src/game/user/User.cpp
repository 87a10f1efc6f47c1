/*
 * Holds the operations of User that do more than touch one field. An add passes the new sum to the
 * setter, while the reset writes the fields directly, so a subclass's setter runs on an add but
 * not on a reset. The area accessors check their index before touching the arrays.
 */
#include "game/user/User.h"

#include "engine/Log.h"

User::User() = default;
User::~User() = default;

void User::clear() {
    _id.clear();
    _nickName.clear();
    _type = 0;
    _relationType = 0;
    // Level and maximum level return to 1 rather than 0, as in a newly built object.
    _level = 1;
    _maxLevel = 1;
    _xp = 0;
    _gold = 0;
    _ruby = 0;
    for (int i = 0; i < AREA_COUNT; ++i) {
        _areaLevel[i] = 0;
        _areaBackgroundNo[i] = 0;
    }
    _pollution = 0;
    _purify = 0;
    _materialStorageVolume = 0;
    _batchHarvestCount = 0;
    _popular = 0;
    _maxPopular = 0;
    _customerInterval = 0;
    _alba = 0;
    _maxAlba = 0;
    _messageCount = 0;
    _followerCount = 0;
    _franchiseId.clear();
}

// The adds go through the virtual getter and setter so that a notifying subclass notifies on add.
void User::addXp(int64_t delta) {
    setXp(getXp() + delta);
}
void User::addGold(int delta) {
    setGold(getGold() + delta);
}
void User::addRuby(int delta) {
    setRuby(getRuby() + delta);
}
void User::addAlba(int delta) {
    setAlba(getAlba() + delta);
}

bool User::isAreaIndex(int index) {
    // Relies on GAME_ASSERT yielding the condition, so one expression both reports a bad index and
    // tells the accessor to skip the array.
    return GAME_ASSERT(index >= 0 && index < AREA_COUNT, "area index out of range");
}

int User::getAreaLevel(int index) const {
    return isAreaIndex(index) ? _areaLevel[index] : 0;
}
void User::setAreaLevel(int index, int level) {
    if (isAreaIndex(index)) _areaLevel[index] = level;
}
int User::getAreaBackgroundNo(int index) const {
    return isAreaIndex(index) ? _areaBackgroundNo[index] : 0;
}
void User::setAreaBackgroundNo(int index, int no) {
    if (isAreaIndex(index)) _areaBackgroundNo[index] = no;
}

bool User::init() {
    return true;
}
