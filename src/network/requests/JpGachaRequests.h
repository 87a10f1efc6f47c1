// Japan-edition gacha, account-information and purchase-check requests: the rows of
// JpGachaRequests.def.
#pragma once

#include "network/RequestTemplate.h"

REQUEST_KEY(step)
REQUEST_KEY(age_type)

#define REQUEST REQUEST_CLASS
#include "network/requests/JpGachaRequests.def"
#undef REQUEST

#define REQUEST REQUEST_INFO
inline const request::RowInfo kJpGachaRequestRows[] = {
#include "network/requests/JpGachaRequests.def"
};
#undef REQUEST
