#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"

#include "adaptor/GameAdaptor.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/GCProfileCard.h"

using namespace gcprofilecard;

const GCMiniProfileEdition& GCMiniProfilePopUp::table() {
    static const GCMiniProfileEdition t{true, 433, "blank_info3_user.png", 719,
                                        &GCPacketUtil::requestProfile};
    return t;
}

GCMiniProfilePopUp* GCMiniProfilePopUp::create(const std::string& userId, const CloseCallback& onClose) {
    return make(new GCMiniProfilePopUp(), userId, onClose);
}

void GCMiniProfilePopUp::addCornerButtons(const std::string& orange) {
    const float w = background->getContentSize().width;
    franchiseInfoButton = addButton(background, orange, 569, 47, this,
                                    cccontrol_selector(GCMiniProfilePopUp::clickFranchiseInfo),
                                    engine::Vec2(w - 262, 958), false);
}

void GCMiniProfilePopUp::refreshData(ProfileData& profile) {
    GCMiniProfileBody::refreshData(profile);
    franchiseId = profile.frn_id;
    showNode(franchiseInfoButton, !franchiseId.empty() && franchiseId != "0");
}

void GCMiniProfilePopUp::clickFranchiseInfo(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    addToScene(FranChiseProfileInfo::create(franchiseId, FranChiseProfileInfo::Callback()));
}
