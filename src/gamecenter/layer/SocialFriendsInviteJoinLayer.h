// Stand-in: SocialFriendsInviteJoinLayer, the invitation code entry, with only what the packet router calls,
// each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class SocialFriendsInviteJoinLayer : public GCSuccessSeam<SocialFriendsInviteJoinLayer> {
public:
    static constexpr const char* kSeamName = "SocialFriendsInviteJoinLayer";
};
