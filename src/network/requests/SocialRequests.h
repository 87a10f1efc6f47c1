// Part-timer message, coupon, review, shop promotion, ad and buddy requests: the rows of
// SocialRequests.def.
#pragma once

#include <string>

#include "network/RequestTemplate.h"

REQUEST_KEY(coupon_no)
REQUEST_KEY(play_no)

#define REQUEST_ROWS_FILE "network/requests/SocialRequests.def"
#define REQUEST_ROWS_TABLE kSocialRequestRows
#include "network/requests/ExpandRows.h"
