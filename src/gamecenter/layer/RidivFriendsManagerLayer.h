// Stand-in: RidivFriendsManagerLayer, the Ridiv friends window (invite and gift tabs), with only what
// the buddy list calls: create records its call and gives an empty layer for the caller to add.
#pragma once

#include "base/util/SeamLog.h"
#include "engine/Layer.h"
#include "gamecenter/http/GCReplySeams.h"

class RidivFriendsManagerLayer : public engine::Layer {
public:
    static RidivFriendsManagerLayer* create() {
        SeamLog::record("RidivFriendsManagerLayer::create()");
        return engine::createWithInit<RidivFriendsManagerLayer>();
    }
    // Recorded: the packet router's call.
    virtual void setJsonData(const Json::Value& reply) {
        replyseam::note("RidivFriendsManagerLayer", "setJsonData", reply);
    }
};
