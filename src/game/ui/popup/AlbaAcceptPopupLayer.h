// Stand-in: AlbaAcceptPopupLayer, a part-timer's request on a cook station, with only what the game
// scenes call: create records its call (object and the two rates) and gives null until it is built;
// getObject is the station the callbacks are handed the popup for.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"
#include "game/object/FixedObject.h"

class AlbaAcceptPopupLayer : public engine::Layer {
public:
    explicit AlbaAcceptPopupLayer(FixedObject* object = nullptr) : _object(object) {}

    static AlbaAcceptPopupLayer* create(FixedObject* object, int rateView, int rateReal,
                                        const engine::ccMenuCallback&, const engine::ccMenuCallback&) {
        SeamLog::record("AlbaAcceptPopupLayer::create(" + std::to_string(object ? object->getNo() : 0) +
                        ", " + std::to_string(rateView) + ", " + std::to_string(rateReal) + ")");
        return nullptr;
    }
    FixedObject* getObject() const { return _object; }

private:
    FixedObject* _object;
};
