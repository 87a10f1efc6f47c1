// Two tunable numbers read once from the downloaded text dictionary (0 when a key is missing).
#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"

class ConstValueManager : public engine::Ref, public engine::Singleton<ConstValueManager> {
    friend class engine::Singleton<ConstValueManager>;

public:
    virtual bool init();
    virtual int getAlbaReserveCostRuby() const { return _albaReserveCostRuby; }
    virtual int getBatchHarvestDelayTimeSec() const { return _batchHarvestDelayTimeSec; }

private:
    int _albaReserveCostRuby = 0;
    int _batchHarvestDelayTimeSec = 0;
};
