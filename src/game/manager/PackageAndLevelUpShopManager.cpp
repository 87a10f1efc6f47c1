/*
 * Holds the state of two shop offers and decides whether their new mark shows. refreshNewMark sums
 * the offered product numbers and compares the sum with the one in UserDefault, so the enable
 * flags and the level must be set before it runs. Offer state and mark reach the observers through
 * separate notifications.
 */
#include "game/manager/PackageAndLevelUpShopManager.h"

#include <cstdint>
#include <cstdio>

#include "db/DataDB.h"
#include "engine/Random.h"
#include "engine/UserDefault.h"

namespace {
const char* const kNewMarkKey = "gm_package_n_levelup_shop_newmark_key";
const char* const kChecksumKey = "gm_package_n_levelup_shop_checksum_key";
}  // namespace

bool PackageAndLevelUpShopManager::init() {
    return true;
}

// The saved mark and checksum stay in UserDefault, so a later refreshNewMark can still restore the
// mark.
void PackageAndLevelUpShopManager::clear() {
    _packageEnable = false;
    _levelUpEnable = false;
    _newMark = false;
    _level = 0;
    _levelUpTime = 0;
}

void PackageAndLevelUpShopManager::setPackageEnable(bool enable) {
    _packageEnable = enable;
    notify();
}

void PackageAndLevelUpShopManager::setLevelWithLevelUpTime(int level, long levelUpTime) {
    _level = level;
    _levelUpTime = levelUpTime;
    notify();
}

void PackageAndLevelUpShopManager::levelUp(int level) {
    setLevelWithLevelUpTime(level, static_cast<long>(engine::Clock::now()));
}

void PackageAndLevelUpShopManager::setNewMark(bool newMark) {
    if (newMark == _newMark) return;
    _newMark = newMark;
    notifyNewMark();
}

void PackageAndLevelUpShopManager::setNewMarkWithSave(bool newMark) {
    setNewMark(newMark);
    engine::UserDefault* ud = engine::UserDefault::getInstance();
    // Written even when setNewMark found no change, since the member can differ from the saved
    // value, for example after clear.
    ud->setBoolForKey(kNewMarkKey, newMark);
    ud->flush();
}

void PackageAndLevelUpShopManager::refreshNewMark() {
    char sql[160];
    // Level 0 rows are the package products. With both offers on at level 12, the rows of levels 0
    // and 12 are summed.
    if (_packageEnable && _levelUpEnable) {
        snprintf(sql, sizeof sql,
                 "SELECT product_no FROM t_shop_package_n_levelup WHERE level = %d OR level = %d", 0, _level);
    } else if (_packageEnable) {
        snprintf(sql, sizeof sql, "SELECT product_no FROM t_shop_package_n_levelup WHERE level = %d", 0);
    } else if (_levelUpEnable) {
        snprintf(sql, sizeof sql, "SELECT product_no FROM t_shop_package_n_levelup WHERE level = %d", _level);
    } else {
        // The saved sum and mark are left alone, so the same products offered again later do not
        // count as new.
        setNewMark(false);
        return;
    }
    engine::UserDefault* ud = engine::UserDefault::getInstance();
    const int saved = ud->getIntegerForKey(kChecksumKey, 0);
    // A 32-bit sum that wraps rather than overflows.
    uint32_t sum = 0;
    for (int no : DataDB::getInstance()->getDataNoList(sql)) sum += static_cast<uint32_t>(no);
    const int checksum = static_cast<int>(sum);
    if (checksum == saved) {
        setNewMark(ud->getBoolForKey(kNewMarkKey, false));
        return;
    }
    // Once this sum is saved, later refreshes with the same products take the branch above and
    // keep the mark as last saved.
    ud->setIntegerForKey(kChecksumKey, checksum);
    ud->flush();
    setNewMarkWithSave(true);
}

void PackageAndLevelUpShopManager::attach(IPackageAndLevelUpShopObserver* observer) {
    _observers.attach(observer);
}

void PackageAndLevelUpShopManager::detach(IPackageAndLevelUpShopObserver* observer) {
    _observers.detachAll(observer);
}

void PackageAndLevelUpShopManager::notify() {
    _observers.notify([this](IPackageAndLevelUpShopObserver* o) {
        o->onPackageAndLevelUpShopUpdate(_packageEnable, _levelUpEnable, _level, _levelUpTime);
    });
}

void PackageAndLevelUpShopManager::notifyNewMark() {
    _observers.notify(
        [this](IPackageAndLevelUpShopObserver* o) { o->onPackageAndLevelUpShopUpdateNewMark(_newMark); });
}
