// Option and account-link requests of the global and Korean free editions: the rows of
// GlOptionRequests.def.
#pragma once

#include <string>

#include "network/RequestTemplate.h"

REQUEST_KEY(linkage_code)
REQUEST_KEY(platform_type)
REQUEST_KEY(lang_code)
REQUEST_KEY(facebook_id)
REQUEST_KEY(connect)
REQUEST_KEY(platform_id)
REQUEST_KEY(device_id)
REQUEST_KEY(linkage_id)

#define REQUEST_ROWS_FILE "network/requests/GlOptionRequests.def"
#define REQUEST_ROWS_TABLE kGlOptionRequestRows
#include "network/requests/ExpandRows.h"
