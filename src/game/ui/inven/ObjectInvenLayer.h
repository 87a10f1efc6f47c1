// Stand-in: ObjectInvenLayer of the inventories, with only what the own shop calls: create records its call
// and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class InvenDelegate;

class ObjectInvenLayer : public engine::Layer {
public:
    static ObjectInvenLayer* create(InvenDelegate* delegate, int areaType) {
        SeamLog::record(std::string("ObjectInvenLayer::create(") + (delegate ? "delegate" : "null") + ", " +
                        std::to_string(areaType) + ")");
        return nullptr;
    }
    void focusCategory(int) {}
};
