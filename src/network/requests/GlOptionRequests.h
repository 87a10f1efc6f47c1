// Option and account-link requests of the global and Korean free editions: the rows of
// GlOptionRequests.def.
#pragma once

#include <string>

#include "network/RequestTemplate.h"

REQUEST_KEY(lang_code)
REQUEST_KEY(facebook_id)
REQUEST_KEY(connect)
REQUEST_KEY(platform_id)
REQUEST_KEY(device_id)
REQUEST_KEY(linkage_id)

#define REQUEST REQUEST_CLASS
#include "network/requests/GlOptionRequests.def"
#undef REQUEST

#define REQUEST REQUEST_INFO
inline const request::RowInfo kGlOptionRequestRows[] = {
#include "network/requests/GlOptionRequests.def"
};
#undef REQUEST
