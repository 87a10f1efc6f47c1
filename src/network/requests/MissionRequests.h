// Mission and award requests: the rows of MissionRequests.def.
#pragma once

#include "network/RequestTemplate.h"

REQUEST_KEY(award_no)

namespace request {

// The type of the award-step record with that number; false when there is none.
bool awardStepType(int recordNo, int* type);

// "award_no": the type of the award-step record numbered by argument I. A number without a
// record refuses the request.
template <size_t I>
struct AwardStepType {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        int type = 0;
        if (!awardStepType(std::get<I>(args), &type)) return "no award-step record for the number";
        body[key::award_no] = type;
        return nullptr;
    }
};

}  // namespace request

#define REQUEST_ROWS_FILE "network/requests/MissionRequests.def"
#define REQUEST_ROWS_TABLE kMissionRequestRows
#include "network/requests/ExpandRows.h"
