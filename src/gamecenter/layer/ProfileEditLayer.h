// The profile editor of every edition but the Japanese one.
#pragma once

#include "gamecenter/layer/GCProfileEditBody.h"

class ProfileEditLayer : public GCProfileEditBody {
public:
    ProfileEditLayer();
    // `editMode` true edits the profile, false is the sign-up form; `done` runs after a save.
    static ProfileEditLayer* create(const std::function<void()>& done, bool editMode) {
        return makeProfileEditor<ProfileEditLayer>(done, editMode);
    }
};
