// Stand-in: FranChiseSignPopUp, the franchise sign-up popup, with only what the packet router calls, each
// call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class FranChiseSignPopUp : public GCJsonDataSeam<FranChiseSignPopUp> {
public:
    static constexpr const char* kSeamName = "FranChiseSignPopUp";
};
