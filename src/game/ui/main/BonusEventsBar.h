// Stand-in: BonusEventsBar, with only what the game scenes call: create records its call and gives null
// until the window is built.
#pragma once

#include <string>
#include <vector>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class BonusEventData;

class BonusEventsBar : public engine::Layer {
public:
    static BonusEventsBar* create(const engine::ccMenuCallback&) {
        SeamLog::record(std::string("BonusEventsBar::create(") + "" + ")");
        return nullptr;
    }
    void setData(const std::vector<BonusEventData>&) {}
};
