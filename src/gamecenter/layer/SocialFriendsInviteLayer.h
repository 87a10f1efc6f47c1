// Stand-in: SocialFriendsInviteLayer of the framework screens, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"
#include "gamecenter/http/GCReplySeams.h"

class SocialFriendsInviteLayer : public engine::Layer {
public:
    static SocialFriendsInviteLayer* create() { return engine::createWithInit<SocialFriendsInviteLayer>(); }
    // Recorded: the packet router's calls.
    virtual void setJsonDataInviteInfo(const Json::Value& reply) {
        replyseam::note("SocialFriendsInviteLayer", "setJsonDataInviteInfo", reply);
    }
    virtual void setJsonDataInviteReward(const Json::Value& reply) {
        replyseam::note("SocialFriendsInviteLayer", "setJsonDataInviteReward", reply);
    }
};
