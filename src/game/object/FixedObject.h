#pragma once

#include "engine/Node.h"

class FixedObject : public engine::Node {};
