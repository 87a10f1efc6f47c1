/*
 * Builds the sale list locally and stores it once each entry has passed, so a refusal leaves the
 * body unchanged.
 */
#include "network/requests/SaleRequests.h"

namespace request {

const char* writeStandList(Json::Value& body, const std::vector<FixedObject*>& keeps) {
    Json::Value list(Json::arrayValue);
    for (FixedObject* object : keeps) {
        auto* keep = dynamic_cast<FixedObjectKeep*>(object);
        // A null entry passes this test and is refused by writeObjectKeys, before keep is
        // dereferenced below.
        if (object && !keep) return "an object of the list is not a keep";
        Json::Value entry(Json::objectValue);
        if (const char* why = writeObjectKeys(entry, keep)) return why;
        entry[key::food_no] = keep->getFoodNo();
        entry[key::food_count] = keep->getFoodCount();
        entry[key::sell_count] = keep->getSellFoodCount();
        entry[key::tip_count] = keep->getSellTipCount();
        list.append(entry);
    }
    body[key::stand_list] = list;
    return nullptr;
}

}  // namespace request
