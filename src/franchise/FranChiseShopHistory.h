// Stand-in: FranChiseShopHistory, the franchise store history popup, with only what the packet router calls,
// each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class FranChiseShopHistory : public GCJsonDataSeam<FranChiseShopHistory> {
public:
    static constexpr const char* kSeamName = "FranChiseShopHistory";
};
