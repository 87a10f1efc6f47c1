// The application object: launch, background and foreground.
#pragma once

#include "engine/Types.h"

// Fixed-width design resolution for a frame size in pixels: the width is frame width x 1080 /
// frame height but at least 1920; the height follows the frame's aspect ratio but is at most 1080.
engine::Size designResolutionForFrame(const engine::Size& frame);
