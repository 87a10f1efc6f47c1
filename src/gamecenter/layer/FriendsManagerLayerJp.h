// Stand-in: FriendsManagerLayerJp, the Japanese edition's friends screen, with only what the packet router
// calls, each call recorded.
#pragma once

#include "gamecenter/layer/GCFriendsManagerSeam.h"

class FriendsManagerLayerJp : public GCFriendsManagerSeam<FriendsManagerLayerJp> {
public:
    static constexpr const char* kSeamName = "FriendsManagerLayerJp";
};
