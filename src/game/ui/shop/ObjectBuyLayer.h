// Stand-in: ObjectBuyLayer, the buy window of one object's products, with only what the game scenes
// call: create records its call (the object number) and gives null until the window is built.
#pragma once

#include <functional>
#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"

class ObjectBuyLayer : public engine::Layer {
public:
    using Callback = std::function<void(ObjectBuyLayer*)>;
    static ObjectBuyLayer* create(int objectNo, const Callback&) {
        SeamLog::record("ObjectBuyLayer::create(" + std::to_string(objectNo) + ")");
        return nullptr;
    }
    // The chosen product row (its tag is the product number).
    virtual engine::Node* getSelectedListNode() const { return nullptr; }
};
