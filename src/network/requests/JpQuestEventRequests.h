// Japan-edition quest-event requests: the rows of JpQuestEventRequests.def.
#pragma once

#include "network/RequestTemplate.h"

#define REQUEST REQUEST_CLASS
#include "network/requests/JpQuestEventRequests.def"
#undef REQUEST

#define REQUEST REQUEST_INFO
inline const request::RowInfo kJpQuestEventRequestRows[] = {
#include "network/requests/JpQuestEventRequests.def"
};
#undef REQUEST
