/*
 * Stores a changed value through User first and then notifies its observer list, so an observer
 * that reads the player back finds the new value. Costs and rewards are sorted by their type
 * number and end either in those same setters or in an inventory manager. Experience rewards go
 * through gainXp, which can pass several levels in one call. The attach, detach and notify methods
 * are generated by including PlayerValues.def with macros that expand once per observed value.
 */
#include "game/user/PlayerUser.h"

#include <cstdio>
#include <type_traits>

#include "db/DataDB.h"
#include "engine/Log.h"
#include "game/manager/InvenBackgroundManager.h"
#include "game/manager/InvenEmployeeManager.h"
#include "game/manager/InvenItemManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/LevelUpShopManager.h"
#include "game/manager/PackageAndLevelUpShopManager.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"

// Resets without notifying anyone, because User::clear writes the fields directly. The observers
// stay attached.
void PlayerUser::clear() {
    User::clear();
}

bool PlayerUser::init() {
    return true;
}

void PlayerUser::setType(int type) {
    User::setType(type);
    notifyType();
}

void PlayerUser::setNickName(const std::string& nickName) {
    User::setNickName(nickName);
    notifyNickName();
}

void PlayerUser::setLevel(int level) {
    User::setLevel(level);
    notifyLevel();
}

void PlayerUser::setXp(int64_t xp) {
    User::setXp(xp);
    notifyXp();
}

void PlayerUser::setGold(int gold) {
    User::setGold(gold);
    notifyGold();
}

void PlayerUser::setRuby(int ruby) {
    User::setRuby(ruby);
    notifyRuby();
}

// An index outside the area range writes nothing, yet the observers are still notified.
void PlayerUser::setAreaLevel(int index, int level) {
    User::setAreaLevel(index, level);
    notifyAreaLevel();
}

void PlayerUser::setAreaBackgroundNo(int index, int no) {
    User::setAreaBackgroundNo(index, no);
    notifyAreaBackground();
}

void PlayerUser::setPollution(int pollution) {
    User::setPollution(pollution);
    notifyPollution();
}

void PlayerUser::setPurify(int purify) {
    User::setPurify(purify);
    notifyPurify();
}

void PlayerUser::setMaterialStorageVolume(int volume) {
    User::setMaterialStorageVolume(volume);
    notifyMaterialStorage();
}

void PlayerUser::setBatchHarvestCount(int count) {
    User::setBatchHarvestCount(count);
    notifyBatchHarvest();
}

void PlayerUser::setPopular(int popular) {
    User::setPopular(popular);
    notifyPopular();
}

// Shares one observer list with setPopular, so those observers hear of a change to either number.
void PlayerUser::setMaxPopular(int maxPopular) {
    User::setMaxPopular(maxPopular);
    notifyPopular();
}

void PlayerUser::setCustomerInterval(int interval) {
    User::setCustomerInterval(interval);
    notifyCustomerInterval();
}

void PlayerUser::setAlba(int alba) {
    User::setAlba(alba);
    notifyAlba();
}

// Like the popularity pair, the current and maximum values notify through one list.
void PlayerUser::setMaxAlba(int maxAlba) {
    User::setMaxAlba(maxAlba);
    notifyAlba();
}

void PlayerUser::setMessageCount(int count) {
    User::setMessageCount(count);
    notifyMessage();
}

void PlayerUser::setFollowerCount(int count) {
    User::setFollowerCount(count);
    notifyFollower();
}

void PlayerUser::setFranchiseId(const std::string& franchiseId) {
    User::setFranchiseId(franchiseId);
    notifyFranchise();
}

void PlayerUser::updatePhoto() {
    notifyPhoto();
}

namespace {
// Tells every observer of the list, through member, the values given (copied first).
template <class Observer, class Member>
auto tellAll(ObserverList<Observer>& list, Member member) {
    // The returned callable is invoked at once with the entry's Values list. The values are
    // evaluated a single time, so an observer that changes the player during the round does not
    // alter what later observers receive.
    return [&list, member](auto... values) { list.notify([&](Observer* o) { (o->*member)(values...); }); };
}
}  // namespace

void PlayerUser::clearObserver() {
// The type comparison picks out the franchise entry: for Gold the types differ and _GoldObservers
// is emptied, for Franchise they match and the list is kept.
#define PLAYER_VALUE(Name, Params, Values) \
    if (!std::is_same<IPlayer##Name##Observer, IPlayerFranchiseObserver>::value) _##Name##Observers.clear();
// Only the name matters when clearing, so area entries reuse the plain macro with an empty value
// list.
#define PLAYER_AREA_VALUE(Name, Params, Getter) PLAYER_VALUE(Name, Params, ())
#include "game/user/PlayerValues.def"
}

// Both kinds of entry share these two methods; only their notify differs.
#define PLAYER_LIST_MEMBERS(Name)                                      \
    void PlayerUser::attach##Name(IPlayer##Name##Observer* observer) { \
        _##Name##Observers.attach(observer);                           \
    }                                                                  \
    void PlayerUser::detach##Name(IPlayer##Name##Observer* observer) { \
        _##Name##Observers.detachAll(observer);                        \
    }
// Values is a parenthesised argument list, which becomes the call on tellAll's result. It is
// evaluated inside the notify method, so observers receive the values current at that moment.
#define PLAYER_VALUE(Name, Params, Values)                                                    \
    PLAYER_LIST_MEMBERS(Name)                                                                 \
    void PlayerUser::notify##Name() {                                                         \
        tellAll(_##Name##Observers, &IPlayer##Name##Observer::onPlayer##Name##Update) Values; \
    }
// Area entries report every area, not just the changed one: with six areas each observer is called
// six times, with index 0 to 5 and the getter's value for it.
#define PLAYER_AREA_VALUE(Name, Params, Getter)                                                           \
    PLAYER_LIST_MEMBERS(Name)                                                                             \
    void PlayerUser::notify##Name() {                                                                     \
        for (int index = 0; index < AREA_COUNT; ++index)                                                  \
            tellAll(_##Name##Observers, &IPlayer##Name##Observer::onPlayer##Name##Update)(index,          \
                                                                                          Getter(index)); \
    }
#include "game/user/PlayerValues.def"
#undef PLAYER_LIST_MEMBERS

// Having exactly the price is enough: with 100 gold a cost of 100 returns false and a cost of 101
// returns true.
bool PlayerUser::isCostLack(const CostInfo& cost) {
    switch (cost.type) {
        case 0:
        case 13:
            return false;
        case 2:
            return getGold() < cost.count;
        case 4:
            return getRuby() < cost.count;
        case 8:
            return InvenMaterialManager::getInstance()->getNum(cost.no, 0) < cost.count;
        case 10:
            return InvenItemManager::getInstance()->getNum(cost.no, 0) < cost.count;
        // An unknown type is logged and reported as not lacking; changeCost logs it too and takes
        // nothing.
        default:
            engine::assertLog(false, "unknown cost type", engine::sourcePath(__FILE__), "isCostLack",
                              __LINE__);
            return false;
    }
}

// Applies the cost as a signed amount: a gold cost of 50 becomes addGold(-50) with sign -1 and
// addGold(50) with sign +1. The balance is not checked here, so isCostLack has to be asked
// beforehand. The function name serves only the log entry.
void PlayerUser::changeCost(const CostInfo& cost, int sign, const char* function) {
    const int delta = sign * cost.count;
    switch (cost.type) {
        case 0:
        case 13:
            break;
        case 2:
            addGold(delta);
            break;
        case 4:
            addRuby(delta);
            break;
        case 8:
            // Uses the same untimed unit (0) that isCostLack counts, so the check and the charge
            // look at the same stock.
            InvenMaterialManager::getInstance()->addNum(cost.no, 0, delta);
            break;
        case 10:
            InvenItemManager::getInstance()->addNum(cost.no, 0, delta);
            break;
        default:
            engine::assertLog(false, "unknown cost type", engine::sourcePath(__FILE__), function, __LINE__);
            break;
    }
}

void PlayerUser::minusCost(const CostInfo& cost) {
    changeCost(cost, -1, "minusCost");
}

void PlayerUser::restoreCost(const CostInfo& cost) {
    changeCost(cost, 1, "restoreCost");
}

void PlayerUser::plusReward(const RewardInfo& reward, long endTime, bool* leveledUp) {
    creditReward(reward, reward.no, endTime, leveledUp, false);
}

void PlayerUser::plusRewardByPopupShop(const RewardInfo& reward, int objectNo, long endTime,
                                       bool* leveledUp) {
    creditReward(reward, objectNo, endTime, leveledUp, true);
}

// Both public reward methods meet here. Only an experience reward can set rose, so the part after
// the switch is reached for a level-up alone. leveledUp may be null.
void PlayerUser::creditReward(const RewardInfo& reward, int objectNo, long endTime, bool* leveledUp,
                              bool fromPopupShop) {
    bool rose = false;
    if (leveledUp) *leveledUp = false;
    switch (reward.type) {
        case 0:
        case 15:
            break;
        case 1:
            rose = gainXp(static_cast<int64_t>(reward.count));
            break;
        // Rewards accept two type numbers for gold and two for ruby, whereas costs know only 2 and
        // 4.
        case 2:
        case 3:
            addGold(reward.count);
            break;
        case 4:
        case 5:
            addRuby(reward.count);
            break;
        case 7:
            InvenObjectManager::getInstance()->addNum(fromPopupShop ? objectNo : reward.no, endTime,
                                                      reward.count);
            break;
        case 8:
            InvenMaterialManager::getInstance()->addNum(reward.no, endTime, reward.count);
            break;
        case 10:
            InvenItemManager::getInstance()->addNum(reward.no, endTime, reward.count);
            break;
        case 11:
            InvenBackgroundManager::getInstance()->addNum(reward.no, endTime, reward.count);
            break;
        case 12:
            InvenEmployeeManager::getInstance()->addNum(reward.no, endTime, reward.count);
            break;
        default:
            // Kind 14 (gift box) is not credited here: like any other kind, it is logged and changes nothing.
            engine::assertLog(false, "unknown reward type", engine::sourcePath(__FILE__),
                              fromPopupShop ? "plusRewardByPopupShop" : "plusReward", __LINE__);
            break;
    }
    if (!rose) return;
    if (leveledUp) *leveledUp = true;
    // The flag is already set, so a popup shop caller still learns of the level-up.
    if (fromPopupShop) return;
    // This is the level reached at the end of the gain. Rising from 3 to 5 looks up offers for
    // level 5 only and sends the single event "levelup_5".
    const int level = getLevel();
    // Offers start only for a level that has keep-time data; the analytics events below are sent
    // either way.
    if (DataDB::getInstance()->getShopPackageAndLevelUpKeepTimeData(level)) {
        LevelUpShopManager::getInstance()->levelUp(level);
        PackageAndLevelUpShopManager::getInstance()->levelUp(level);
    }
    // The prefix takes 8 characters, an int at most 11 and the terminator 1, so 32 bytes hold any
    // level.
    char event[32];
    snprintf(event, sizeof(event), "levelup_%d", level);
    AdjustManager::getInstance()->firstTimeExperience(event);
    IgawManager::getInstance()->firstTimeExperience(event);
}

// Leaving level N pays the gold and ruby of row N; several levels may pass in one gain. The loop
// stops at the maximum level (experience kept at that level's requirement, as for a gain made at the
// maximum level) and at a level without a row in the level table (logged; the surplus earned is
// kept whole at the last level reached), so it never reads through a missing row.
bool PlayerUser::gainXp(int64_t gain) {
    DataDB* db = DataDB::getInstance();
    const int startLevel = getLevel();
    const int maxLevel = getMaxLevel();
    const int64_t xp = getXp();
    LevelData* row = db->getLevelData(startLevel);
    if (!row) {
        engine::assertLog(false, "no level row for the current level", engine::sourcePath(__FILE__),
                          "plusReward", __LINE__);
        // Without a row there is no requirement to compare with, so the gain is added and the
        // level stays.
        addXp(gain);
        return false;
    }
    const int64_t required = row->getRequiredXp();
    // Most gains can end here: 30 held plus 50 gained against a requirement of 100 just stores 80.
    if (xp + gain < required) {
        addXp(gain);
        return false;
    }
    // At the maximum level the surplus is dropped and experience rests at the requirement.
    if (startLevel >= maxLevel) {
        setXp(required);
        return false;
    }
    // Say levels 1, 2 and 3 require 100, 200 and 300, the maximum is higher, and a level 1 player
    // with 80 gains 250. The total 330 loses 100, then 200, and stops at level 3 with 30, having
    // paid rows 1 and 2.
    int64_t x = xp + gain;
    int64_t r = required;
    int c = startLevel;
    while (x >= r) {
        // Checked before each step, so the level cannot pass the maximum. With a maximum of 2 in
        // the example above, 230 would remain at level 2 and be cut to 200.
        if (c >= maxLevel) {
            x = r;
            break;
        }
        LevelData* left = db->getLevelData(c);
        LevelData* next = db->getLevelData(c + 1);
        // Both rows are checked before anything is subtracted or paid, so stopping here leaves no
        // half-made step.
        if (!left || !next) {
            engine::assertLog(false, "no level row for the next level", engine::sourcePath(__FILE__),
                              "plusReward", __LINE__);
            break;
        }
        x -= r;
        c += 1;
        // Gold and ruby observers are notified inside the loop, while getLevel still returns the
        // starting level.
        addGold(left->getRewardGold());
        addRuby(left->getRewardRuby());
        r = next->getRequiredXp();
    }
    // Stored once after the loop, so level observers are told once however many levels passed. The
    // level goes first, so they still read the old experience.
    setLevel(c);
    setXp(x);
    // False when the very first step lacked a row, even though the requirement was met.
    return c > startLevel;
}
