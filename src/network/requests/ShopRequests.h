// Buy, sell and equip requests: the rows of ShopRequests.def.
#pragma once

#include <cstdint>

#include "game/object/FixedObject.h"
#include "network/RequestTemplate.h"

REQUEST_KEY(costume_no)
REQUEST_KEY(equip)
REQUEST_KEY(bgimg_no)

#define REQUEST REQUEST_CLASS
#include "network/requests/ShopRequests.def"
#undef REQUEST

#define REQUEST REQUEST_INFO
inline const request::RowInfo kShopRequestRows[] = {
#include "network/requests/ShopRequests.def"
};
#undef REQUEST
