// Stand-in: RidivFriendsInviteLayer, the Ridiv invitation tab, with only what the packet router calls, each
// call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class RidivFriendsInviteLayer : public GCSeamScreen<RidivFriendsInviteLayer> {
public:
    static constexpr const char* kSeamName = "RidivFriendsInviteLayer";
    virtual void setJsonInviteListData(const Json::Value& reply) { note("setJsonInviteListData", reply); }
    virtual void setJsonInviteData(const Json::Value& reply) { note("setJsonInviteData", reply); }
    virtual void setJsonRewardData(const Json::Value& reply) { note("setJsonRewardData", reply); }
};
