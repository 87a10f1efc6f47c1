// Stand-in: FranChiseChangeMasterPopUp, the change-master popup, with only what the packet router and the
// own-franchise tab call, each call recorded; its opener's create gives null until it is built.
#pragma once

#include <functional>

#include "gamecenter/http/GCReplySeams.h"

class FranChiseChangeMasterPopUp : public GCJsonDataSeam<FranChiseChangeMasterPopUp> {
public:
    static constexpr const char* kSeamName = "FranChiseChangeMasterPopUp";
    using GCJsonDataSeam<FranChiseChangeMasterPopUp>::create;
    static FranChiseChangeMasterPopUp* create(const std::function<void()>&) {
        replyseam::note(kSeamName, "create");
        return nullptr;
    }
    virtual void complete() { note("complete"); }
};
