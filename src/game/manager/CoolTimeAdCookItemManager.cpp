/*
 * Fetches the reward record for an ad number from the static data.
 */
#include "game/manager/CoolTimeAdCookItemManager.h"

#include "db/DataDB.h"

CoolTimeAdCookItemRewardData* CoolTimeAdCookItemManager::lookup(int adNo) {
    return DataDB::getInstance()->getCoolTimeAdCookItemRewardData(adNo);
}
