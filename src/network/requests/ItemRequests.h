// Enchant, inventory, gift and collection requests: the rows of ItemRequests.def.
#pragma once

#include <cstdint>

#include "game/object/FixedObject.h"
#include "network/RequestTemplate.h"

REQUEST_KEY(msg_no)
REQUEST_KEY(collection)

#define REQUEST REQUEST_CLASS
#include "network/requests/ItemRequests.def"
#undef REQUEST

#define REQUEST REQUEST_INFO
inline const request::RowInfo kItemRequestRows[] = {
#include "network/requests/ItemRequests.def"
};
#undef REQUEST
