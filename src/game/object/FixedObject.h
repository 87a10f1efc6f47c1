// Stand-in: FixedObject of the shop objects, with only what the landed code calls.
#pragma once

#include "engine/Node.h"

class FixedObject : public engine::Node {};
