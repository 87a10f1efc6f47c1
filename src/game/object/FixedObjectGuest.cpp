/*
 * Drops one attachment of a guest and keeps the others in order.
 */
#include "game/object/FixedObjectGuest.h"

#include <algorithm>

void FixedObjectGuest::detachGuest(Guest* guest) {
    auto it = std::find(_attached.begin(), _attached.end(), guest);
    if (it != _attached.end()) _attached.erase(it);
}
