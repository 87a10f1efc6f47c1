// Stand-in: ProfileEditLayer, the profile edit screen, with only what the packet router calls, each call
// recorded.
#pragma once

#include <functional>

#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/http/GCReplySeams.h"

// The edition copies take the same calls.
template <class Self>
class GCProfileEditSeam : public GCSeamScreen<Self> {
public:
    using GCSeamScreen<Self>::create;
    // The profile tab's editor: a successful save runs `done`.
    static Self* create(const std::function<void()>& done, bool fromProfile) {
        Self* editor = GCSeamScreen<Self>::create();
        if (!editor) return editor;
        editor->done = done;
        editor->note("create", fromProfile);
        return editor;
    }
    virtual void successNetwork() {
        this->note("successNetwork");
        if (done) done();
    }
    virtual void refreshData(ProfileData& profile) { this->note("refreshData", profile.user_id); }
    virtual void setPictureUpdate(bool on) { this->note("setPictureUpdate", on); }
    virtual void requestPicture() { this->note("requestPicture"); }

private:
    std::function<void()> done;
};

class ProfileEditLayer : public GCProfileEditSeam<ProfileEditLayer> {
public:
    static constexpr const char* kSeamName = "ProfileEditLayer";
};
