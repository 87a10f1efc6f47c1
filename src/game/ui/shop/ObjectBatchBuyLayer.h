// Stand-in: ObjectBatchBuyLayer, the buy window of the spots that place-all cannot fill from the
// inventory, with only what the game scenes call: create records its call (object number, the count
// held and the count to buy) and gives null until the window is built.
#pragma once

#include <functional>
#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"
#include "game/object/FixedObject.h"

class ObjectBatchBuyLayer : public engine::Layer {
public:
    using Callback = std::function<void(ObjectBatchBuyLayer*)>;
    static ObjectBatchBuyLayer* create(FixedObject* object, int have, int buy, const Callback&) {
        SeamLog::record("ObjectBatchBuyLayer::create(" + std::to_string(object ? object->getNo() : 0) + ", " +
                        std::to_string(have) + ", " + std::to_string(buy) + ")");
        return nullptr;
    }
    virtual FixedObject* getObject() const { return nullptr; }
};
