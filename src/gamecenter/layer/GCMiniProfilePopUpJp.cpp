#include "gamecenter/layer/GCMiniProfilePopUpJp.h"

#include "adaptor/GameAdaptor.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/GCProfileCard.h"

using namespace gcprofilecard;

const GCMiniProfileEdition& GCMiniProfilePopUpJp::table() {
    static const GCMiniProfileEdition t{false, 315, "jpblank_info3_user.png", 665,
                                        &GCPacketUtil::requestJpProfile};
    return t;
}

GCMiniProfilePopUpJp* GCMiniProfilePopUpJp::create(const std::string& id, const CloseCallback& onClose) {
    return make(new GCMiniProfilePopUpJp(), id, onClose);
}

void GCMiniProfilePopUpJp::addCornerButtons(const std::string& orange) {
    auto cornerButton = [&](int caption, engine::extension::Control::Handler action) {
        return addButton(background, orange, caption, 47, this, action, engine::Vec2(1064, 958), false);
    };
    addFavoriteButton = cornerButton(622, cccontrol_selector(GCMiniProfilePopUpJp::clickAddFavotieFriend));
    removeFavoriteButton =
        cornerButton(623, cccontrol_selector(GCMiniProfilePopUpJp::clickRemoveFavotieFriend));
}

void GCMiniProfilePopUpJp::showCornerButtons(int favourite) {
    showNode(removeFavoriteButton, favourite != 0);
    showNode(addFavoriteButton, favourite == 0);
}

void GCMiniProfilePopUpJp::clickAddFavotieFriend(engine::Ref*, EventType) {
    if (refused()) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GCPacketUtil::getInstance()->requestAddFavoriteFriend(this, viewUserId);
}

void GCMiniProfilePopUpJp::clickRemoveFavotieFriend(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kNegativeSound);
    GCPacketUtil::getInstance()->requestRemoveFavoriteFriend(this, viewUserId);
}
