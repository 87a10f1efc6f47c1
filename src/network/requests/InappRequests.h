// Purchase delivery requests: the rows of InappRequests.def.
#pragma once

#include <string>

#include "network/RequestTemplate.h"

#define REQUEST_ROWS_FILE "network/requests/InappRequests.def"
#define REQUEST_ROWS_TABLE kInappRequestRows
#include "network/requests/ExpandRows.h"
