// The profile tab of the player-info window.
#pragma once

#include <string>

#include "gamecenter/layer/GCProfileTabLayer.h"

class ProfileInfoLayer : public GCProfileTabLayer {
public:
    // Asks for the profile at once; null when the layer cannot be made.
    static ProfileInfoLayer* create(const std::string& userId) {
        return makeProfileTab<ProfileInfoLayer>(userId);
    }

protected:
    friend ProfileInfoLayer* makeProfileTab<ProfileInfoLayer>(const std::string&);
    ProfileInfoLayer();
};
