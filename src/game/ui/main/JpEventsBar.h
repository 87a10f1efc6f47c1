// Stand-in: JpEventsBar, with only what the game scenes call: create records its call and gives null
// until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"

class JpEventsBar : public engine::Layer {
public:
    static JpEventsBar* create(const engine::ccMenuCallback&) {
        SeamLog::record(std::string("JpEventsBar::create(") + "" + ")");
        return nullptr;
    }
};
