// The settings window of the Korean stand-alone edition.
#pragma once

#include "game/ui/option/OptionWindow.h"

class OptionLayerKrFree : public OptionWindow {
public:
    static OptionLayerKrFree* create();
};
