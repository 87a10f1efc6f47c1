// Today's recommended friends on the mini-profile's card, one at a time: the next one, add the one
// shown, or close. The last popup of the day's entry chain.
#pragma once

#include <json/json.h>

#include <functional>
#include <vector>

#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"

class GCTodayRecommendFriendPopUp : public GCMiniProfilePopUp {
public:
    using TodayCloseCallback = std::function<void()>;

    // Null when the frame cannot be made. Sends the recommendation request and stays hidden until
    // its reply comes (setData).
    static GCTodayRecommendFriendPopUp* create(const TodayCloseCallback& onClose);

    void setButtonImage() override;
    // The reply's "today_buddy" array: an empty one closes the popup, else its first entry shows.
    void setData(const Json::Value& list);
    void clickAnotherFriend(engine::Ref* sender, EventType event);
    void clickAddFriend(engine::Ref* sender, EventType event);
    void stopProgress();
    // The close callback, the end of the today chain, the frame's close.
    void clickClose(engine::Ref* sender, EventType event) override;

    const std::vector<ProfileData>& getProfiles() const { return profiles; }
    int getProfileIndex() const { return profileIndex; }

protected:
    GCTodayRecommendFriendPopUp() = default;

private:
    std::vector<ProfileData> profiles;
    int profileIndex = 0;
    TodayCloseCallback todayCloseCallback;
};
