// Purchase delivery requests: the rows of InappRequests.def.
#pragma once

#include <string>

#include "network/RequestTemplate.h"

#define REQUEST REQUEST_CLASS
#include "network/requests/InappRequests.def"
#undef REQUEST

#define REQUEST REQUEST_INFO
inline const request::RowInfo kInappRequestRows[] = {
#include "network/requests/InappRequests.def"
};
#undef REQUEST
