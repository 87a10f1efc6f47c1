// Stand-in: the cash shop window (real-money currency products); the shops issue builds its contents.
#pragma once

#include "base/ui/TouchBlockLayer.h"

class CashShopLayer : public TouchBlockLayer {
public:
    static CashShopLayer* create() { return engine::createWithInit<CashShopLayer>(); }
};
