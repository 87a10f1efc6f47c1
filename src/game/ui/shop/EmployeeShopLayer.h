// Stand-in: EmployeeShopLayer of the shops, with only what the own shop calls: create records its call and
// gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class ShopDelegate;
class InvenDelegate;

class EmployeeShopLayer : public engine::Layer {
public:
    static EmployeeShopLayer* create(ShopDelegate* shop, InvenDelegate* inven) {
        SeamLog::record(std::string("EmployeeShopLayer::create(") + (shop ? "delegate" : "null") + ", " +
                        (inven ? "delegate" : "null") + ")");
        return nullptr;
    }
    void focusCategoryShop(int) {}
    void focusCategoryInven(int) {}
};
