#pragma once

#include "engine/Layer.h"

class SocialFriendsInviteLayer : public engine::Layer {
public:
    static SocialFriendsInviteLayer* create() { return engine::createWithInit<SocialFriendsInviteLayer>(); }
};
