// The settings window of the global edition.
#pragma once

#include "game/ui/option/OptionWindow.h"

class OptionLayerGl : public OptionWindow {
public:
    static OptionLayerGl* create();
};
