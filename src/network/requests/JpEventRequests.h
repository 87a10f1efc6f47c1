// Japan-edition theme, franchise and group event requests: the rows of JpEventRequests.def.
#pragma once

#include "network/RequestTemplate.h"

REQUEST_KEY(realm)

#define REQUEST_ROWS_FILE "network/requests/JpEventRequests.def"
#define REQUEST_ROWS_TABLE kJpEventRequestRows
#include "network/requests/ExpandRows.h"
