// The gold bar's help balloon.
#pragma once

#include "game/ui/help/HelpLayer.h"

class HelpLayerGold final : public PlainHelpLayer<HelpLayerGold, 2> {};
