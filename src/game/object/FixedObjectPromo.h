// Stand-in: filled by the object-kinds work
// The promotion shop's objects: a field, a cook stand and the advertisement gacha.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectPromoMaterial : public FixedObject {};

class FixedObjectPromoCookStand : public FixedObject {};

class FixedObjectPromoAdGacha : public FixedObject {};
