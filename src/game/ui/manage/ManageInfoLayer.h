// Stand-in: ManageInfoLayer of the management windows, with only what the own shop calls: create records its
// call and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class ManageInfoLayer : public engine::Layer {
public:
    static ManageInfoLayer* create() {
        SeamLog::record(std::string("ManageInfoLayer::create()"));
        return nullptr;
    }
};
