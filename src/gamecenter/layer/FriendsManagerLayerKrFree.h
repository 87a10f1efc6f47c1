// Stand-in: FriendsManagerLayerKrFree, the stand-alone edition's friends screen, with only what the packet
// router calls, each call recorded.
#pragma once

#include "gamecenter/layer/FriendsManagerLayer.h"

class FriendsManagerLayerKrFree : public GCFriendsManagerSeam<FriendsManagerLayerKrFree> {
public:
    static constexpr const char* kSeamName = "FriendsManagerLayerKrFree";
};
