// Japan-edition quest-event requests: the rows of JpQuestEventRequests.def.
#pragma once

#include "network/RequestTemplate.h"

#define REQUEST_ROWS_FILE "network/requests/JpQuestEventRequests.def"
#define REQUEST_ROWS_TABLE kJpQuestEventRequestRows
#include "network/requests/ExpandRows.h"
