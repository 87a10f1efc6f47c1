// Stand-in: ProfileInfoLayer, the player-info window, with only what the packet router calls, each call
// recorded.
#pragma once

#include <string>

#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/http/GCReplySeams.h"

// The edition copies take the same calls.
template <class Self>
class GCProfileInfoSeam : public GCSeamScreen<Self> {
public:
    virtual void requestProfileInfo() { this->note("requestProfileInfo"); }
    virtual void refreshData(ProfileData& profile) { this->note("refreshData", profile.user_id); }
    virtual void refreshButtonImage(int relation, int userType) {
        this->note("refreshButtonImage", std::to_string(relation) + "," + std::to_string(userType));
    }
};

class ProfileInfoLayer : public GCProfileInfoSeam<ProfileInfoLayer> {
public:
    static constexpr const char* kSeamName = "ProfileInfoLayer";
};
