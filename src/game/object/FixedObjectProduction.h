// Stand-in: filled by the object-kinds work
// The base of the objects that produce over time.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectProduction : public FixedObject {};
