// The player's favourites after the game login, on the follower popup's body: each row with the
// player's picture, nickname and level and a button to add the player as a friend. Removes itself
// unseen when the reply lists no favourite.
#pragma once

#include "gamecenter/layerUtil/GCAddFriendsPopUp.h"

class GCAddJpFavoriteFriendsPopUp : public GCAddFriendsPopUp {
public:
    // Null when the frame cannot be made; `onClose` is the frame's close callback.
    static GCAddJpFavoriteFriendsPopUp* create(const Json::Value& reply,
                                               const std::function<void()>& onClose) {
        return make(new GCAddJpFavoriteFriendsPopUp(), reply, onClose);
    }

protected:
    GCAddJpFavoriteFriendsPopUp() : GCAddFriendsPopUp("hotlist", 624) {}
};
