// Stand-in: OptionLayerKrFree of the settings windows, with only what the own shop calls: create records its
// call and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class OptionLayerKrFree : public engine::Layer {
public:
    static OptionLayerKrFree* create() {
        SeamLog::record(std::string("OptionLayerKrFree::create()"));
        return nullptr;
    }
};
