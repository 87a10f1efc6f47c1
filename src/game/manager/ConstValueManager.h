// Two tunable numbers read once from the downloaded text dictionary (0 when a key is missing).
#pragma once

#include "engine/Ref.h"

class ConstValueManager : public engine::Ref {
public:
    static ConstValueManager* getInstance();
    static void destroyInstance();

    virtual bool init();
    virtual int getAlbaReserveCostRuby() const { return _albaReserveCostRuby; }
    virtual int getBatchHarvestDelayTimeSec() const { return _batchHarvestDelayTimeSec; }

private:
    int _albaReserveCostRuby = 0;
    int _batchHarvestDelayTimeSec = 0;
};
