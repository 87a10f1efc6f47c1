// Stand-in: ProfileInfoLayerJp, the Japanese edition's player-info window, with only what the packet router
// calls, each call recorded.
#pragma once

#include "gamecenter/layer/ProfileInfoLayer.h"

class ProfileInfoLayerJp : public GCProfileInfoSeam<ProfileInfoLayerJp> {
public:
    static constexpr const char* kSeamName = "ProfileInfoLayerJp";
};
