// Stand-in: FranChiseRecommendLayer, the recommended franchises list, with only what the packet router calls,
// each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class FranChiseRecommendLayer : public GCJsonDataSeam<FranChiseRecommendLayer> {
public:
    static constexpr const char* kSeamName = "FranChiseRecommendLayer";
};
