// Enchant, inventory, gift and collection requests: the rows of ItemRequests.def.
#pragma once

#include <cstdint>

#include "game/object/FixedObject.h"
#include "network/RequestTemplate.h"

REQUEST_KEY(msg_no)
REQUEST_KEY(collection)

#define REQUEST_ROWS_FILE "network/requests/ItemRequests.def"
#define REQUEST_ROWS_TABLE kItemRequestRows
#include "network/requests/ExpandRows.h"
