/*
 * Parses two dictionary texts with atoi, so text that does not begin with a number gives 0.
 */
#include "game/manager/ConstValueManager.h"

#include <cstdlib>

#include "common/DownDic.h"

bool ConstValueManager::init() {
    _albaReserveCostRuby = atoi(DownDic::getInstance()->get("constvalue_alba_reserve"));
    _batchHarvestDelayTimeSec = atoi(DownDic::getInstance()->get("constvalue_batchharvest_delaytimesec"));
    return true;
}
