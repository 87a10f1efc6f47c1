// Stand-in: ShopEventsBar, with only what the game scenes call: create records its call and gives null
// until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class ShopEventsBar : public engine::Layer {
public:
    static ShopEventsBar* create(const engine::ccMenuCallback&) {
        SeamLog::record(std::string("ShopEventsBar::create(") + "" + ")");
        return nullptr;
    }
    // A shop-event icon: type and end time (0 for none).
    void addData(int, long) {}
};
