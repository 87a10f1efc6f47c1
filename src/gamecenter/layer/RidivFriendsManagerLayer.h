// Stand-in: RidivFriendsManagerLayer, the Ridiv friends window (invite and gift tabs), with only what
// the buddy list calls: create records its call and gives an empty layer for the caller to add.
#pragma once

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class RidivFriendsManagerLayer : public engine::Layer {
public:
    static RidivFriendsManagerLayer* create() {
        SeamLog::record("RidivFriendsManagerLayer::create()");
        return engine::createWithInit<RidivFriendsManagerLayer>();
    }
};
