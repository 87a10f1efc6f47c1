// The Japanese edition's social hub: create(1) opens the friends tab on its share page, create(2)
// on the board.
#pragma once

#include "gamecenter/layer/GCSocialHubBody.h"

class SocialLayerJp : public GCSocialHubOf<SocialLayerJp> {
    friend class GCSocialHubOf<SocialLayerJp>;

public:
    static SocialLayerJp* create(int start) { return make(start); }
    static const GCSocialHubEdition& table();
};
