// Stand-in: filled by the object-kinds work
// The wall pieces the store lays along its walls: touchable armature nodes, no fixed objects.
#pragma once

#include "game/object/TouchObject.h"

class WallObject : public TouchObject {};

class InnerWallObject : public WallObject {};

class OuterWallObject : public WallObject {};

class InnerWallGrid : public WallObject {};

class OuterWallGrid : public WallObject {};
