// Stand-in: GCTodayRecommendFriendPopUp of the framework popups, with only what the landed code calls.
#pragma once

#include <functional>

#include "gamecenter/layerUtil/GCPopUp.h"

class GCTodayRecommendFriendPopUp : public GCPopUp {
public:
    // Null until the recommended-friend popup is built.
    static GCTodayRecommendFriendPopUp* create(const std::function<void()>&) { return nullptr; }
};
