// Login, purchase, option and shop-state requests: the rows of LoginRequests.def.
#pragma once

#include <string>
#include <vector>

#include "game/area/Area.h"
#include "network/RequestTemplate.h"

REQUEST_KEY(payment_id)
REQUEST_KEY(push)
REQUEST_KEY(no)
REQUEST_KEY(state)

namespace request {

// "push": one {"no": index, "state": 1/0} per option switch, in list order.
template <size_t I>
struct PushList {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        Json::Value list(Json::arrayValue);
        const std::vector<bool>& switches = std::get<I>(args);
        for (size_t i = 0; i < switches.size(); ++i) {
            Json::Value entry(Json::objectValue);
            entry[key::no] = static_cast<int>(i);
            entry[key::state] = switches[i] ? 1 : 0;
            list.append(entry);
        }
        body[key::push] = list;
        return nullptr;
    }
};

// "area_no" of an area argument; a null area refuses the request.
template <size_t I>
struct AreaArgNo {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        Area* area = std::get<I>(args);
        if (!area) return "the area is null";
        body[key::area_no] = area->getNo();
        return nullptr;
    }
};

}  // namespace request

#define REQUEST_ROWS_FILE "network/requests/LoginRequests.def"
#define REQUEST_ROWS_TABLE kLoginRequestRows
#include "network/requests/ExpandRows.h"
