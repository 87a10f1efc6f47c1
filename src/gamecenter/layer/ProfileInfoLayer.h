// The profile tab of the player-info window.
#pragma once

#include <string>

#include "gamecenter/layer/GCProfileTabLayer.h"

class ProfileInfoLayer : public GCProfileTabLayer {
public:
    // Null when the layer cannot be made; the owner asks for the profile once the tab is shown.
    static ProfileInfoLayer* create(const std::string& userId) {
        return makeProfileTab<ProfileInfoLayer>(userId);
    }

protected:
    friend ProfileInfoLayer* makeProfileTab<ProfileInfoLayer>(const std::string&);
    ProfileInfoLayer();
};
