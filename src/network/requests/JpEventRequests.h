// Japan-edition theme, franchise and group event requests: the rows of JpEventRequests.def.
#pragma once

#include "network/RequestTemplate.h"

REQUEST_KEY(realm)

#define REQUEST REQUEST_CLASS
#include "network/requests/JpEventRequests.def"
#undef REQUEST

#define REQUEST REQUEST_INFO
inline const request::RowInfo kJpEventRequestRows[] = {
#include "network/requests/JpEventRequests.def"
};
#undef REQUEST
