// Stand-in: GCTodayRecommendFriendPopUpJp of the profile screens, with only what the landed code calls.
#pragma once

#include <json/json.h>

#include <functional>

#include "gamecenter/http/GCReplySeams.h"
#include "gamecenter/layerUtil/GCPopUp.h"

class GCTodayRecommendFriendPopUpJp : public GCPopUp {
public:
    // Null until the profile screens build it.
    static GCTodayRecommendFriendPopUpJp* create(const std::function<void()>&) { return nullptr; }
    // Recorded: the packet router's call.
    virtual void setData(const Json::Value& list) {
        replyseam::note("GCTodayRecommendFriendPopUpJp", "setData", list);
    }
};
