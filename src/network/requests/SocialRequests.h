// Part-timer message, coupon, review, shop promotion, ad and buddy requests: the rows of
// SocialRequests.def.
#pragma once

#include <string>

#include "network/RequestTemplate.h"

REQUEST_KEY(coupon_no)
REQUEST_KEY(play_no)

#define REQUEST REQUEST_CLASS
#include "network/requests/SocialRequests.def"
#undef REQUEST

#define REQUEST REQUEST_INFO
inline const request::RowInfo kSocialRequestRows[] = {
#include "network/requests/SocialRequests.def"
};
#undef REQUEST
