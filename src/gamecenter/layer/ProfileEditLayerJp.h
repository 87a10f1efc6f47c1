// The Japanese edition's profile editor: picture, nickname and greeting; the nickname can be
// changed while editing and becomes the player's after the save.
#pragma once

#include "gamecenter/layer/GCProfileEditBody.h"

class ProfileEditLayerJp : public GCProfileEditBody {
public:
    ProfileEditLayerJp();
    static ProfileEditLayerJp* create(const std::function<void()>& done, bool editMode) {
        return makeProfileEditor<ProfileEditLayerJp>(done, editMode);
    }
    void successNetwork() override;

protected:
    int nicknameRefusal(const std::string& nickname) const override;
    void sendSave(const std::string& nickname) override;
    void sendSignUp(const std::string& nickname) override;
};
