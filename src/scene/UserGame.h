#pragma once

#include "game/ui/shop/AreaShop.h"
#include "scene/MyGame.h"

class UserGame : public MyGame {
public:
    AreaShop* createAreaShop(int) { return nullptr; }
};
