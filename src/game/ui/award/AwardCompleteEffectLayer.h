#pragma once

#include "engine/Layer.h"

class AwardCompleteEffectLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(AwardCompleteEffectLayer)
};
