// Japan-edition gacha, account-information and purchase-check requests: the rows of
// JpGachaRequests.def.
#pragma once

#include "network/RequestTemplate.h"

REQUEST_KEY(gacha_no)
REQUEST_KEY(step)
REQUEST_KEY(age_type)

#define REQUEST_ROWS_FILE "network/requests/JpGachaRequests.def"
#define REQUEST_ROWS_TABLE kJpGachaRequestRows
#include "network/requests/ExpandRows.h"
