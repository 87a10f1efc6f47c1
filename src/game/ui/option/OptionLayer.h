// The settings window of the Korean edition on Ridiv.
#pragma once

#include "game/ui/option/OptionWindow.h"

class OptionLayer : public OptionWindow {
public:
    static OptionLayer* create();
};
