// Stand-in: RidivFriendsGiftLayer, the Ridiv gift tab, with only what the packet router calls, each call
// recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class RidivFriendsGiftLayer : public GCSeamScreen<RidivFriendsGiftLayer> {
public:
    static constexpr const char* kSeamName = "RidivFriendsGiftLayer";
    virtual void setJsonGiftListData(const Json::Value& reply) { note("setJsonGiftListData", reply); }
    virtual void setJsonGiftData(const Json::Value& reply) { note("setJsonGiftData", reply); }
    virtual void setJsonComebackData(const Json::Value& reply) { note("setJsonComebackData", reply); }
};
