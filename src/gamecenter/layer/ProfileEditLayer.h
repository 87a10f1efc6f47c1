// Stand-in: ProfileEditLayer, the profile edit screen, with only what the packet router calls, each call
// recorded.
#pragma once

#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/http/GCReplySeams.h"

// The edition copies take the same calls.
template <class Self>
class GCProfileEditSeam : public GCSeamScreen<Self> {
public:
    virtual void successNetwork() { this->note("successNetwork"); }
    virtual void refreshData(ProfileData& profile) { this->note("refreshData", profile.user_id); }
    virtual void setPictureUpdate(bool on) { this->note("setPictureUpdate", on); }
    virtual void requestPicture() { this->note("requestPicture"); }
};

class ProfileEditLayer : public GCProfileEditSeam<ProfileEditLayer> {
public:
    static constexpr const char* kSeamName = "ProfileEditLayer";
};
