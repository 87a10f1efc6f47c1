// Stand-in: AwardCompleteEffectLayer of the award windows, with only what the landed code calls.
#pragma once

#include "engine/Layer.h"

class AwardCompleteEffectLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(AwardCompleteEffectLayer)
};
