// Buy, sell and equip requests: the rows of ShopRequests.def.
#pragma once

#include <cstdint>

#include "game/object/FixedObjectSellStand.h"
#include "network/RequestTemplate.h"

REQUEST_KEY(limit_time)
REQUEST_KEY(obj_count)
REQUEST_KEY(costume_no)
REQUEST_KEY(equip)
REQUEST_KEY(bgimg_no)

#define REQUEST_ROWS_FILE "network/requests/ShopRequests.def"
#define REQUEST_ROWS_TABLE kShopRequestRows
#include "network/requests/ExpandRows.h"
