/*
 * Fetches an ad number's reward record from the data database.
 */
#include "game/manager/ObjectAdManager.h"

#include "db/DataDB.h"

ObjectAdRewardData* ObjectAdManager::lookup(int adNo) { return DataDB::getInstance()->getObjectAdRewardData(adNo); }
