#include "game/manager/ConstValueManager.h"

#include <cstdlib>

#include "common/DownDic.h"

namespace {
ConstValueManager* s_instance = nullptr;
}

ConstValueManager* ConstValueManager::getInstance() {
    if (!s_instance) {
        s_instance = new ConstValueManager();
        s_instance->init();
    }
    return s_instance;
}

void ConstValueManager::destroyInstance() {
    if (s_instance) {
        s_instance->release();
        s_instance = nullptr;
    }
}

bool ConstValueManager::init() {
    _albaReserveCostRuby = atoi(DownDic::getInstance()->get("constvalue_alba_reserve"));
    _batchHarvestDelayTimeSec = atoi(DownDic::getInstance()->get("constvalue_batchharvest_delaytimesec"));
    return true;
}
