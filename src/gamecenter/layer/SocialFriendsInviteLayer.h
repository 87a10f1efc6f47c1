// Stand-in: SocialFriendsInviteLayer of the framework screens, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class SocialFriendsInviteLayer : public engine::Layer {
public:
    static SocialFriendsInviteLayer* create() { return engine::createWithInit<SocialFriendsInviteLayer>(); }
};
