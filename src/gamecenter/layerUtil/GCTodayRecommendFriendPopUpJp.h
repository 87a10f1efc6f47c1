// Stand-in: GCTodayRecommendFriendPopUpJp of the profile screens, with only what the landed code calls.
#pragma once

#include <functional>

#include "gamecenter/layerUtil/GCPopUp.h"

class GCTodayRecommendFriendPopUpJp : public GCPopUp {
public:
    // Null until the profile screens build it.
    static GCTodayRecommendFriendPopUpJp* create(const std::function<void()>&) { return nullptr; }
};
