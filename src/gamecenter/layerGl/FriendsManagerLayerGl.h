// Stand-in: FriendsManagerLayerGl, the global edition's friends screen, with only what the packet router
// calls, each call recorded.
#pragma once

#include "gamecenter/layer/GCFriendsManagerSeam.h"

class FriendsManagerLayerGl : public GCFriendsManagerSeam<FriendsManagerLayerGl> {
public:
    static constexpr const char* kSeamName = "FriendsManagerLayerGl";
};
