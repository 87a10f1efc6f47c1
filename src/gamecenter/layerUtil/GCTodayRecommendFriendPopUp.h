// Today's recommended friends on the mini-profile's card, one at a time: the next one, add the one
// shown, or close. The last popup of the day's entry chain.
#pragma once

#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/layerUtil/GCTodayRecommendBody.h"

class GCTodayRecommendFriendPopUp : public GCTodayRecommendBody<GCMiniProfilePopUp> {
public:
    // Null when the frame cannot be made. Sends the recommendation request and stays hidden until
    // its reply comes (setData).
    static GCTodayRecommendFriendPopUp* create(const TodayCloseCallback& onClose) {
        return make(new GCTodayRecommendFriendPopUp(), onClose);
    }

protected:
    GCTodayRecommendFriendPopUp() = default;
    void requestRecommendList() override { GCPacketUtil::getInstance()->requestTodayRecommendFriend(this); }
};
