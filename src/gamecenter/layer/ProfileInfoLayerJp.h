// The profile tab of the player-info window in the Japanese edition: 1920 wide, no gender, age,
// location or franchise, the Japanese profile request and editor.
#pragma once

#include <string>

#include "gamecenter/layer/GCProfileTabLayer.h"

class ProfileInfoLayerJp : public GCProfileTabLayer {
public:
    // Asks for the profile at once; null when the layer cannot be made.
    static ProfileInfoLayerJp* create(const std::string& userId) {
        return makeProfileTab<ProfileInfoLayerJp>(userId);
    }

protected:
    friend ProfileInfoLayerJp* makeProfileTab<ProfileInfoLayerJp>(const std::string&);
    ProfileInfoLayerJp();
};
