// Japan-edition dinner-event requests: the rows of JpDinnerEventRequests.def.
#pragma once

#include <string>

#include "network/RequestTemplate.h"

REQUEST_KEY(food_index)
REQUEST_KEY(char_day)
REQUEST_KEY(char_idx)

#define REQUEST_ROWS_FILE "network/requests/JpDinnerEventRequests.def"
#define REQUEST_ROWS_TABLE kJpDinnerEventRequestRows
#include "network/requests/ExpandRows.h"
