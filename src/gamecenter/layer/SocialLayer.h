// The Ridiv edition's social hub.
#pragma once

#include "gamecenter/layer/GCSocialHubBody.h"

// Ties the shared hub body to this edition's table; create passes start 0.
class SocialLayer : public GCSocialHubOf<SocialLayer> {
    friend class GCSocialHubOf<SocialLayer>;

public:
    static SocialLayer* create() { return make(0); }
    static const GCSocialHubEdition& table();
};
