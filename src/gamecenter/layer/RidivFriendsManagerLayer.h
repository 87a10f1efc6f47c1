// Stand-in: RidivFriendsManagerLayer, with only what the game scenes call: create records its call and gives
// null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class RidivFriendsManagerLayer : public engine::Layer {
public:
    static RidivFriendsManagerLayer* create() {
        SeamLog::record(std::string("RidivFriendsManagerLayer::create(") + "" + ")");
        return nullptr;
    }
};
