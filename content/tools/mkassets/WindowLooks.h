// The looks of the windows' own frames that show something of their own rather than a flat face:
// the list buttons' filter and sort icons, the windows' guide figures, the star title tables and the
// level-up decoration, the award stars, arrows, the shop-management figures' table, the
// information mark, the fold-out switches, and the player cards' covers, state icons and rank medals.
#pragma once

#include <string>

#include "Assets.h"

namespace assets {

// The look of the frame "name.png" (or its "_p"/"_d" form), or null when it has none of its own.
DrawFn windowLookFor(const std::string& frame);

}  // namespace assets
