#include "game/user/PlayerUser.h"

#include <cstdio>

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

namespace {
PlayerUser* s_instance = nullptr;
}

PlayerUser* PlayerUser::getInstance() {
    if (!s_instance) {
        s_instance = new PlayerUser();
        s_instance->init();
    }
    return s_instance;
}

void PlayerUser::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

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

void PlayerUser::clearObserver() {
    _typeObservers.clear();
    _nickNameObservers.clear();
    _levelObservers.clear();
    _xpObservers.clear();
    _goldObservers.clear();
    _rubyObservers.clear();
    _areaLevelObservers.clear();
    _areaBackgroundObservers.clear();
    _pollutionObservers.clear();
    _purifyObservers.clear();
    _materialStorageObservers.clear();
    _batchHarvestObservers.clear();
    _popularObservers.clear();
    _customerIntervalObservers.clear();
    _albaObservers.clear();
    _messageObservers.clear();
    _followerObservers.clear();
    _photoObservers.clear();
}

void PlayerUser::attachType(IPlayerTypeObserver* observer) {
    _typeObservers.attach(observer);
}
void PlayerUser::detachType(IPlayerTypeObserver* observer) {
    _typeObservers.detachAll(observer);
}
void PlayerUser::attachNickName(IPlayerNickNameObserver* observer) {
    _nickNameObservers.attach(observer);
}
void PlayerUser::detachNickName(IPlayerNickNameObserver* observer) {
    _nickNameObservers.detachAll(observer);
}
void PlayerUser::attachLevel(IPlayerLevelObserver* observer) {
    _levelObservers.attach(observer);
}
void PlayerUser::detachLevel(IPlayerLevelObserver* observer) {
    _levelObservers.detachAll(observer);
}
void PlayerUser::attachXp(IPlayerXpObserver* observer) {
    _xpObservers.attach(observer);
}
void PlayerUser::detachXp(IPlayerXpObserver* observer) {
    _xpObservers.detachAll(observer);
}
void PlayerUser::attachGold(IPlayerGoldObserver* observer) {
    _goldObservers.attach(observer);
}
void PlayerUser::detachGold(IPlayerGoldObserver* observer) {
    _goldObservers.detachAll(observer);
}
void PlayerUser::attachRuby(IPlayerRubyObserver* observer) {
    _rubyObservers.attach(observer);
}
void PlayerUser::detachRuby(IPlayerRubyObserver* observer) {
    _rubyObservers.detachAll(observer);
}
void PlayerUser::attachAreaLevel(IPlayerAreaLevelObserver* observer) {
    _areaLevelObservers.attach(observer);
}
void PlayerUser::detachAreaLevel(IPlayerAreaLevelObserver* observer) {
    _areaLevelObservers.detachAll(observer);
}
void PlayerUser::attachAreaBackground(IPlayerAreaBackgroundObserver* observer) {
    _areaBackgroundObservers.attach(observer);
}
void PlayerUser::detachAreaBackground(IPlayerAreaBackgroundObserver* observer) {
    _areaBackgroundObservers.detachAll(observer);
}
void PlayerUser::attachPollution(IPlayerPollutionObserver* observer) {
    _pollutionObservers.attach(observer);
}
void PlayerUser::detachPollution(IPlayerPollutionObserver* observer) {
    _pollutionObservers.detachAll(observer);
}
void PlayerUser::attachPurify(IPlayerPurifyObserver* observer) {
    _purifyObservers.attach(observer);
}
void PlayerUser::detachPurify(IPlayerPurifyObserver* observer) {
    _purifyObservers.detachAll(observer);
}
void PlayerUser::attachMaterialStorage(IPlayerMaterialStorageObserver* observer) {
    _materialStorageObservers.attach(observer);
}
void PlayerUser::detachMaterialStorage(IPlayerMaterialStorageObserver* observer) {
    _materialStorageObservers.detachAll(observer);
}
void PlayerUser::attachBatchHarvest(IPlayerBatchHarvestObserver* observer) {
    _batchHarvestObservers.attach(observer);
}
void PlayerUser::detachBatchHarvest(IPlayerBatchHarvestObserver* observer) {
    _batchHarvestObservers.detachAll(observer);
}
void PlayerUser::attachPopular(IPlayerPopularObserver* observer) {
    _popularObservers.attach(observer);
}
void PlayerUser::detachPopular(IPlayerPopularObserver* observer) {
    _popularObservers.detachAll(observer);
}
void PlayerUser::attachCustomerInterval(IPlayerCustomerIntervalObserver* observer) {
    _customerIntervalObservers.attach(observer);
}
void PlayerUser::detachCustomerInterval(IPlayerCustomerIntervalObserver* observer) {
    _customerIntervalObservers.detachAll(observer);
}
void PlayerUser::attachAlba(IPlayerAlbaObserver* observer) {
    _albaObservers.attach(observer);
}
void PlayerUser::detachAlba(IPlayerAlbaObserver* observer) {
    _albaObservers.detachAll(observer);
}
void PlayerUser::attachMessage(IPlayerMessageObserver* observer) {
    _messageObservers.attach(observer);
}
void PlayerUser::detachMessage(IPlayerMessageObserver* observer) {
    _messageObservers.detachAll(observer);
}
void PlayerUser::attachFollower(IPlayerFollowerObserver* observer) {
    _followerObservers.attach(observer);
}
void PlayerUser::detachFollower(IPlayerFollowerObserver* observer) {
    _followerObservers.detachAll(observer);
}
void PlayerUser::attachPhoto(IPlayerPhotoObserver* observer) {
    _photoObservers.attach(observer);
}
void PlayerUser::detachPhoto(IPlayerPhotoObserver* observer) {
    _photoObservers.detachAll(observer);
}
void PlayerUser::attachFranchise(IPlayerFranchiseObserver* observer) {
    _franchiseObservers.attach(observer);
}
void PlayerUser::detachFranchise(IPlayerFranchiseObserver* observer) {
    _franchiseObservers.detachAll(observer);
}

void PlayerUser::notifyType() {
    const auto value = getType();
    _typeObservers.notify([value](IPlayerTypeObserver* o) { o->onPlayerTypeUpdate(value); });
}

void PlayerUser::notifyNickName() {
    const std::string value = getNickName();
    _nickNameObservers.notify([&value](IPlayerNickNameObserver* o) { o->onPlayerNickNameUpdate(value); });
}

void PlayerUser::notifyLevel() {
    const auto value = getLevel();
    _levelObservers.notify([value](IPlayerLevelObserver* o) { o->onPlayerLevelUpdate(value); });
}

void PlayerUser::notifyXp() {
    const auto value = getXp();
    _xpObservers.notify([value](IPlayerXpObserver* o) { o->onPlayerXpUpdate(value); });
}

void PlayerUser::notifyGold() {
    const auto value = getGold();
    _goldObservers.notify([value](IPlayerGoldObserver* o) { o->onPlayerGoldUpdate(value); });
}

void PlayerUser::notifyRuby() {
    const auto value = getRuby();
    _rubyObservers.notify([value](IPlayerRubyObserver* o) { o->onPlayerRubyUpdate(value); });
}

void PlayerUser::notifyAreaLevel() {
    for (int index = 0; index < AREA_COUNT; ++index) {
        const int value = getAreaLevel(index);
        _areaLevelObservers.notify(
            [index, value](IPlayerAreaLevelObserver* o) { o->onPlayerAreaLevelUpdate(index, value); });
    }
}

void PlayerUser::notifyAreaBackground() {
    for (int index = 0; index < AREA_COUNT; ++index) {
        const int value = getAreaBackgroundNo(index);
        _areaBackgroundObservers.notify([index, value](IPlayerAreaBackgroundObserver* o) {
            o->onPlayerAreaBackgroundUpdate(index, value);
        });
    }
}

void PlayerUser::notifyPollution() {
    const auto value = getPollution();
    _pollutionObservers.notify([value](IPlayerPollutionObserver* o) { o->onPlayerPollutionUpdate(value); });
}

void PlayerUser::notifyPurify() {
    const auto value = getPurify();
    _purifyObservers.notify([value](IPlayerPurifyObserver* o) { o->onPlayerPurifyUpdate(value); });
}

void PlayerUser::notifyMaterialStorage() {
    const auto value = getMaterialStorageVolume();
    _materialStorageObservers.notify(
        [value](IPlayerMaterialStorageObserver* o) { o->onPlayerMaterialStorageUpdate(value); });
}

void PlayerUser::notifyBatchHarvest() {
    const auto value = getBatchHarvestCount();
    _batchHarvestObservers.notify(
        [value](IPlayerBatchHarvestObserver* o) { o->onPlayerBatchHarvestUpdate(value); });
}

void PlayerUser::notifyPopular() {
    const int a = getPopular();
    const int b = getMaxPopular();
    _popularObservers.notify([a, b](IPlayerPopularObserver* o) { o->onPlayerPopularUpdate(a, b); });
}

void PlayerUser::notifyCustomerInterval() {
    const auto value = getCustomerInterval();
    _customerIntervalObservers.notify(
        [value](IPlayerCustomerIntervalObserver* o) { o->onPlayerCustomerIntervalUpdate(value); });
}

void PlayerUser::notifyAlba() {
    const int a = getAlba();
    const int b = getMaxAlba();
    _albaObservers.notify([a, b](IPlayerAlbaObserver* o) { o->onPlayerAlbaUpdate(a, b); });
}

void PlayerUser::notifyMessage() {
    const auto value = getMessageCount();
    _messageObservers.notify([value](IPlayerMessageObserver* o) { o->onPlayerMessageUpdate(value); });
}

void PlayerUser::notifyFollower() {
    const auto value = getFollowerCount();
    _followerObservers.notify([value](IPlayerFollowerObserver* o) { o->onPlayerFollowerUpdate(value); });
}

void PlayerUser::notifyPhoto() {
    _photoObservers.notify([](IPlayerPhotoObserver* o) { o->onPlayerPhotoUpdate(); });
}

void PlayerUser::notifyFranchise() {
    const std::string value = getFranchiseId();
    _franchiseObservers.notify([&value](IPlayerFranchiseObserver* o) { o->onPlayerFranchiseUpdate(value); });
}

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
        default:
            engine::assertLog(false, "unknown cost type", __FILE__, "isCostLack", __LINE__);
            return false;
    }
}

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
            InvenMaterialManager::getInstance()->addNum(cost.no, 0, delta);
            break;
        case 10:
            InvenItemManager::getInstance()->addNum(cost.no, 0, delta);
            break;
        default:
            engine::assertLog(false, "unknown cost type", __FILE__, function, __LINE__);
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
            engine::assertLog(false, "unknown reward type", __FILE__,
                              fromPopupShop ? "plusRewardByPopupShop" : "plusReward", __LINE__);
            break;
    }
    if (!rose) return;
    if (leveledUp) *leveledUp = true;
    if (fromPopupShop) return;
    const int level = getLevel();
    if (DataDB::getInstance()->getShopPackageAndLevelUpKeepTimeData(level)) {
        LevelUpShopManager::getInstance()->levelUp(level);
        PackageAndLevelUpShopManager::getInstance()->levelUp(level);
    }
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
        engine::assertLog(false, "no level row for the current level", __FILE__, "plusReward", __LINE__);
        addXp(gain);
        return false;
    }
    const int64_t required = row->getRequiredXp();
    if (xp + gain < required) {
        addXp(gain);
        return false;
    }
    if (startLevel >= maxLevel) {
        setXp(required);
        return false;
    }
    int64_t x = xp + gain;
    int64_t r = required;
    int c = startLevel;
    while (x >= r) {
        if (c >= maxLevel) {
            x = r;
            break;
        }
        LevelData* left = db->getLevelData(c);
        LevelData* next = db->getLevelData(c + 1);
        if (!left || !next) {
            engine::assertLog(false, "no level row for the next level", __FILE__, "plusReward", __LINE__);
            break;
        }
        x -= r;
        c += 1;
        addGold(left->getRewardGold());
        addRuby(left->getRewardRuby());
        r = next->getRequiredXp();
    }
    setLevel(c);
    setXp(x);
    return c > startLevel;
}
