// The player's resource and gauge bars of the main screen, for the windows that show them.
#pragma once

#include "game/ui/main/GaugeBars.h"
#include "game/ui/main/ValueBars.h"
