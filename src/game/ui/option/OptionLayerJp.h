// The settings window of the Japanese edition.
#pragma once

#include "game/ui/option/OptionWindow.h"

class OptionLayerJp : public OptionWindow {
public:
    static OptionLayerJp* create();
};
