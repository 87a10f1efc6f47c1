// Japan-edition dinner-event requests: the rows of JpDinnerEventRequests.def.
#pragma once

#include <string>

#include "network/RequestTemplate.h"

REQUEST_KEY(char_day)
REQUEST_KEY(char_idx)

#define REQUEST REQUEST_CLASS
#include "network/requests/JpDinnerEventRequests.def"
#undef REQUEST

#define REQUEST REQUEST_INFO
inline const request::RowInfo kJpDinnerEventRequestRows[] = {
#include "network/requests/JpDinnerEventRequests.def"
};
#undef REQUEST
