// The Japanese edition's today's recommended friends on its mini-profile's card: the last popup of
// the day's entry chain.
#pragma once

#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layerUtil/GCTodayRecommendBody.h"

class GCTodayRecommendFriendPopUpJp : public GCTodayRecommendBody<GCMiniProfilePopUpJp> {
public:
    // Null when the frame cannot be made. Sends the recommendation request and stays hidden until
    // its reply comes (setData).
    static GCTodayRecommendFriendPopUpJp* create(const TodayCloseCallback& onClose) {
        return make(new GCTodayRecommendFriendPopUpJp(), onClose);
    }

protected:
    GCTodayRecommendFriendPopUpJp() = default;
    void requestRecommendList() override { GCPacketUtil::getInstance()->requestJpTodayRecommendFriend(this); }
};
