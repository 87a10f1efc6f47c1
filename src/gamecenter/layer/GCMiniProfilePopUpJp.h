// The Japanese edition's popup card of another player: photo, nickname, level, closeness, greeting,
// counters and last login, with every social action on that player (friend, message, visit, block,
// favourites). Each action's reply asks for the profile again; the close button tells the opener
// "<id>/<relation>".
#pragma once

#include <string>

#include "gamecenter/layerUtil/GCMiniProfileBody.h"

class GCMiniProfilePopUpJp : public GCMiniProfileBody {
public:
    // Null when the frame cannot be made.
    static GCMiniProfilePopUpJp* create(const std::string& userId, const CloseCallback& onClose);
    static const GCMiniProfileEdition& table();

    void clickAddFavotieFriend(engine::Ref* sender, EventType event);
    void clickRemoveFavotieFriend(engine::Ref* sender, EventType event);

    const std::string& getUserId() const { return viewUserId; }
    int getRelation() const { return viewRelation; }
    int getUserType() const { return viewUserType; }

protected:
    friend struct GCMiniProfilePopUpJpProbe;  // the tests read the nodes
    GCMiniProfilePopUpJp() : GCMiniProfileBody(table()) {}
    void addCornerButtons(const std::string& orange) override;
    void showCornerButtons(int favourite) override;

    engine::extension::ControlButton* addFavoriteButton = nullptr;
    engine::extension::ControlButton* removeFavoriteButton = nullptr;
    // This edition's name of the nickname label.
    engine::Label*& nickNameLabel = nicknameLabel;
};
