// Stand-in: ProfileEditLayerJp, the Japanese edition's profile edit screen, with only what the packet router
// calls, each call recorded.
#pragma once

#include "gamecenter/layer/ProfileEditLayer.h"

class ProfileEditLayerJp : public GCProfileEditSeam<ProfileEditLayerJp> {
public:
    static constexpr const char* kSeamName = "ProfileEditLayerJp";
};
