// Stand-in: FranChiseMessage, the franchise chat popup, with only what the packet router calls, each call
// recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class FranChiseMessage : public GCJsonDataSeam<FranChiseMessage> {
public:
    static constexpr const char* kSeamName = "FranChiseMessage";
    virtual void startPollingWithSendMsg() { note("startPollingWithSendMsg"); }
};
