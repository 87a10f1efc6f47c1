// Promotion-visit, time-over and franchise-quest requests: the rows of PromoRequests.def.
#pragma once

#include <string>

#include "game/object/FixedObject.h"
#include "network/RequestTemplate.h"

REQUEST_KEY(frn_id)
REQUEST_KEY(quest_time)

namespace request {

// The wire code of an item kind: 11 (background) 1, 12 (costume) 2, 7 (object) 3; any other kind
// logs an assertion and gives 0.
int timeOverKindCode(int itemKind);
const char* writeTimeOverWhen(Json::Value& body, FixedObject* object);

// "type" of a placed object whose time is over: 1 when it was over at login, else 2.
template <size_t I>
using TimeOverWhen = FromObject<I, &writeTimeOverWhen>;
// "type" of a stored unit whose time is over: the wire code of the item kind in argument I.
template <size_t I>
struct TimeOverKind {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        body[key::type] = timeOverKindCode(std::get<I>(args));
        return nullptr;
    }
};

}  // namespace request

#define REQUEST_ROWS_FILE "network/requests/PromoRequests.def"
#define REQUEST_ROWS_TABLE kPromoRequestRows
#include "network/requests/ExpandRows.h"
