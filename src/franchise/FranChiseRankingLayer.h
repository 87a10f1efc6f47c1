// Stand-in: FranChiseRankingLayer, the franchise ranking list, with only what the packet router calls, each
// call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class FranChiseRankingLayer : public GCJsonDataSeam<FranChiseRankingLayer> {
public:
    static constexpr const char* kSeamName = "FranChiseRankingLayer";
};
