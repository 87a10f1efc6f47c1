// The stand-alone edition's social hub; its argument does not change where it opens.
#pragma once

#include "gamecenter/layer/GCSocialHubBody.h"

class SocialLayerKrFree : public GCSocialHubOf<SocialLayerKrFree> {
    friend class GCSocialHubOf<SocialLayerKrFree>;

public:
    static SocialLayerKrFree* create(int start) { return make(start); }
    static const GCSocialHubEdition& table();
};
