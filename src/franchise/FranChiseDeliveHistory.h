// Stand-in: FranChiseDeliveHistory, the franchise delivery history popup, with only what the packet router
// calls, each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class FranChiseDeliveHistory : public GCJsonDataSeam<FranChiseDeliveHistory> {
public:
    static constexpr const char* kSeamName = "FranChiseDeliveHistory";
};
