// Stand-in: ObjectInvenLayer, the object inventory, with only what the game scenes call: create
// records its call (the area type) and gives null until the window is built.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class InvenDelegate;

class ObjectInvenLayer : public engine::Layer {
public:
    static ObjectInvenLayer* create(InvenDelegate*, int areaType) {
        SeamLog::record("ObjectInvenLayer::create(" + std::to_string(areaType) + ")");
        return nullptr;
    }
    void focusCategory(int) {}
};
