// A farm building that adds nothing to the building base.
#pragma once

#include "game/object/FixedObjectBuilding.h"
#include "game/object/FixedObjectPlainKinds.h"

class FixedObjectBuildingNormal
    : public FixedObjectPlainKind<FixedObjectBuildingNormal, FixedObjectBuilding> {};
