// Stand-in: FranChiseChangeMasterPopUp, the change-master popup, with only what the packet router calls, each
// call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class FranChiseChangeMasterPopUp : public GCJsonDataSeam<FranChiseChangeMasterPopUp> {
public:
    static constexpr const char* kSeamName = "FranChiseChangeMasterPopUp";
    virtual void complete() { note("complete"); }
};
