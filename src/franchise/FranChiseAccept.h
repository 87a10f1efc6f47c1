// Stand-in: FranChiseAccept, the join-application popup, with only what the packet router and the member
// rows call, each call recorded; its opener's create gives null until it is built (the last callback is
// kept so that its caller's reaction can be run).
#pragma once

#include <functional>
#include <string>

#include "gamecenter/http/GCReplySeams.h"

class FranChiseAccept : public GCJsonDataSeam<FranChiseAccept> {
public:
    static constexpr const char* kSeamName = "FranChiseAccept";
    using Done = std::function<void(int)>;
    using GCJsonDataSeam<FranChiseAccept>::create;
    static FranChiseAccept* create(const std::string& userId, int value, const Done& done) {
        replyseam::note(kSeamName, "create", userId + "," + std::to_string(value));
        lastDone() = done;
        return nullptr;
    }
    static Done& lastDone() {
        static Done done;
        return done;
    }
    virtual void completeAcceptAndReject() { note("completeAcceptAndReject"); }
    virtual void close() { note("close"); }
};
