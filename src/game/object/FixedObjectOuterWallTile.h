#pragma once

#include "game/object/FixedObjectPlainKinds.h"
