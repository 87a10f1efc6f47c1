// The global edition's social hub: create(1) opens the friends tab on the Facebook friends.
#pragma once

#include "gamecenter/layer/GCSocialHubBody.h"

class SocialLayerGl : public GCSocialHubOf<SocialLayerGl> {
    friend class GCSocialHubOf<SocialLayerGl>;

public:
    static SocialLayerGl* create(int start) { return make(start); }
    static const GCSocialHubEdition& table();
};
