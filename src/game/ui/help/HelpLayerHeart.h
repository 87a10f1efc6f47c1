// The heart bar's help balloon.
#pragma once

#include "game/ui/help/HelpLayer.h"

class HelpLayerHeart final : public PlainHelpLayer<HelpLayerHeart, 6> {};
