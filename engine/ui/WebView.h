// The web page stand-in lives with the other text and media stand-ins.
#pragma once

#include "engine/ui/EditBox.h"
