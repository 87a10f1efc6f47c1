// Stand-in: FranChiseMapLayer of the franchise, with only what the own shop calls: create records its call
// and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"
#include "gamecenter/http/GCReplySeams.h"

class FranChiseMapLayer : public engine::Layer {
public:
    static FranChiseMapLayer* create() {
        SeamLog::record(std::string("FranChiseMapLayer::create()"));
        return nullptr;
    }
    // Recorded: the packet router's calls.
    virtual void setJsonData(const Json::Value& reply) {
        replyseam::note("FranChiseMapLayer", "setJsonData", reply);
    }
    virtual void requestMapInfo() { replyseam::note("FranChiseMapLayer", "requestMapInfo"); }
};
