// Stand-in: RankingLayer, the ranking screen, with only what the packet router calls, each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class RankingLayer : public GCSeamScreen<RankingLayer> {
public:
    static constexpr const char* kSeamName = "RankingLayer";
    virtual void setJsonData(const Json::Value& reply) { note("setJsonData", reply); }
    virtual void setJsonRankingRewardData(const Json::Value& reply) {
        note("setJsonRankingRewardData", reply);
    }
    // The hub shows the tab and asks for its first page each time it is chosen.
    void setRankingVisible(bool visible) { setVisible(visible); }
    void requestRankingList() { note("requestRankingList"); }
};
