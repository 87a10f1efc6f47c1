/*
 * Looks up an award-step record by number and passes out its type, leaving *type untouched without
 * one.
 */
#include "network/requests/MissionRequests.h"

#include "db/DataDB.h"
#include "db/MissionRecords.h"

namespace request {

bool awardStepType(int recordNo, int* type) {
    AwardStepData* record = DataDB::getInstance()->getAwardStepData(recordNo);
    if (!record) return false;
    *type = record->getType();
    return true;
}

}  // namespace request
