// The card of another player: picture, nickname, level, gender, age, location, introduction,
// visit and friend counters, last login, and the actions the two players' relation allows. It
// loads the profile itself and loads it again after every action that changes the relation.
// The corner button opens the franchise the player belongs to.
#pragma once

#include <string>

#include "gamecenter/layerUtil/GCMiniProfileBody.h"

class GCMiniProfilePopUp : public GCMiniProfileBody {
public:
    // Null when the frame cannot be made.
    static GCMiniProfilePopUp* create(const std::string& userId, const CloseCallback& onClose);
    static const GCMiniProfileEdition& table();

    void refreshData(ProfileData& profile) override;
    using GCMiniProfileBody::refreshButtonImage;
    void refreshButtonImage(int relation, int userType, int block) {
        GCMiniProfileBody::refreshButtonImage(relation, userType, block, 0);
    }
    void clickFranchiseInfo(engine::Ref* sender, EventType event);

    const std::string& getViewUserId() const { return viewUserId; }
    const std::string& getFranchiseId() const { return franchiseId; }
    int getViewRelation() const { return viewRelation; }
    int getViewUserType() const { return viewUserType; }

protected:
    friend struct GCMiniProfilePopUpProbe;  // the tests read the nodes
    GCMiniProfilePopUp() : GCMiniProfileBody(table()) {}
    void addCornerButtons(const std::string& orange) override;

    engine::extension::ControlButton* franchiseInfoButton = nullptr;
    std::string franchiseId;
};
