// Stand-in: SocialFriendsInviteJoinLayer, the invitation code entry, with only what the packet router and the
// login chain call, each router call recorded.
#pragma once

#include "engine/UserDefault.h"
#include "gamecenter/http/GCReplySeams.h"

class SocialFriendsInviteJoinLayer : public GCChainStepSeam<SocialFriendsInviteJoinLayer> {
public:
    static constexpr const char* kSeamName = "SocialFriendsInviteJoinLayer";
    // Whether the screen has run on this device.
    static bool IsPlayed() {
        return engine::UserDefault::getInstance()->getBoolForKey("invitejoin_played", false);
    }
};
