// Stand-in: FranChiseAccept, the join-application popup, with only what the packet router calls, each call
// recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class FranChiseAccept : public GCJsonDataSeam<FranChiseAccept> {
public:
    static constexpr const char* kSeamName = "FranChiseAccept";
    virtual void completeAcceptAndReject() { note("completeAcceptAndReject"); }
    virtual void close() { note("close"); }
};
