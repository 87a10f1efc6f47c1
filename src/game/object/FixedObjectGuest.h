// Stand-in: filled by the object-kinds work
// The base of the furniture that guests use.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectGuest : public FixedObject {};
