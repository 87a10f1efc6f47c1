#pragma once

#include "engine/Layer.h"

class MyGame : public engine::Layer {};
