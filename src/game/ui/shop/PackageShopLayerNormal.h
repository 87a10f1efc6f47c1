// The package shop of "t_shop_package_normal" (declared with its twin in PackageShopLayer.h).
#pragma once

#include "game/ui/shop/PackageShopLayer.h"
