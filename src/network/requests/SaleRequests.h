// Sale and production requests: the rows of SaleRequests.def.
#pragma once

#include <vector>

#include "game/object/FixedObjectKeep.h"
#include "game/object/FixedObjectMaterial.h"
#include "network/RequestTemplate.h"

REQUEST_KEY(food)
REQUEST_KEY(sales)
REQUEST_KEY(tip)
REQUEST_KEY(item_no)
REQUEST_KEY(stand_list)
REQUEST_KEY(food_no)
REQUEST_KEY(food_count)
REQUEST_KEY(sell_count)
REQUEST_KEY(tip_count)

namespace request {

// One value of the keep in argument I; an object that is no keep refuses the request.
template <const char* K, size_t I, int (FixedObjectKeep::*Get)() const>
struct KeepValue {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        auto* keep = dynamic_cast<FixedObjectKeep*>(std::get<I>(args));
        if (!keep) return "the object is not a keep";
        body[K] = (keep->*Get)();
        return nullptr;
    }
};

// The units a grower has ready; an object that is no grower refuses the request.
template <const char* K, size_t I>
struct MaterialOutput {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        auto* grower = dynamic_cast<FixedObjectMaterial*>(std::get<I>(args));
        if (!grower) return "the object is not a grower";
        body[K] = grower->getOutputCount();
        return nullptr;
    }
};

// "stand_list" of the sale save: per keep, in list order, its object keys and "food_no",
// "food_count", "sell_count", "tip_count". An entry that is no keep in an area refuses the request.
const char* writeStandList(Json::Value& body, const std::vector<FixedObject*>& keeps);
template <size_t I>
struct StandList {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        return writeStandList(body, std::get<I>(args));
    }
};

}  // namespace request

#define REQUEST_ROWS_FILE "network/requests/SaleRequests.def"
#define REQUEST_ROWS_TABLE kSaleRequestRows
#include "network/requests/ExpandRows.h"
